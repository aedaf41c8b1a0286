/*
 * Runs HTTP calls and WebSocket channels over a ByteStream by giving Boost.Beast an adapter to
 * read and write through. A client comes in by OpenWebSocket or FetchOver, a server by
 * ServeVisitor, which reads one request and then answers it or moves the stream into a WebSocket.
 * The callbacks of operations under way hold shared pointers to their object, which keeps it alive
 * without another owner. The WebSockets of one server share an Outboxes, which counts what they
 * hold and drops the fullest when the total is too high.
 */
#include "wire/sockets/Web.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/container/small_vector.hpp>
#include <limits>
#include <list>
#include <unordered_set>

#include "base/Loop.h"
#include "wire/Limits.h"

namespace vantor::wire {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Error = boost::system::error_code;
using WebRequest = http::request<http::string_body>;

// How long an abandoned connection may go on sending its queue before the stream is aborted.
constexpr double kFlushSeconds = 2;
// A read buffer that grew beyond this for a large message gives its memory back afterwards; a
// smaller one is kept for the next message.
constexpr std::size_t kIdleBufferBytes = 4096;

// Gives a ByteStream the shape that Beast expects, so that Beast is compiled once, not once more for TLS.
class StreamAdapter {
public:
    using executor_type = asio::io_context::executor_type;

    StreamAdapter(Network& network, std::unique_ptr<ByteStream> bytes)
        : executor_(network.context().get_executor()), bytes_(std::move(bytes)) {}

    ByteStream& bytes() const { return *bytes_; }
    // The stream's own reason goes first, because Beast sees each failure of the stream as a mere
    // end of file; see Copyable.
    std::string Explain(const Error& error) const {
        return bytes_->Failure().empty() ? error.message() : bytes_->Failure();
    }

    executor_type get_executor() const noexcept { return executor_; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        // Fills just the first buffer that is not empty, as a partial read is allowed and Beast
        // asks again for the rest. Given buffers of 0, 512 and 1024 bytes, it reads at most 512.
        std::span<char> into;
        for (const asio::mutable_buffer buffer : beast::buffers_range_ref(buffers)) {
            if (into.empty()) into = {static_cast<char*>(buffer.data()), buffer.size()};
        }
        bytes_->ReadSome(into, Copyable(std::forward<Handler>(handler)));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        // The list of pieces ends with this call, while the bytes that they point to must last
        // until the handler runs.
        boost::container::small_vector<std::string_view, 4> pieces;
        for (const asio::const_buffer buffer : beast::buffers_range_ref(buffers)) {
            pieces.emplace_back(static_cast<const char*>(buffer.data()), buffer.size());
        }
        bytes_->WriteSome({pieces.data(), pieces.size()}, Copyable(std::forward<Handler>(handler)));
    }

    // Beast finds these two by argument-dependent lookup.
    friend void beast_close_socket(StreamAdapter& stream) { stream.bytes_->Close("The connection was closed"); }
    template <class Handler>
    friend void async_teardown(beast::role_type, StreamAdapter& stream, Handler&& handler) {
        beast_close_socket(stream);
        // Posted, as the handler of an asynchronous operation must not run inside the call that
        // starts it.
        asio::post(stream.executor_, beast::bind_front_handler(std::forward<Handler>(handler), Error()));
    }

private:
    // A std::function must be copyable but a Beast handler may be movable only, so the handler
    // sits behind a shared pointer that the copies share.
    template <class Handler>
    static ByteStream::Done Copyable(Handler&& handler) {
        return [shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler))](
                   bool ok, std::size_t n) { (*shared)(ok ? Error() : Error(asio::error::eof), n); };
    }

    executor_type executor_;
    std::unique_ptr<ByteStream> bytes_;
};

class WebSocket;

}  // namespace

