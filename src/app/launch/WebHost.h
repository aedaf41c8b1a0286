// A web host other than the server in use, for a build that names one in a setting (VANTOR_GAME_CONFIG_HOST,
// VANTOR_ELO_EXPLAINER_HOST).
#pragma once

#include <memory>
#include <string>

namespace vantor {

class Loop;
namespace wire {
class Link;
class Network;
}  // namespace wire

class WebHost {
public:
    // Throws when the setting is no usable address. An empty one names no host.
    WebHost(Loop& loop, const std::string& url);
    ~WebHost();

    // Null when the build names no host.
    wire::Link* Link() const { return link_.get(); }

private:
    std::unique_ptr<wire::Network> network_;
    std::unique_ptr<wire::Link> link_;
};

}  // namespace vantor
