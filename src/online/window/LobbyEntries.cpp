/*
 * Turns lobbies and players from the wire format into flat rows of text for the window's lists.
 * Both conversions keep the order of their input and fill absent values through one helper, so the
 * rows need no handling of missing keys.
 */
#include "online/window/LobbyEntries.h"

#include "online/lobby/LobbyManager.h"

namespace vantor {
namespace {

std::string ValueOr(const wire::LobbyData& data, const char* key) {
    return wire::FindValue(data, key).value_or("Unknown");
}

}  // namespace

std::vector<LobbyEntry> ConvertToLobbyEntries(const std::vector<wire::Lobby>& lobbies, const LobbyManager& lobby) {
    std::vector<LobbyEntry> entries;
    for (const wire::Lobby& listed : lobbies) {
        // Skipped lobbies leave no gap: of three lobbies with the second removed, the result has
        // two entries, the first and the third.
        if (lobby.IsLobbyLocallyRemoved(listed.id)) continue;
        const wire::LobbyData& data = listed.data;
        // The creator's keys describe the lobby, except for platform and locale, which
        // CreateLobbyData stores under the source keys. The id is compared only when the player
        // has a lobby, as two empty ids would otherwise count as a match.
        entries.push_back({.PlayerName = ValueOr(data, KeyCreatorName),
                           .PlayerStatus = ValueOr(data, KeyCreatorStatus),
                           .lobbyID = listed.id,
                           .Elo = ValueOr(data, KeyCreatorElo),
                           .PlayerLevel = ValueOr(data, KeyCreatorLevel),
                           .Platform = ValueOr(data, KeySourcePlatform),
                           .Locale = ValueOr(data, KeySourceLocale),
                           .LobbyStatus = ValueOr(data, KeyLobbyStatus),
                           .isMyLobby = !lobby.myLobbyID().empty() && listed.id == lobby.myLobbyID()});
    }
    return entries;
}

// Nobody is filtered out here: each player given becomes one entry, read from the source keys that
// CreateLocalPlayer writes.
std::vector<NetworkPlayerEntry> ConvertToNetworkPlayerEntries(const std::vector<wire::LobbyPlayer>& players) {
    std::vector<NetworkPlayerEntry> entries;
    for (const wire::LobbyPlayer& player : players) {
        const wire::LobbyData& data = player.data;
        entries.push_back({.PlayerName = ValueOr(data, KeySourcePlayerName),
                           .PlayerStatus = ValueOr(data, KeySourceStatus),
                           .PlayerId = player.id,
                           .elo = ValueOr(data, KeySourceElo),
                           .PlayerLevel = ValueOr(data, KeySourceLevel),
                           .Platform = ValueOr(data, KeySourcePlatform),
                           .Locale = ValueOr(data, KeySourceLocale)});
    }
    return entries;
}

}  // namespace vantor
