// How a Server is set up.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "server/ServerConfig.h"

namespace vantor::server {

// Gives the games account that a sign-in code proves, or nothing.
using GamesCodeVerifier = std::function<std::optional<std::string>(const std::string& code)>;

// The database's name in a data folder.
constexpr auto kDatabaseFile = "services.db";

struct ServerOptions {
    // A file's full path, or ":memory:".
    std::string databasePath = ":memory:";
    ServerConfig config;
    // Without one, no code is accepted.
    GamesCodeVerifier verifyGamesCode;
};

}  // namespace vantor::server
