// The game's way to the player services: the server that --server names, or else one inside this process.
#pragma once

#include <memory>
#include <string>

#include "app/launch/CommandLine.h"
#include "base/Runtime.h"

namespace vantor {

namespace server {
class Server;
}
namespace wire {
class Link;
class Listener;
class Network;
}  // namespace wire

class ServerAccess {
public:
    // Throws for a URL or an authority that cannot be used. Built-in services that cannot start are only logged:
    // the game is playable without them.
    ServerAccess(const Runtime& runtime, const LaunchOptions& options);
    ~ServerAccess();

    wire::Link& link() const { return *link_; }
    // Stays the same from run to run, which the built-in server's port does not.
    const std::string& serverKey() const { return serverKey_; }

private:
    void Embed(const Runtime& runtime, bool onLoopback);

    // The server's own, so that its draws do not change what a seed deals.
    Random serverRandom_;
    std::string serverKey_ = "embedded";
    std::unique_ptr<wire::Network> network_;
    std::unique_ptr<server::Server> server_;
    std::unique_ptr<wire::Listener> listener_;
    std::unique_ptr<wire::Link> link_;
};

}  // namespace vantor
