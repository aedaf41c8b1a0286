// What can differ from one installation to the next.
#pragma once

#include <string>

namespace vantor {

namespace wire {
class Link;
}

struct AppSettings {
    // Names the server in a way that stays the same from run to run; each server knows the player by its own token.
    std::string serverKey = "embedded";
    // The web host of the game config document. Null: the server in use.
    wire::Link* gameConfigHost = nullptr;
    // The web host of the Elo explainer. Null: the server in use.
    wire::Link* eloExplainerHost = nullptr;
    // The link behind the community button; may be empty.
    std::string communityUrl;
};

}  // namespace vantor
