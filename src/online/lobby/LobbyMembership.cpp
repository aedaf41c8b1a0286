/*
 * Keeps the player's own lobby alive with a periodic ping and writes its open or full status to
 * the service, both only while itsMyLobby() holds.
 */
#include "online/lobby/LobbyMembership.h"

#include "cloud/Services.h"
#include "online/OnlineContext.h"

namespace vantor {

LobbyMembership::LobbyMembership(const OnlineContext& online) : TaskOwner(online.loop()), online_(online) {}

void LobbyMembership::StartOrRestartHeartbeat() {
    // Stopped first, so that two loops never ping side by side; outside an own lobby nothing
    // starts again.
    StopHeartbeat();
    if (itsMyLobby()) heartbeatCo = Heartbeat(myLobbyID);
}

Task<> LobbyMembership::Heartbeat(std::string lobbyId) {
    while (itsMyLobby()) {
        // Not awaited, so a slow ping does not delay the next, and its failure has to be caught
        // inside the call.
        SendHeartbeatPingSafeAsync(lobbyId);
        co_await loop().DelayRealtime(kHeartbeatSeconds);
    }
}

Task<> LobbyMembership::SendHeartbeatPingSafeAsync(std::string lobbyId) {
    try {
        co_await online_.services.lobbies.SendHeartbeatPingAsync(lobbyId);
    } catch (const std::exception& error) {
        online_.log().Warning("[Lobby] The heartbeat of lobby {} failed: {}", lobbyId, error.what());
    }
}

Task<bool> LobbyMembership::SetLobbyStatus(LobbyStatusValues status) {
    if (!itsMyLobby()) co_return false;
    const wire::UpdateLobby update{myLobbyID, {{KeyLobbyStatus, ToString(status)}}};
    try {
        // The reply is only logged; CurrentLobby is not changed here.
        const wire::Lobby lobby = co_await online_.services.lobbies.UpdateLobbyAsync(update);
        online_.log().Info("[Lobby] Lobby status set to {} ({}/{}).", ToString(status), lobby.players.size(),
                           lobby.maxPlayers);
        co_return true;
    } catch (const wire::ServiceError& error) {
        online_.log().Error("[Lobby] Failed to update the lobby status: {}", error.what());
        co_return false;
    }
}

Task<bool> LobbyMembership::EvaluateAndUpdateLobbyStatusAsync() {
    // Past this check CurrentLobby is set, so the dereferences below are valid.
    if (!itsMyLobby()) return TaskFromResult(false);
    const auto status = CurrentLobby->AvailableSlots() > 0 ? LobbyStatusValues::open : LobbyStatusValues::full;
    // A status that the local copy already shows costs no request.
    return CurrentLobby->Value(KeyLobbyStatus) == ToString(status) ? TaskFromResult(false) : SetLobbyStatus(status);
}

}  // namespace vantor
