/*
 * Looks up lobby values by key and players by id, with an empty result when nothing matches.
 */
#include "wire/Lobby.h"

#include <algorithm>

namespace vantor::wire {

std::optional<std::string> FindValue(const LobbyData& data, const std::string& key) {
    const auto entry = data.find(key);
    if (entry == data.end()) return std::nullopt;
    return entry->second;
}

const LobbyPlayer* Lobby::FindPlayer(const std::string& playerId) const {
    const auto player = std::ranges::find(players, playerId, &LobbyPlayer::id);
    // Points into players, so a change to that vector can invalidate it.
    return playerId.empty() || player == players.end() ? nullptr : &*player;
}

}  // namespace vantor::wire
