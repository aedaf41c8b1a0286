// The plain records that the rows of the lobby window show, one for each lobby and one for each player of the
// current lobby. What a lobby or a player does not say is "Unknown".
#pragma once

#include <string>
#include <vector>

#include "wire/Lobby.h"

namespace vantor {

class LobbyManager;

struct LobbyEntry {
    std::string PlayerName;
    std::string PlayerStatus;
    std::string lobbyID;
    std::string Elo;
    std::string PlayerLevel;
    std::string Platform;
    std::string Locale;
    std::string LobbyStatus;
    // The player created it.
    bool isMyLobby = false;
};

struct NetworkPlayerEntry {
    std::string PlayerName;
    std::string PlayerStatus;
    std::string PlayerId;
    std::string elo;
    std::string PlayerLevel;
    std::string Platform;
    std::string Locale;
};

// Leaves out the lobbies that this player has deleted, which the service may list for a while.
std::vector<LobbyEntry> ConvertToLobbyEntries(const std::vector<wire::Lobby>& lobbies, const LobbyManager& lobby);
std::vector<NetworkPlayerEntry> ConvertToNetworkPlayerEntries(const std::vector<wire::LobbyPlayer>& players);

}  // namespace vantor