// A server's clients share it. Each of them may have so much waiting, and all of them together so much; over that, the
// one with the most waiting is dropped, as it is the one most likely not to read at all.
class Outboxes {
public:
    Outboxes(Loop& loop, const ConnectionLimits& limits)
        : loop_(loop),
          perClient_(Bytes(limits.queuedKiBPerConnection, 1024)),
          inAll_(Bytes(limits.queuedMiB, 1024 * 1024)),
          writeSeconds_(limits.writeSeconds) {}

    std::size_t PerClient() const { return perClient_; }
    // Calls back when a message has taken too long to write, on the server's clock.
    Connection WriteDeadline(std::function<void()> expired) const {
        return writeSeconds_ > 0 ? loop_.After(writeSeconds_, std::move(expired)) : Connection();
    }

    void Join(WebSocket& socket) { clients_.insert(&socket); }
    void Leave(WebSocket& socket) { clients_.erase(&socket); }
    void Add(std::size_t bytes);
    // Takes back exactly what Add counted before; anything more would wrap the unsigned total
    // round to a huge number and get clients dropped.
    void Remove(std::size_t bytes) { queued_ -= bytes; }

private:
    // An amount of 0 means no limit, expressed as the largest size. Otherwise 64 KiB, for example,
    // becomes 64 * 1024 = 65536 bytes.
    static std::size_t Bytes(int amount, std::size_t unit) {
        return amount == 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(amount) * unit;
    }

    Loop& loop_;
    std::size_t perClient_;
    std::size_t inAll_;
    double writeSeconds_;
    std::size_t queued_ = 0;
    // Plain pointers that own nothing: a socket joins in its constructor and leaves in its
    // destructor.
    std::unordered_set<WebSocket*> clients_;
};

namespace {

// Kept alive by its channel and by the operations under way.
class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    // A server's side has outboxes to share; a client's has only the one limit of the largest message.
    WebSocket(StreamAdapter stream, std::size_t largestMessage, std::shared_ptr<Outboxes> outboxes = nullptr)
        : socket_(std::move(stream)), outboxes_(std::move(outboxes)) {
        // A longer incoming message makes the read fail, which ends the connection.
        socket_.read_message_max(largestMessage);
        // Sends each message as one frame instead of splitting it to fit the write buffer.
        socket_.auto_fragment(false);
        if (outboxes_) outboxes_->Join(*this);
    }
    // Gives back what was never written. After a Drop the count is 0, so nothing is given back
    // twice.
    ~WebSocket() {
        if (!outboxes_) return;
        outboxes_->Remove(queuedBytes_);
        outboxes_->Leave(*this);
    }
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    std::size_t QueuedBytes() const { return queuedBytes_; }
    const std::string& PeerAddress() { return bytes().PeerAddress(); }
    void MarkSignedIn() { bytes().MarkSignedIn(); }

    void Connect(std::string authority) {
        // One deadline covers connecting and the WebSocket handshake together; Begin takes it
        // away.
        bytes().SetDeadline(kCallTimeoutSeconds);
        bytes().Open([self = shared_from_this(), authority = std::move(authority)](bool ok, std::size_t) {
            if (!ok) return self->End({});
            self->socket_.async_handshake(authority, kWebSocketPath, [self](Error error) { self->Begin(error); });
        });
    }

    // The deadline that Visit::Start has set moves here with the stream and also covers this
    // handshake, until Begin takes it away.
    void Accept(const WebRequest& upgrade) {
        socket_.async_accept(upgrade, [self = shared_from_this()](Error error) { self->Begin(error); });
    }

    // Messages sent before the handshake is done wait in the queue until Begin. On a stream that
    // is over they are discarded silently.
    void Send(std::string message) {
        if (!bytes().Failure().empty()) return;
        const std::size_t weight = Weight(message);
        if (queuedBytes_ + weight > (outboxes_ ? outboxes_->PerClient() : kMaxQueuedBytes)) {
            return Drop("The other side does not read its messages");
        }
        queue_.push_back(std::move(message));
        queuedBytes_ += weight;
        // The message being written stays in the queue until Written, so a size of 1 means that no
        // write is under way. Beast allows just one at a time.
        if (open_ && queue_.size() == 1) WriteNext();
        // Last, as it may drop this very client.
        if (outboxes_) outboxes_->Add(weight);
    }

