/*
 * Wraps each lobby operation in its request type and hands it to Call on the shared connection,
 * returning the resulting task as it is. No lobby is cached here, so callers keep the state they
 * get back.
 */
#include "cloud/lobby/LobbyClient.h"

#include "cloud/Calls.h"

namespace vantor::cloud {

Task<wire::Lobby> LobbyClient::CreateLobbyAsync(const wire::CreateLobby& request) {
    return Call(connection_, request);
}

Task<wire::Lobby> LobbyClient::JoinLobbyByIdAsync(const std::string& lobbyId, const wire::LobbyData& playerData) {
    return Call(connection_, wire::JoinLobby{lobbyId, playerData});
}

Task<wire::Lobby> LobbyClient::GetLobbyAsync(const std::string& lobbyId) {
    return Call(connection_, wire::GetLobby{lobbyId});
}

Task<std::vector<wire::Lobby>> LobbyClient::QueryLobbiesAsync(int count, int skip) {
    return Call(connection_, wire::QueryLobbies{count, skip});
}

Task<wire::Lobby> LobbyClient::UpdatePlayerAsync(const std::string& lobbyId, const std::string& playerId,
                                                 const wire::LobbyDataUpdate& data) {
    // Both ids are strings, so swapping them would still compile; the lobby comes first.
    return Call(connection_, wire::UpdateLobbyPlayer{lobbyId, playerId, data});
}

Task<> LobbyClient::RemovePlayerAsync(const std::string& lobbyId, const std::string& playerId) {
    return Call(connection_, wire::RemoveLobbyPlayer{lobbyId, playerId});
}

Task<wire::Lobby> LobbyClient::UpdateLobbyAsync(const wire::UpdateLobby& request) {
    return Call(connection_, request);
}

Task<> LobbyClient::SendHeartbeatPingAsync(const std::string& lobbyId) {
    // One ping per call: nothing here repeats it, so the caller must do so to keep the lobby
    // alive.
    return Call(connection_, wire::LobbyHeartbeat{lobbyId});
}

Task<> LobbyClient::DeleteLobbyAsync(const std::string& lobbyId) {
    return Call(connection_, wire::DeleteLobby{lobbyId});
}

}  // namespace vantor::cloud
