/*
 * Runs a relay session around one PeerNetwork. Hosting requests an allocation and its join code,
 * configures the network and then starts it; joining exchanges a join code for an allocation and
 * goes the same way. Each relay request passes through InTime, whose timeout exception ends in the
 * same handler as a failed request, so callers get an empty optional or false. Leaving stops the
 * network and can also delete the relay keys from the player's lobby data.
 */
#include "online/relay/RelayManager.h"

#include <algorithm>

#include "base/Text.h"
#include "cloud/Services.h"
#include "online/OnlineContext.h"
#include "online/relay/NetworkGameProtocol.h"
#include "online/relay/NetworkPlayerState.h"

namespace vantor {

RelayManager::RelayManager(SceneObject& object, const OnlineContext& online)
    : Component(object), online_(online), network_(loop(), online.services.relay) {
    // The player objects refer to this manager's network and to the shared profile, so both must
    // outlive them.
    network_.createPlayerObject = [this](cloud::ClientId owner) {
        return std::make_unique<NetworkPlayerState>(network_, owner, online_.profile);
    };
}

Task<std::optional<std::string>> RelayManager::StartRelayHostAsync(int maxConnections, bool useWebSockets,
                                                                   std::string opponentId) {
    cloud::RelayClient& relay = online_.services.relay;
    try {
        // The host is counted in maxConnections but not in the request: 4 asks for 3 places, and 1
        // or 0 still asks for 1.
        const std::string allocationId =
            co_await InTime(relay.CreateAllocationAsync(std::max(1, maxConnections - 1), opponentId), "The allocation");
        // The code is fetched before the network starts, so a failure here leaves no host running
        // that nobody could join.
        const std::string joinCode = co_await InTime(relay.GetJoinCodeAsync(allocationId), "The join code");
        Configure(allocationId, useWebSockets);
        if (network_.StartHost()) {
            log().Info("[Relay] Host started. joinCode={}, connectionType={}", joinCode,
                       network_.relayServerData.connectionType);
            co_return joinCode;
        }
        log().Error("[Relay] The networking layer refused to start as host.");
    } catch (const std::exception& error) {
        log().Error("[Relay] Failed to start the host: {}", error.what());
    }
    co_return std::nullopt;
}

Task<bool> RelayManager::JoinRelayClientAsync(std::string joinCode, bool useWebSockets) {
    if (IsBlank(joinCode)) {
        log().Error("[Relay] Cannot join without a join code.");
        co_return false;
    }
    // A session still listening is stopped first, whether it ran as host or client.
    if (network_.IsListening()) {
        log().Warning("[Relay] Shutting down a stale connection before joining.");
        network_.Shutdown();
    }
    try {
        // Configure runs only after the join has succeeded, so a failed join leaves the previous
        // relay settings in place.
        Configure(co_await InTime(online_.services.relay.JoinAllocationAsync(joinCode), "The join"), useWebSockets);
        if (network_.StartClient()) {
            log().Info("[Relay] Client started. connectionType={}", network_.relayServerData.connectionType);
            co_return true;
        }
        log().Error("[Relay] The networking layer refused to start as client.");
    } catch (const std::exception& error) {
        log().Error("[Relay] Failed to join: {}", error.what());
    }
    co_return false;
}

Task<> RelayManager::LeaveRelaySessionAsync(bool clearLobbyMetadata) {
    if (network_.IsListening()) log().Info("[Relay] Shutting down the {}.", network_.IsServer() ? "host" : "client");
    network_.Shutdown();
    // This method is no coroutine: the shutdown above happens during the call itself, and the
    // returned task covers only the clearing of the lobby keys, or nothing.
    return clearLobbyMetadata ? ClearMyRelayMetadataInLobbyAsync() : Task<>();
}

Task<> RelayManager::ClearMyRelayMetadataInLobbyAsync() {
    const std::string lobbyId = currentLobbyId();
    if (lobbyId.empty()) co_return;
    // An empty optional as the value marks its key for deletion.
    const wire::LobbyDataUpdate deletions{{KEY_RELAYCODE, std::nullopt}, {KEY_RELAYWS, std::nullopt}};
    try {
        co_await online_.services.lobbies.UpdatePlayerAsync(lobbyId, online_.PlayerId(), deletions);
        log().Info("[Relay] Cleared the relay keys in the lobby.");
    } catch (const wire::ServiceError& error) {
        // A service error is only logged, so it does not make leaving fail.
        log().Warning("[Relay] Failed to clear the relay keys in the lobby: {}", error.what());
    }
}

Task<std::string> RelayManager::InTime(Task<std::string> step, const char* what) {
    // FirstOf gives the position of the task that finished first: 0 is the step, 1 the timer. Each
    // step has its own 8 seconds, so hosting, with two steps, can wait about 16 in all.
    if (co_await FirstOf(step, loop().DelayRealtime(kStepTimeoutSeconds)) != 0) {
        throw std::runtime_error(std::string(what) + " timed out.");
    }
    co_return step.Result();
}

void RelayManager::Configure(std::string allocationId, bool useWebSockets) {
    // This must precede StartHost or StartClient, since it sets the allocation, the transport and
    // the version payload that the connection uses.
    network_.relayServerData = {std::move(allocationId), useWebSockets ? "wss" : "dtls"};
    network_.connectionData = NetworkGameProtocol::CreateConnectionData();
    network_.connectionApproval = true;
}

}  // namespace vantor
