// What the local player publishes about themselves and about a lobby of their own.
#pragma once

#include <string>

#include "wire/Lobby.h"

namespace vantor {

struct OnlineContext;

// The name, the online rating and the level from the profile, as texts.
struct PublishedProfile {
    std::string name;
    std::string elo;
    std::string level;
};

PublishedProfile PublishedProfileOf(const OnlineContext& online);

// The published profile and the protocol version, with the status "available".
wire::LobbyData AvailablePlayerData(const OnlineContext& online);
// The same with the platform and the locale: the player data of a join or a create.
wire::LobbyData CreateLocalPlayer(const OnlineContext& online);
wire::LobbyData CreateLobbyData(const OnlineContext& online, const std::string& creatorName);

}  // namespace vantor
