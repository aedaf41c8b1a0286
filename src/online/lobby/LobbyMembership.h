// Which lobby the player is in, with the two duties of its owner: the heartbeat and the lobby's status.
#pragma once

#include <optional>
#include <string>

#include "base/Task.h"
#include "online/LobbyKeys.h"
#include "wire/Lobby.h"

namespace vantor {

struct OnlineContext;

class LobbyMembership final : public TaskOwner {
public:
    static constexpr double kHeartbeatSeconds = 15;

    explicit LobbyMembership(const OnlineContext& online);

    bool IsIn(const std::string& lobbyId) const { return CurrentLobby && CurrentLobby->id == lobbyId; }
    bool itsMyLobby() const { return !myLobbyID.empty() && IsIn(myLobbyID); }
    std::string GetSafeLobbyName() const { return CurrentLobby ? CurrentLobby->name : "No Lobby Joined"; }

    void StartOrRestartHeartbeat();
    void StopHeartbeat() { heartbeatCo.Stop(); }

    // Both give true when they have written a status, which only the owner does.
    Task<bool> SetLobbyStatus(LobbyStatusValues status);
    Task<bool> EvaluateAndUpdateLobbyStatusAsync();

    std::optional<wire::Lobby> CurrentLobby;
    // Of the lobby that this player created.
    std::string myLobbyID;
    // From the moment the player begins to leave `CurrentLobby`, which may stay set for a while after that.
    bool isLeaving = false;

private:
    Task<> Heartbeat(std::string lobbyId);
    Task<> SendHeartbeatPingSafeAsync(std::string lobbyId);

    const OnlineContext& online_;
    Task<> heartbeatCo;
};

}  // namespace vantor
