// The lobby service. A player is in one lobby at a time: creating or joining one leaves the other. A lobby ends when
// its owner leaves it or stops sending heartbeats. LobbySubscription.h has the change notifications.
#pragma once

#include <string>
#include <vector>

#include "base/Task.h"
#include "wire/messages/Lobbies.h"

namespace vantor::cloud {

class ServiceConnection;

class LobbyClient {
public:
    explicit LobbyClient(ServiceConnection& connection) : connection_(connection) {}

    Task<wire::Lobby> CreateLobbyAsync(const wire::CreateLobby& request);
    // Conflict when the lobby is full; the player then stays where they were.
    Task<wire::Lobby> JoinLobbyByIdAsync(const std::string& lobbyId, const wire::LobbyData& playerData);
    Task<wire::Lobby> GetLobbyAsync(const std::string& lobbyId);
    // Those with a free slot first, and the older before the newer.
    Task<std::vector<wire::Lobby>> QueryLobbiesAsync(int count = wire::kMaxLobbiesPerQuery, int skip = 0);

    // A player's own data only.
    Task<wire::Lobby> UpdatePlayerAsync(const std::string& lobbyId, const std::string& playerId,
                                        const wire::LobbyDataUpdate& data);
    // The player themselves, or anybody if the caller is the owner.
    Task<> RemovePlayerAsync(const std::string& lobbyId, const std::string& playerId);

    // For the owner.
    Task<wire::Lobby> UpdateLobbyAsync(const wire::UpdateLobby& request);
    Task<> SendHeartbeatPingAsync(const std::string& lobbyId);
    Task<> DeleteLobbyAsync(const std::string& lobbyId);

private:
    ServiceConnection& connection_;
};

}  // namespace vantor::cloud
