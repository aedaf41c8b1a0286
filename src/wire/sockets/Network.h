// TCP and TLS, driven by the main loop. Nothing here blocks, and no callback runs inside the call that asked for it.
//
// Destroy a Network after everything that was made with it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Signal.h"

namespace boost::asio {
class io_context;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace vantor {
class Loop;
}

namespace vantor::wire {

// An address, a certificate or a port that cannot be used.
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Null stands for plain TCP.
using TlsContext = std::shared_ptr<boost::asio::ssl::context>;

// Trusts the authorities in the file, or the system's when the name is empty. Both throw NetworkError.
TlsContext MakeClientTls(const std::string& caFile);
TlsContext MakeServerTls(const std::string& certificateFile, const std::string& keyFile);

// One connection, with or without TLS. Keep it alive until its callbacks have run.
class ByteStream {
public:
    // Done(false, 0) means that the stream is over; Failure() says why.
    using Done = std::function<void(bool ok, std::size_t bytes)>;

    virtual ~ByteStream() = default;

    // Connects and shakes hands, as far as either is needed.
    virtual void Open(Done done) = 0;
    virtual void ReadSome(std::span<char> into, Done done) = 0;
    virtual void WriteSome(std::span<const std::string_view> pieces, Done done) = 0;
    // Ends whatever is under way.
    virtual void Close(const std::string& reason) = 0;
    // Closes at once, and lets the system drop what it still holds to send: for a peer that does not read.
    virtual void Abort(const std::string& reason) = 0;
    // Aborts the stream after so many real seconds; 0 takes the deadline away.
    virtual void SetDeadline(double seconds) = 0;
    virtual const std::string& Failure() const = 0;
    // Who is at the other end of an accepted stream, as far as one home can be told from the next: an IPv4 address,
    // or the /64 network of an IPv6 one. Empty for a stream that this side opened.
    virtual const std::string& PeerAddress() const = 0;
    // The server knows who is at the other end of an accepted stream; see Channel::MarkSignedIn.
    virtual void MarkSignedIn() {}
};

// A listening socket.
class Port {
public:
    virtual ~Port() = default;

    virtual int Number() const = 0;
    virtual bool IsLoopback() const = 0;
};

class Network {
public:
    explicit Network(Loop& loop);
    Network(const Network&) = delete;
    Network& operator=(const Network&) = delete;
    ~Network();

    // With TLS, the certificate must be trusted and be for `host`.
    std::unique_ptr<ByteStream> StreamTo(const std::string& host, int port, TlsContext tls);
    // Port 0 picks a free one. Throws NetworkError.
    std::unique_ptr<Port> Listen(const std::string& host, int port, TlsContext tls,
                                 std::function<void(std::unique_ptr<ByteStream>)> onAccepted);

    // For a program that has nothing else to wait for: sleeps until there is traffic, or at most so long.
    void Wait(double seconds);

    boost::asio::io_context& context();
    Loop& loop() const { return loop_; }

private:
    struct State;

    bool Poll();

    Loop& loop_;
    std::unique_ptr<State> state_;
    Connection poller_;
};

}  // namespace vantor::wire
