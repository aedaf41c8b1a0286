// Signing in, and the player's name. A token is a secret that the device makes up once and then keeps.
#pragma once

#include <cstddef>
#include <string>

#include "base/Record.h"

namespace vantor::wire {

constexpr std::size_t kTokenLength = 64;

struct PlayerInfo {
    std::string playerId;
    // With its '#' and digits; empty until the player has one.
    std::string playerName;
};
VANTOR_RECORD(PlayerInfo, playerId, playerName)

struct SignIn {
    static constexpr auto kName = "auth.signIn";
    using Reply = PlayerInfo;
    std::string token;
    // Whether a token that the server has not seen makes a new player.
    bool create = false;
};
VANTOR_RECORD(SignIn, token, create)

// Signs in as the player of a games account, and makes the token stand for that player from now on.
struct SignInWithGames {
    static constexpr auto kName = "auth.signInWithGames";
    using Reply = PlayerInfo;
    std::string token;
    std::string code;
};
VANTOR_RECORD(SignInWithGames, token, code)

struct LinkWithGames {
    static constexpr auto kName = "auth.linkWithGames";
    using Reply = void;
    std::string code;
};
VANTOR_RECORD(LinkWithGames, code)

struct GetName {
    static constexpr auto kName = "auth.getName";
    using Reply = PlayerInfo;
    bool autoGenerate = false;
};
VANTOR_RECORD(GetName, autoGenerate)

struct UpdateName {
    static constexpr auto kName = "auth.updateName";
    using Reply = PlayerInfo;
    std::string name;
};
VANTOR_RECORD(UpdateName, name)

}  // namespace vantor::wire