    // Gives back at once what waits, but for a message that is being written, and ends the connection.
    void Drop(const std::string& reason) {
        if (outboxes_) outboxes_->Remove(queuedBytes_);
        queuedBytes_ = 0;
        // Beast still reads from the front string during a write, so it must stay in place. Of
        // three messages on an open connection two are erased; before the handshake is done, all
        // three are.
        queue_.erase(open_ && !queue_.empty() ? std::next(queue_.begin()) : queue_.begin(), queue_.end());
        bytes().Abort(reason);
    }

    // What was sent on an open connection still goes out; what waits for a connection never does.
    void Abandon() {
        // From here on neither handler is called, since their owner is going away.
        listening_ = false;
        open_ && !queue_.empty() ? bytes().SetDeadline(kFlushSeconds) : bytes().Close("Closed");
    }

    Channel::Handlers handlers;

private:
    // Adds a rough cost for the list node and the string object, so that a flood of tiny or empty
    // messages counts too. Where a std::string takes 32 bytes, a message of 100 bytes weighs 164.
    static std::size_t Weight(const std::string& message) { return message.size() + 2 * sizeof(std::string); }

    ByteStream& bytes() { return socket_.next_layer().bytes(); }

    void Begin(Error error) {
        if (error) return End(error);
        // Must be set before the first write, as Send, Drop and Abandon take an open connection
        // with a queue to mean that a write is under way.
        open_ = true;
        bytes().SetDeadline(0);
        if (!queue_.empty()) WriteNext();
        ReadNext();
    }

    void ReadNext() {
        socket_.async_read(incoming_, [self = shared_from_this()](Error error, std::size_t) { self->Received(error); });
    }

    void Received(Error error) {
        // A read can have succeeded just before the stream was closed or dropped, so the stream's
        // failure counts as well.
        if (error || !bytes().Failure().empty()) return End(error);
        // Copied out, because the next read reuses the buffer before the handler sees the message.
        const std::string message(static_cast<const char*>(incoming_.data().data()), incoming_.size());
        incoming_.clear();
        if (incoming_.capacity() > kIdleBufferBytes) incoming_.shrink_to_fit();
        // Reading goes on even when the handler throws.
        ReadNext();
        if (listening_) handlers.onMessage(message);
    }

    void WriteNext() {
        // Each message starts the clock again; one that is abandoned has its deadline already.
        if (outboxes_ && listening_) {
            // The timer holds a weak pointer, so that waiting for it does not keep a finished
            // socket alive.
            writeDeadline_ = outboxes_->WriteDeadline([weak = weak_from_this()] {
                if (const auto self = weak.lock()) self->Drop("The other side does not read its messages");
            });
        }
        // The write reads directly from the front string. A std::list leaves it where it is while
        // Send appends others.
        socket_.async_write(asio::buffer(queue_.front()),
                            [self = shared_from_this()](Error error, std::size_t) { self->Written(error); });
    }

    void Written(Error error) {
        // Closing makes the pending read fail, and that read reports the end through End. So a
        // failed write does not call onClosed itself.
        if (error) return bytes().Close(error.message());
        // Dropped meanwhile: what it had waiting is given back already.
        if (!bytes().Failure().empty()) return;
        const std::size_t weight = Weight(queue_.front());
        queuedBytes_ -= weight;
        if (outboxes_) outboxes_->Remove(weight);
        queue_.pop_front();
        if (!queue_.empty()) return WriteNext();
        writeDeadline_.Disconnect();
        // The last message of an abandoned connection is out, so there is nothing left to wait
        // for.
        if (!listening_) bytes().Close("Closed");
    }

    void End(Error error) {
        const std::string reason = socket_.next_layer().Explain(error);
        bytes().Close(reason);
        // The exchange lets onClosed run at most once, and not at all after Abandon.
        if (std::exchange(listening_, false)) handlers.onClosed(reason);
    }

