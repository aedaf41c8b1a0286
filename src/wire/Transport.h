// What joins a client to a server, whether sockets or memory: a channel for messages, and plain web requests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Task.h"

namespace vantor::wire {

// One end of a reliable, ordered stream of text messages. Destroying it closes the stream.
//
// The handlers run on the owner's loop, never inside Send, and may destroy the channel. What one message sets off
// on the loop has run before the next message is handed over.
class Channel {
public:
    struct Handlers {
        std::function<void(const std::string& message)> onMessage;
        // Called at most once, and not for the end that closes.
        std::function<void(const std::string& reason)> onClosed;
    };

    virtual ~Channel() = default;

    // Called once, before the loop runs again.
    virtual void Listen(Handlers handlers) = 0;
    // Never blocks. A reader that falls too far behind has its stream closed.
    virtual void Send(std::string message) = 0;
    // The other end's address, for limits by address (see ConnectionLimits.h); empty when it has none.
    virtual std::string PeerAddress() const { return {}; }
    // The server knows who is at the other end: when its port is full, connections that have not signed in go first.
    virtual void MarkSignedIn() {}
};

struct HttpRequest {
    std::string method;
    // Path and query.
    std::string target;
    std::string contentType;
    std::string body;
    // Who sent it, as the server sees it: an IPv4 address or an IPv6 /64 network. Empty in memory.
    std::string from;
};

struct HttpResponse {
    // 0 when no answer came.
    int status = 0;
    std::string contentType;
    std::string body;
    // Why no answer came.
    std::string failure;

    bool Succeeded() const { return status >= 200 && status < 300; }
    // For the log line of a request that did not succeed.
    std::string Error() const { return status == 0 ? failure : "HTTP status " + std::to_string(status); }
};

// The server as its transports see it.
class Endpoint {
public:
    virtual ~Endpoint() = default;

    virtual Loop& ServerLoop() = 0;
    virtual void Accept(std::unique_ptr<Channel> channel) = 0;
    virtual HttpResponse Serve(const HttpRequest& request) = 0;
};

// A client's way to one server.
class Link {
public:
    virtual ~Link() = default;

    // Scheme, host and port, without a closing slash.
    virtual std::string BaseUrl() const = 0;
    // Returns at once; messages wait until the stream is up, and a failure to connect arrives as its closing.
    virtual std::unique_ptr<Channel> Connect() = 0;
    // The task never fails, and ends within the call time-out.
    virtual Task<HttpResponse> Fetch(HttpRequest request) = 0;
    // Seconds on the clock that time-outs go by. A real network gets no faster when the game's clock does.
    virtual double Now() const = 0;
};

}  // namespace vantor::wire
