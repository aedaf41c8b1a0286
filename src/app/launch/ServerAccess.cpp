/*
 * Chooses between a socket link to the named server and services embedded in this process. An
 * embedded server is reached through a loopback listener, or through memory when the run is
 * scripted or the start fails. Either way link_ is set once the constructor returns.
 */
#include "app/launch/ServerAccess.h"

#include "server/Server.h"
#include "wire/MemoryLink.h"
#include "wire/sockets/Listener.h"
#include "wire/sockets/SocketLink.h"

namespace vantor {

// The draw happens for a remote server too, so the shared random stands at the same point on both
// paths.
ServerAccess::ServerAccess(const Runtime& runtime, const LaunchOptions& options)
    : serverRandom_(runtime.random.Next()) {
    if (options.serverUrl.empty()) {
        Embed(runtime, !options.scripted);
        return;
    }
    network_ = std::make_unique<wire::Network>(runtime.loop);
    link_ = std::make_unique<wire::SocketLink>(*network_, wire::ParseServerUrl(options.serverUrl), options.caFile);
    // A remote server is keyed by its URL; the embedded one keeps the default key.
    serverKey_ = link_->BaseUrl();
}

ServerAccess::~ServerAccess() = default;

// The port is what lets a browser open the Elo explainer. A script's virtual clock cannot wait for sockets.
void ServerAccess::Embed(const Runtime& runtime, bool onLoopback) {
    try {
        server_ = std::make_unique<server::Server>(
            Runtime{runtime.loop, runtime.clock, runtime.log, runtime.files, serverRandom_},
            server::ServerOptions{.databasePath = runtime.files.PathOf(server::kDatabaseFile)});
        if (onLoopback) {
            network_ = std::make_unique<wire::Network>(runtime.loop);
            listener_ = std::make_unique<wire::Listener>(*network_, *server_, wire::ListenOptions{});
            link_ = std::make_unique<wire::SocketLink>(*network_, listener_->address());
            return;
        }
    } catch (const std::exception& error) {
        runtime.log.Error("[Services] Starting the built-in services failed: {}", error.what());
    }
    // If only the listener failed, server_ is set and passed on here; if the server itself failed,
    // this passes null.
    link_ = std::make_unique<wire::MemoryLink>(runtime.loop, server_.get(), wire::MemoryLink::Conditions{});
}

}  // namespace vantor
