// What can differ from one installation to the next.
#pragma once

#include <string>

namespace vantor {

struct AppSettings {
    // Names the server in a way that stays the same from run to run; each server knows the player by its own token.
    std::string serverKey = "embedded";
};

}  // namespace vantor