    // The false leaves compression out of the stream.
    beast::websocket::stream<StreamAdapter, false> socket_;
    std::shared_ptr<Outboxes> outboxes_;
    Connection writeDeadline_;
    beast::flat_buffer incoming_;
    // The front one is being written.
    std::list<std::string> queue_;
    // The sum of the weights in queue_, the front one included, until Drop sets it to 0.
    std::size_t queuedBytes_ = 0;
    // Set when the handshake succeeds and never cleared; whether the stream has ended since is
    // told by Failure().
    bool open_ = false;
    bool listening_ = true;
};

// The socket may outlive this handle for a moment, to send what is still queued.
class WebSocketChannel final : public Channel {
public:
    explicit WebSocketChannel(std::shared_ptr<WebSocket> socket) : socket_(std::move(socket)) {}
    ~WebSocketChannel() override { socket_->Abandon(); }

    void Listen(Handlers handlers) override { socket_->handlers = std::move(handlers); }
    void Send(std::string message) override { socket_->Send(std::move(message)); }
    std::string PeerAddress() const override { return socket_->PeerAddress(); }
    void MarkSignedIn() override { socket_->MarkSignedIn(); }

private:
    std::shared_ptr<WebSocket> socket_;
};

// One request to the server, on a connection of its own.
struct Exchange : std::enable_shared_from_this<Exchange> {
    explicit Exchange(StreamAdapter stream) : stream(std::move(stream)) { parser.body_limit(kMaxQueuedBytes); }

    void Start() {
        // Covers the whole call, from connecting to the last byte of the answer.
        stream.bytes().SetDeadline(kCallTimeoutSeconds);
        stream.bytes().Open([self = shared_from_this()](bool ok, std::size_t) { ok ? self->Write() : self->Fail({}); });
    }

    // A server may refuse an upload before it has all of it, so a failed write is left for the read to explain.
    void Write() {
        http::async_write(stream, request, [self = shared_from_this()](Error, std::size_t) { self->Read(); });
    }

    void Read() {
        http::async_read(stream, buffer, parser, [self = shared_from_this()](Error error, std::size_t) {
            if (error) return self->Fail(error);
            auto& answer = self->parser.get();
            // Any status that arrives with a complete answer is a result, a 404 too. The failure
            // text is for calls that got no such answer.
            self->result.TrySetResult(HttpResponse{static_cast<int>(answer.result_int()),
                                                   answer[http::field::content_type], std::move(answer.body())});
        });
    }

    void Fail(Error error) { result.TrySetResult(HttpResponse{.failure = stream.Explain(error)}); }

    StreamAdapter stream;
    WebRequest request;
    beast::flat_buffer buffer;
    http::response_parser<http::string_body> parser;
    CompletionSource<HttpResponse> result;
};

// An accepted connection, until it is answered or becomes a WebSocket.
class Visit : public std::enable_shared_from_this<Visit> {
public:
    // The server is held weakly, so that a slow visitor does not keep it alive.
    Visit(StreamAdapter stream, std::weak_ptr<Endpoint> server, std::shared_ptr<Outboxes> outboxes)
        : stream_(std::move(stream)), server_(std::move(server)), outboxes_(std::move(outboxes)) {
        parser_.body_limit(kMaxHttpUploadBytes);
    }

    void Start() {
        stream_.bytes().SetDeadline(kCallTimeoutSeconds);
        stream_.bytes().Open([self = shared_from_this()](bool ok, std::size_t) {
            // Returning lets go of the last pointer to the visit, and its stream goes with it.
            if (!ok) return;
            http::async_read(self->stream_, self->buffer_, self->parser_,
                             [self](Error error, std::size_t) { self->Route(error); });
        });
    }

private:
    void Route(Error error) {
        const auto server = server_.lock();
        if (!server) return;
        // Comes before the general case, as an upload over the limit is also reported as an error.
        if (error == http::error::body_limit) return Answer({413, "text/plain", "The upload is too large.\n"});
        if (error) return Answer({400, "text/plain", "This is not an HTTP request.\n"});

        WebRequest& request = parser_.get();
        // The target must match exactly: /ws?x=1, or a plain GET of /ws, goes to Serve like other
        // requests.
        if (request.target() == kWebSocketPath && beast::websocket::is_upgrade(request)) {
            const auto socket = std::make_shared<WebSocket>(std::move(stream_), kMaxRequestBytes, outboxes_);
            socket->Accept(request);
            // The server gets its channel before the handshake is done; what it sends at once
            // waits in the queue. The stream has moved away, so Answer can no longer be used.
            return server->Accept(std::make_unique<WebSocketChannel>(socket));
        }
        Answer(server->Serve({request.method_string(), request.target(), request[http::field::content_type],
                              std::move(request.body()), stream_.bytes().PeerAddress()}));
    }

