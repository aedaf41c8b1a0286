// A link to a server in the same process, without sockets. It runs on the loop's clock, and can delay, fail and cut.
//
// Client and server may have a loop each, or share one.
#pragma once

#include <string_view>
#include <vector>

#include "wire/Transport.h"

namespace vantor::wire {

class MemoryLink final : public Link, public TaskOwner {
public:
    // What becomes of traffic. Channels share it, so they may outlive the link.
    struct Conditions {
        // Each way.
        double delaySeconds = 0;
        // New connections and web requests are refused.
        bool offline = false;
        // Everything vanishes and neither side is told, as when a cable is pulled.
        bool silent = false;
        // Sees each message that the client sends. A text that it returns is the answer, in the server's place.
        std::function<std::optional<std::string>(const std::string& request)> intercept;
        // What the server sees as the client's address. Without one, its limits by address do not apply.
        std::string address;
    };

    MemoryLink(Loop& clientLoop, Endpoint& server);
    MemoryLink(Loop& clientLoop, Endpoint* server, Conditions conditions)
        : TaskOwner(clientLoop), server_(server), conditions_(std::make_shared<Conditions>(std::move(conditions))) {}

    Conditions& conditions() { return *conditions_; }
    // Null while the server is down.
    void SetServer(Endpoint* server) { server_ = server; }
    // Breaks the open channels: what is on its way is lost, and both sides are told.
    void Cut();

    std::string BaseUrl() const override { return "http://vantor.invalid"; }
    std::unique_ptr<Channel> Connect() override;
    Task<HttpResponse> Fetch(HttpRequest request) override;
    double Now() const override;

private:
    struct End;
    class EndChannel;

    Endpoint* server_;
    std::shared_ptr<Conditions> conditions_ = std::make_shared<Conditions>();
    std::vector<std::weak_ptr<End>> ends_;
};

}  // namespace vantor::wire
