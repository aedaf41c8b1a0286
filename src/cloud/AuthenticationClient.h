// Who the player is on the server.
//
// The device makes up a secret token for each server and keeps it in a file that only its owner can read; the same
// token gives the same player after a restart. Once signed in, a player stays so across broken connections.
#pragma once

#include <string>

#include "base/Runtime.h"

namespace vantor::wire {
struct PlayerInfo;
}

namespace vantor::cloud {

class ServiceConnection;

class AuthenticationClient final : public TaskOwner {
public:
    // `serverKey` tells servers apart, so that none ever sees the token of another.
    AuthenticationClient(Runtime runtime, ServiceConnection& connection, const std::string& serverKey);

    bool IsSignedIn() const { return !playerId_.empty(); }
    // Empty before sign-in.
    const std::string& PlayerId() const { return playerId_; }
    // With its '#' and digits; empty while the player has none.
    const std::string& PlayerName() const { return playerName_; }

    // Callers that overlap share one sign-in; a player who is signed in stays as they are.
    Task<> SignInAnonymouslyAsync();
    Task<std::string> GetPlayerNameAsync(bool autoGenerate = true);
    // Gives the name with its '#' and digits.
    Task<std::string> UpdatePlayerNameAsync(std::string name);

    // InvalidCredentials for a code that the server cannot verify; Conflict when either side is linked elsewhere.
    Task<> LinkWithGooglePlayGamesAsync(std::string authCode);
    // May change the player, also for later anonymous sign-ins of this device.
    Task<> SignInWithGooglePlayGamesAsync(std::string authCode);

    Signal<> onSignedIn;

private:
    Task<> SignIn();
    std::string Token();
    void Become(const wire::PlayerInfo& player, const std::string& token);

    Runtime runtime_;
    ServiceConnection& connection_;
    std::string tokenFile_;
    std::string playerId_;
    std::string playerName_;
    Task<> signIn_;
};

}  // namespace vantor::cloud
