/*
 * Opens a socket link on its own network to the address in VANTOR_GAME_CONFIG_HOST; with an empty
 * setting Link() stays null.
 */
#include "app/launch/GameConfigHost.h"

#include "wire/sockets/SocketLink.h"

namespace vantor {

GameConfigHost::GameConfigHost(Loop& loop) {
    const std::string url = VANTOR_GAME_CONFIG_HOST;
    if (url.empty()) return;
    network_ = std::make_unique<wire::Network>(loop);
    link_ = std::make_unique<wire::SocketLink>(*network_, wire::ParseServerUrl(url));
}

GameConfigHost::~GameConfigHost() = default;

}  // namespace vantor
