// The web host of the game config document, for a build that names one in VANTOR_GAME_CONFIG_HOST.
#pragma once

#include <memory>

namespace vantor {

class Loop;
namespace wire {
class Link;
class Network;
}  // namespace wire

class GameConfigHost {
public:
    // Throws when the setting is no usable address.
    explicit GameConfigHost(Loop& loop);
    ~GameConfigHost();

    // Null when the build names no host.
    wire::Link* Link() const { return link_.get(); }

private:
    std::unique_ptr<wire::Network> network_;
    std::unique_ptr<wire::Link> link_;
};

}  // namespace vantor
