// What happened to a lobby between two states of it. The service sends whole lobbies, which are small, and the
// client works out the difference, so a local copy cannot drift from the service's.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wire/Lobby.h"

namespace vantor::cloud {

struct DataChange {
    enum class Kind { Added, Changed, Removed };

    Kind kind = Kind::Changed;
    std::string value;  // Empty when removed.
};

using DataChanges = std::map<std::string, DataChange>;
// By the player's index in the lobby after the change.
using PlayerDataChanges = std::map<int, DataChanges>;

struct JoinedPlayer {
    int index = 0;
    wire::LobbyPlayer player;
};

struct LobbyChanges {
    static LobbyChanges Between(const wire::Lobby& before, const wire::Lobby& after);

    bool IsEmpty() const;
    void ApplyToLobby(wire::Lobby& lobby) const;

    bool lobbyDeleted = false;
    std::optional<std::string> name;
    std::vector<JoinedPlayer> playersJoined;
    // Indices into the player list as it was before the change.
    std::vector<int> playersLeft;
    PlayerDataChanges playerData;
    DataChanges data;
    // The lobby with all of this applied; none when it was deleted.
    std::optional<wire::Lobby> result;
};

}  // namespace vantor::cloud
