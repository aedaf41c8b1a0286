/*
 * Carries byte streams and listening ports over Boost.Asio, with or without TLS. The handlers run
 * from Poll(), which the loop calls, or from Wait(), and the loop is drained afterwards so that
 * whoever waited for a result can go on. A stream is opened first, which takes it through lookup,
 * connection and handshake as far as it needs them, and is then read and written. Failures end in
 * Close(), which keeps the first reason; from then on operations report false and 0 bytes.
 */
#include "wire/sockets/Network.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/network_v6.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/container/small_vector.hpp>
#include <optional>

#include "base/Loop.h"

namespace vantor::wire {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Error = boost::system::error_code;

// Bounds one turn of Poll(), so that steady traffic cannot keep the loop from its other work.
constexpr int kHandlersPerPoll = 64;
constexpr double kAcceptRetrySeconds = 0.1;
// What the system may hold to send to one client. Left to itself it grows to megabytes for a client that does not
// read; this is still far more than the largest burst of messages needs between two reads.
constexpr int kClientSendBufferBytes = 256 * 1024;

auto Duration(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// A browser that the game starts must not inherit its sockets.
void CloseOnExec(int descriptor) {
    ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

// Looks nothing up: no result means that the host is a name, or at least not an IP address.
std::optional<asio::ip::address> AsAddress(const std::string& host) {
    Error error;
    const auto address = asio::ip::make_address(host, error);
    return error ? std::nullopt : std::optional(address);
}

// The key under which a listener counts connections. Empty when the socket can no longer name its
// peer.
std::string PeerAddressOf(const tcp::socket& socket) {
    Error error;
    asio::ip::address address = socket.remote_endpoint(error).address();
    if (error) return {};
    // A port that serves both families may see IPv4 clients as ::ffff:a.b.c.d. Without unwrapping,
    // they would all be counted as one network, since the first eight bytes are zero in each.
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    if (address.is_v4()) return address.to_string();
    auto bytes = address.to_v6().to_bytes();
    // Keeps the first 64 bits: ::1 becomes ::/64.
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

TlsContext MakeTls(asio::ssl::context::method method) {
    auto tls = std::make_shared<asio::ssl::context>(method);
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION);
    return tls;
}

void CheckLoaded(const Error& error, std::string_view what, const std::string& file) {
    if (!error) return;
    // Asked only after a failure, to put the commonest cause in plain words instead of the TLS
    // library's.
    const bool readable = ::access(file.c_str(), R_OK) == 0;
    throw NetworkError(fmt::format("Cannot use the {} in {}: {}.", what, file,
                                   readable ? error.message() : "the file cannot be read"));
}

// One connection, made by Open() or accepted by a TcpPort; an empty host_ marks the accepted kind,
// which plays the server in the handshake. Completions of connects, handshakes, reads and writes
// use the stream, so it must stay alive until they have reported. The lookup and the deadline
// check for themselves whether it is still there.
class TcpStream final : public ByteStream {
public:
    // An accepted socket comes without a host.
    TcpStream(tcp::socket socket, TlsContext tls, std::string host = "", int port = 0)
        : socket_(std::move(socket)), timer_(socket_.get_executor()), host_(std::move(host)), port_(port) {
        // Works on socket_ by reference, so closing the socket ends the TLS stream too, and
        // socket_ must be declared before tls_ to outlive it.
        if (tls) tls_ = std::make_unique<asio::ssl::stream<tcp::socket&>>(socket_, *tls);
        // Noted now because a closed socket cannot tell it any more, and a listener needs the same
        // key again when it counts the connection out.
        if (host_.empty()) peerAddress_ = PeerAddressOf(socket_);
    }

    void Open(Done done) override {
        if (host_.empty()) return Secure(std::move(done));
        if (const auto address = AsAddress(host_)) return Connect({tcp::endpoint(*address, port_)}, std::move(done));
        Resolve(std::move(done));
    }

    void ReadSome(std::span<char> into, Done done) override {
        const asio::mutable_buffer buffer(into.data(), into.size());
        tls_ ? tls_->async_read_some(buffer, Reporting(std::move(done)))
             : socket_.async_read_some(buffer, Reporting(std::move(done)));
    }

    void WriteSome(std::span<const std::string_view> pieces, Done done) override {
        // Lists the pieces without copying their bytes, which must stay valid until `done` is
        // called. Fewer bytes than given may be written; `done` tells how many.
        boost::container::small_vector<asio::const_buffer, 4> buffers;
        for (const std::string_view piece : pieces) buffers.emplace_back(piece.data(), piece.size());
        tls_ ? tls_->async_write_some(buffers, Reporting(std::move(done)))
             : socket_.async_write_some(buffers, Reporting(std::move(done)));
    }

    void Close(const std::string& reason) override {
        // The first reason stays. After a timeout, say, the pending read fails as aborted and
        // comes here again, but Failure() still tells of the timeout.
        if (failure_.empty()) failure_ = reason;
        Error ignored;
        (void)socket_.close(ignored);
        // Posted rather than called, so that the opener does not resume in the middle of its own
        // call to Close().
        if (opening_) Later(std::exchange(opening_, nullptr), false);
    }

    void Abort(const std::string& reason) override {
        Error ignored;
        (void)socket_.set_option(asio::socket_base::linger(true, 0), ignored);
        Close(reason);
    }

    void SetDeadline(double seconds) override {
        // Cancelling cannot recall a handler that is already queued. Each deadline therefore has
        // its own token, and a handler whose token has been replaced, or has gone with the stream,
        // does nothing. 0 leaves no deadline.
        timer_.cancel();
        deadline_.reset();
        if (seconds == 0) return;
        deadline_ = std::make_shared<char>();
        timer_.expires_after(Duration(seconds));
        timer_.async_wait([this, current = std::weak_ptr(deadline_)](Error) {
            if (!current.expired()) Abort("The request timed out");
        });
    }

    const std::string& Failure() const override { return failure_; }
    const std::string& PeerAddress() const override { return peerAddress_; }

private:
    using Completion = std::function<void(Error, std::size_t)>;

    // A name lookup cannot be interrupted, so Close() answers for it and its late result is ignored.
    void Resolve(Done done) {
        // Whoever takes this out, the lookup or Close(), is the one to answer, so `done` is called
        // once.
        opening_ = std::move(done);
        resolver_ = std::make_shared<tcp::resolver>(socket_.get_executor());
        resolver_->async_resolve(
            host_, std::to_string(port_),
            [this, alive = std::weak_ptr(resolver_)](Error error, const tcp::resolver::results_type& found) {
                // The resolver goes with the stream, so the first test must come before any member
                // is touched.
                if (alive.expired() || !opening_) return;
                Done done = std::exchange(opening_, nullptr);
                error ? Reporting(std::move(done))(error, 0) : Connect({found.begin(), found.end()}, std::move(done));
            });
    }

    void Connect(const std::vector<tcp::endpoint>& endpoints, Done done) {
        // Tries the endpoints in turn until one accepts; an error here means that none did.
        asio::async_connect(socket_, endpoints, [this, done = std::move(done)](Error error, const tcp::endpoint&) {
            error ? Reporting(done)(error, 0) : Secure(done);
        });
    }

    void Secure(Done done) {
        Error ignored;
        (void)socket_.set_option(tcp::no_delay(true), ignored);
        // Done here because accepted and connecting sockets both pass through.
        CloseOnExec(socket_.native_handle());
        // Even with nothing left to do the answer is posted, so `done` does not run inside Open().
        if (!tls_) return Later(std::move(done), true);
        if (!host_.empty() && !ExpectHost()) {
            Close("The host name cannot be verified");
            return Later(std::move(done), false);
        }
        const auto role = host_.empty() ? asio::ssl::stream_base::server : asio::ssl::stream_base::client;
        tls_->async_handshake(role, [this, report = Reporting(std::move(done))](Error error) {
            // Must come before report(), which would otherwise record only the general handshake
            // error. A server asks for no client certificate, so its verdict stays X509_V_OK.
            if (const long verdict = SSL_get_verify_result(tls_->native_handle()); verdict != X509_V_OK) {
                Close(std::string("The server's certificate was refused: ") + X509_verify_cert_error_string(verdict));
            }
            report(error, 0);
        });
    }

    // Must run before the handshake. A valid chain alone would let any certificate holder pose as
    // the host. An IP address is compared with the certificate's addresses and not sent as the
    // server name, which TLS allows for names only.
    bool ExpectHost() {
        SSL* ssl = tls_->native_handle();
        if (AsAddress(host_)) return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host_.c_str()) == 1;
        return SSL_set1_host(ssl, host_.c_str()) == 1 && SSL_set_tlsext_host_name(ssl, host_.c_str()) == 1;
    }

    Completion Reporting(Done done) {
        return [this, done = std::move(done)](Error error, std::size_t bytes) {
            // A peer that drops the connection without TLS's closing message counts as an ordinary
            // end.
            const bool ended = error == asio::error::eof || error == asio::ssl::error::stream_truncated;
            if (error) Close(ended ? "The connection was closed" : error.message());
            // Goes by failure_ and not by `error`: a read that got 512 bytes just before Close()
            // reports false and 0. Close() comes first, so Failure() has its reason by now.
            done(failure_.empty(), failure_.empty() ? bytes : 0);
        };
    }

    // Does not capture the stream, which may be gone when this runs.
    void Later(Done done, bool ok) {
        asio::post(socket_.get_executor(), [done = std::move(done), ok] { done(ok, 0); });
    }

    tcp::socket socket_;
    std::unique_ptr<asio::ssl::stream<tcp::socket&>> tls_;
    asio::steady_timer timer_;
    std::shared_ptr<char> deadline_;
    std::shared_ptr<tcp::resolver> resolver_;
    // Set only while a name is being looked up.
    Done opening_;
    std::string host_;
    int port_;
    std::string peerAddress_;
    std::string failure_;
};

class TcpPort final : public Port {
public:
    // The acceptor binds and listens in its constructor; what it throws is turned into a
    // NetworkError by Network::Listen().
    TcpPort(asio::io_context& context, const tcp::endpoint& endpoint, TlsContext tls,
            std::function<void(std::unique_ptr<ByteStream>)> onAccepted)
        : acceptor_(context, endpoint), retry_(context), tls_(std::move(tls)), onAccepted_(std::move(onAccepted)) {
        CloseOnExec(acceptor_.native_handle());
        Accept();
    }

    // Asked of the socket, so that it is the real number when port 0 was requested.
    int Number() const override { return acceptor_.local_endpoint().port(); }
    bool IsLoopback() const override { return acceptor_.local_endpoint().address().is_loopback(); }

private:
    void Accept() {
        acceptor_.async_accept([this, alive = std::weak_ptr(alive_)](Error error, tcp::socket socket) {
            if (alive.expired()) return;
            if (error) return AcceptLater();
            // Queued before the newcomer is handed over, so that nothing onAccepted_ does, not
            // even throwing, stops the port from accepting.
            Accept();
            Error ignored;
            (void)socket.set_option(asio::socket_base::send_buffer_size(kClientSendBufferBytes), ignored);
            onAccepted_(std::make_unique<TcpStream>(std::move(socket), tls_));
        });
    }

    // Out of descriptors, most likely: trying again at once would spin.
    void AcceptLater() {
        retry_.expires_after(Duration(kAcceptRetrySeconds));
        retry_.async_wait([this, alive = std::weak_ptr(alive_)](Error) {
            if (!alive.expired()) Accept();
        });
    }

    tcp::acceptor acceptor_;
    asio::steady_timer retry_;
    TlsContext tls_;
    std::function<void(std::unique_ptr<ByteStream>)> onAccepted_;
    // Handlers hold it weakly: once it has expired the port is gone, and they must not touch it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace

TlsContext MakeClientTls(const std::string& caFile) {
    TlsContext tls = MakeTls(asio::ssl::context::tls_client);
    tls->set_verify_mode(asio::ssl::verify_peer);
    Error error;
    // A file given here takes the place of the system's authorities; it does not add to them.
    caFile.empty() ? tls->set_default_verify_paths(error) : tls->load_verify_file(caFile, error);
    CheckLoaded(error, "certificate authority", caFile.empty() ? "the system's store" : caFile);
    return tls;
}

TlsContext MakeServerTls(const std::string& certificateFile, const std::string& keyFile) {
    TlsContext tls = MakeTls(asio::ssl::context::tls_server);
    Error error;
    (void)tls->use_certificate_chain_file(certificateFile, error);
    CheckLoaded(error, "certificate", certificateFile);
    (void)tls->use_private_key_file(keyFile, asio::ssl::context::pem, error);
    CheckLoaded(error, "key", keyFile);
    // Refuses a mismatched pair at the start, not at the first client's handshake.
    if (SSL_CTX_check_private_key(tls->native_handle()) != 1) {
        throw NetworkError(fmt::format("The key in {} does not belong to the certificate.", keyFile));
    }
    return tls;
}

struct Network::State {
    asio::io_context context{1};
    // Without it the context would stop whenever no operation is pending, and later polls would
    // run nothing until it was restarted.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(context);
};

Network::Network(Loop& loop)
    : loop_(loop), state_(std::make_unique<State>()), poller_(loop.AddPoller([this] { return Poll(); })) {}

// Defined here because State is incomplete in the header.
Network::~Network() = default;

std::unique_ptr<ByteStream> Network::StreamTo(const std::string& host, int port, TlsContext tls) {
    // The socket is not even opened yet; the work begins with Open().
    return std::make_unique<TcpStream>(tcp::socket(context()), std::move(tls), host, port);
}

std::unique_ptr<Port> Network::Listen(const std::string& host, int port, TlsContext tls,
                                      std::function<void(std::unique_ptr<ByteStream>)> onAccepted) {
    try {
        const auto address = AsAddress(host);
        // A name is looked up on the spot, blocking the caller, and its first address is taken.
        const tcp::endpoint endpoint = address ? tcp::endpoint(*address, port)
                                               : *tcp::resolver(context()).resolve(host, std::to_string(port)).begin();
        return std::make_unique<TcpPort>(context(), endpoint, std::move(tls), std::move(onAccepted));
    } catch (const boost::system::system_error& error) {
        throw NetworkError(fmt::format("Cannot listen on {}:{}: {}.", host, port, error.code().message()));
    }
}

void Network::Wait(double seconds) {
    // Runs one handler at most, and returns without one when the time is up.
    loop_.Guarded([&] { context().run_one_for(Duration(seconds)); });
    loop_.Drain();
}

asio::io_context& Network::context() {
    return state_->context;
}

// Draining after each handler lets the caller of one answer resume before the next message is looked at.
bool Network::Poll() {
    int handled = 0;
    for (; handled < kHandlersPerPoll && context().poll_one() > 0; ++handled) loop_.Drain();
    return handled > 0;
}

}  // namespace vantor::wire
