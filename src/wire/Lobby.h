// A lobby as the lobby service describes it. All of its data is public: any signed-in player may read it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

namespace vantor::wire {

using LobbyData = std::map<std::string, std::string>;
// An entry without a value deletes its key; keys that are not named keep their values.
using LobbyDataUpdate = std::map<std::string, std::optional<std::string>>;

std::optional<std::string> FindValue(const LobbyData& data, const std::string& key);

struct LobbyPlayer {
    std::string id;
    LobbyData data;

    std::optional<std::string> Value(const std::string& key) const { return FindValue(data, key); }
};
VANTOR_RECORD(LobbyPlayer, id, data)

struct Lobby {
    std::string id;
    std::string name;
    std::string ownerId;
    int maxPlayers = 0;
    // In the order in which they came; the owner is first.
    std::vector<LobbyPlayer> players;
    LobbyData data;

    int AvailableSlots() const { return maxPlayers - static_cast<int>(players.size()); }
    std::optional<std::string> Value(const std::string& key) const { return FindValue(data, key); }
    // Null when nobody has that id, which an empty id never is.
    const LobbyPlayer* FindPlayer(const std::string& playerId) const;
};
VANTOR_RECORD(Lobby, id, name, ownerId, maxPlayers, players, data)

}  // namespace vantor::wire
