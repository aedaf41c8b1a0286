/*
 * Works out what differs between two states of a lobby and keeps the newer state whole. Between
 * compares the name, the players by id and the data by key, and IsEmpty tells whether that found
 * anything. ApplyToLobby copies the stored state instead of replaying the parts.
 */
#include "cloud/lobby/LobbyChanges.h"

#include <iterator>

namespace vantor::cloud {
namespace {

DataChanges Compare(const wire::LobbyData& before, const wire::LobbyData& after) {
    DataChanges changes;
    for (const auto& [key, value] : after) {
        const auto old = wire::FindValue(before, key);
        if (old != value) changes[key] = {old ? DataChange::Kind::Changed : DataChange::Kind::Added, value};
    }
    for (const auto& [key, value] : before) {
        if (!after.contains(key)) changes[key] = {DataChange::Kind::Removed, ""};
    }
    return changes;
}

}  // namespace

LobbyChanges LobbyChanges::Between(const wire::Lobby& before, const wire::Lobby& after) {
    LobbyChanges changes;
    if (after.name != before.name) changes.name = after.name;
    // Leavers get old indices and joiners new ones: from players A, B to players B, C, playersLeft
    // holds 0 and C joins at 1.
    for (int index = 0; index < std::ssize(before.players); ++index) {
        if (!after.FindPlayer(before.players[index].id)) changes.playersLeft.push_back(index);
    }
    for (int index = 0; index < std::ssize(after.players); ++index) {
        const wire::LobbyPlayer& player = after.players[index];
        const wire::LobbyPlayer* known = before.FindPlayer(player.id);
        if (!known) {
            changes.playersJoined.push_back({index, player});
        } else if (known->data != player.data) {
            // Keyed by the new index: in that example, changed data of B is listed under 0, though
            // B was at 1 before.
            changes.playerData[index] = Compare(known->data, player.data);
        }
    }
    changes.data = Compare(before.data, after.data);
    changes.result = after;
    return changes;
}

bool LobbyChanges::IsEmpty() const {
    return !lobbyDeleted && !name && playersJoined.empty() && playersLeft.empty() && playerData.empty() && data.empty();
}

void LobbyChanges::ApplyToLobby(wire::Lobby& lobby) const {
    // A deletion carries no result, so the given lobby then stays as it was.
    if (result) lobby = *result;
}

}  // namespace vantor::cloud