    void Answer(HttpResponse answer) {
        response_.result(answer.status);
        response_.set(http::field::content_type, answer.contentType);
        response_.set("X-Content-Type-Options", "nosniff");
        // Lets a browser apply inline styles but run no scripts and load nothing else.
        response_.set("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
        response_.keep_alive(false);
        response_.body() = std::move(answer.body);
        // Sets the Content-Length from the body, so the body must be in place by now.
        response_.prepare_payload();
        // The handler does nothing but hold the visit, and with it the response and the stream,
        // until the write ends.
        http::async_write(stream_, response_, [self = shared_from_this()](Error, std::size_t) {});
    }

    StreamAdapter stream_;
    std::weak_ptr<Endpoint> server_;
    std::shared_ptr<Outboxes> outboxes_;
    beast::flat_buffer buffer_;
    http::request_parser<http::string_body> parser_;
    http::response<http::string_body> response_;
};

}  // namespace

// Drop takes the victim's bytes off queued_ through Remove, which brings the loop to its end. With
// room for 100 bytes and clients holding 70 and 20, adding 20 to the second makes 110; the first
// is dropped and 40 remain. The socket dropped can be the one that is sending.
void Outboxes::Add(std::size_t bytes) {
    queued_ += bytes;
    while (queued_ > inAll_ && !clients_.empty()) {
        const auto greediest = std::ranges::max_element(
            clients_, [](const WebSocket* a, const WebSocket* b) { return a->QueuedBytes() < b->QueuedBytes(); });
        (*greediest)->Drop("The server holds too much for clients that do not read");
    }
}

std::shared_ptr<Outboxes> MakeOutboxes(Loop& loop, const ConnectionLimits& limits) {
    return std::make_shared<Outboxes>(loop, limits);
}

std::unique_ptr<Channel> OpenWebSocket(Network& network, std::unique_ptr<ByteStream> stream, std::string authority) {
    // Here the limit is for a received message; without outboxes, Send holds the waiting messages
    // to the same figure.
    const auto socket = std::make_shared<WebSocket>(StreamAdapter(network, std::move(stream)), kMaxQueuedBytes);
    socket->Connect(std::move(authority));
    return std::make_unique<WebSocketChannel>(socket);
}

Task<HttpResponse> FetchOver(Network& network, std::unique_ptr<ByteStream> stream, const std::string& authority,
                             HttpRequest request) {
    // The request lives in the exchange, not in this function, as it is still being written after
    // the return.
    const auto exchange = std::make_shared<Exchange>(StreamAdapter(network, std::move(stream)));
    WebRequest& message = exchange->request;
    message.method_string(request.method);
    message.target(request.target);
    message.set(http::field::host, authority);
    if (!request.contentType.empty()) message.set(http::field::content_type, request.contentType);
    message.keep_alive(false);
    message.body() = std::move(request.body);
    message.prepare_payload();
    exchange->Start();
    return exchange->result.GetTask();
}

void ServeVisitor(Network& network, std::unique_ptr<ByteStream> stream, std::weak_ptr<Endpoint> server,
                  std::shared_ptr<Outboxes> outboxes) {
    std::make_shared<Visit>(StreamAdapter(network, std::move(stream)), std::move(server), std::move(outboxes))->Start();
}

}  // namespace vantor::wire
