#include "app/launch/WebHost.h"

#include "wire/sockets/SocketLink.h"

namespace vantor {

// An empty url returns before anything is made, so no network exists for a host that is not named.
WebHost::WebHost(Loop& loop, const std::string& url) {
    if (url.empty()) return;
    network_ = std::make_unique<wire::Network>(loop);
    link_ = std::make_unique<wire::SocketLink>(*network_, wire::ParseServerUrl(url));
}

WebHost::~WebHost() = default;

}  // namespace vantor
