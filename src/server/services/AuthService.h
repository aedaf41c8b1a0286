// Players, their tokens (kept as hashes), their games accounts and their names.
#pragma once

#include "server/ServerOptions.h"
#include "server/core/Allowance.h"
#include "server/core/ServiceContext.h"
#include "wire/messages/Auth.h"

namespace vantor::server {

class AuthService {
public:
    // Of the limits, those on new players concern it.
    AuthService(ServiceContext context, GamesCodeVerifier verifyGamesCode, const ServiceLimits& limits);

    // With its '#' and digits, or empty while the player has none. Nothing for an unknown player.
    std::optional<std::string> NameOf(const std::string& playerId);

private:
    wire::PlayerInfo SignIn(const Caller& caller, const wire::SignIn& request);
    wire::PlayerInfo SignInWithGames(const Caller& caller, const wire::SignInWithGames& request);
    void LinkWithGames(const Caller& caller, const wire::LinkWithGames& request);
    wire::PlayerInfo GetName(const Caller& caller, const wire::GetName& request);
    wire::PlayerInfo UpdateName(const Caller& caller, const wire::UpdateName& request);

    std::string CreatePlayer(const Caller& caller);
    std::string VerifiedAccount(const std::string& code) const;
    void BindToken(const std::string& tokenHash, const std::string& playerId);
    wire::PlayerInfo Admit(const Caller& caller, const std::string& playerId);

    ServiceContext context_;
    Database& database_;
    GamesCodeVerifier verifyGamesCode_;
    Allowances signUps_;
    Allowance allSignUps_;
    int signUpsPerMinute_;
};

}  // namespace vantor::server
