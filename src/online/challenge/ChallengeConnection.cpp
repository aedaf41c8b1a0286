/*
 * Turns events of the peer network into challenge state. OnServerStarted opens a single seat, the
 * approval of a remote player takes it, and a connection lost while the seat is still open resets
 * the challenge. A standing connection is announced once, by a flag kept in ChallengeState that a
 * later disconnect clears. SubscribeToNetworkEvents has to run before any of this can happen.
 */
#include "online/challenge/ChallengeConnection.h"

#include <functional>

#include "engine/scene/GameEvent.h"
#include "online/challenge/ChallengeState.h"
#include "online/relay/NetworkGameProtocol.h"
#include "online/relay/RelayManager.h"

namespace vantor {

using cloud::ClientId;
using cloud::PeerNetwork;

ChallengeConnection::ChallengeConnection(ChallengeState& state)
    : TaskOwner(state.loop()), state_(state), network_(state.relay.Network()) {}

// Each call adds another set of handlers, so a second call would have every event handled twice.
void ChallengeConnection::SubscribeToNetworkEvents() {
    const auto on = [this](auto& signal, auto handler) {
        subscriptions_.push_back(signal.Connect(std::bind_front(handler, this)));
    };
    on(network_.onConnectionApproval, &ChallengeConnection::OnConnectionApproval);
    on(network_.onServerStarted, &ChallengeConnection::OnServerStarted);
    on(network_.onClientConnected, &ChallengeConnection::OnClientConnected);
    on(network_.onClientDisconnected, &ChallengeConnection::OnClientDisconnected);
    subscriptions_.push_back(network_.onConnectionLost.Connect([this](const std::string&) { OnConnectionLost(); }));
}

// Anybody in the lobby can read the join code, so the seat goes only to the player whom the relay names as the one
// this host challenged or accepted, and to nobody once it is taken.
void ChallengeConnection::OnConnectionApproval(const cloud::ConnectionApprovalRequest& request,
                                               cloud::ConnectionApprovalResponse& response) {
    // 0 stands for a payload without a readable version. It becomes nullopt below, so the reason
    // does not name a version 0.
    const int version = NetworkGameProtocol::TryReadConnectionData(request.payload).value_or(0);
    // The host passes through here as well and must not use up the seat. For a remote client the
    // player is checked before the seat, so a stranger who is turned away leaves it free for the
    // opponent.
    const bool isRemote = request.clientId != PeerNetwork::kHostClientId;
    const std::string& opponentId = state_._networkOpponentStatus.sourceId;
    if (version != NetworkGameProtocol::CurrentVersion) {
        const auto named = version != 0 ? std::optional(std::to_string(version)) : std::nullopt;
        response = {.reason = NetworkGameProtocol::DescribeMismatch(named)};
    } else if (isRemote && (opponentId.empty() || request.playerId != opponentId)) {
        response = {.reason = "The game is for another player."};
        state_.online.log().Warning("[Net] Client {} is player {}, not the opponent {}.", request.clientId,
                                    request.playerId, opponentId);
    } else if (isRemote && !std::exchange(seatIsFree_, false)) {
        response = {.reason = "The game already has two players."};
    } else {
        response = {.approved = true, .createPlayerObject = true};
        return state_.online.log().Info("[Net] Approval for client {}: approved=True", request.clientId);
    }
    state_.online.log().Warning("[Net] Approval rejected for client {}: {}", request.clientId, response.reason);
}

void ChallengeConnection::OnServerStarted() {
    seatIsFree_ = true;
    state_.online.log().Info("[Net] Server started (host side).");
}

void ChallengeConnection::OnClientConnected(ClientId clientId) {
    const Log& log = state_.online.log();
    if (network_.IsServer()) {
        const std::size_t count = network_.ConnectedClientIds().size();
        log.Info("[Net] Client {} connected. connectedClients={}", clientId, count);
        // The host counts itself: 1 is the host alone, 2 means that the opponent is there too.
        if (count >= 2) RaiseNetworkConnectionEstablishedOnce();
    } else {
        log.Info("[Net] Client {} finished connecting to the host.", clientId);
        RaiseNetworkConnectionEstablishedOnce();
    }
}

void ChallengeConnection::RaiseNetworkConnectionEstablishedOnce() {
    // The flag is set before the event is raised, so a handler that leads back here does not
    // announce the connection again.
    if (std::exchange(state_._networkConnectionEstablishedRaised, true)) return;
    const bool knowsOpponent = !state_._networkOpponentStatus.sourceId.empty();
    state_.online.channels.NetworkConnectionEstablished.Raise(
        &state_.manager, knowsOpponent ? state_._networkOpponentStatus : state_.myChallangeStatus);
    state_.online.log().Info("🥷 NetworkConnectionEstablished");
}

// The layer reports only what matters here: a remote client to the host, and its own end to a client.
void ChallengeConnection::OnClientDisconnected(ClientId clientId) {
    state_.online.log().Info("❌ Client {} disconnected.", clientId);
    if (!state_.online.ports.game.IsNetworkExitInProgress()) HandleNetworkPeerDisconnectedAsync();
}

Task<> ChallengeConnection::HandleNetworkPeerDisconnectedAsync() {
    // Cleared here because the reset returns early outside a lobby, and leaves the flag alone when
    // its writes fail.
    state_._networkConnectionEstablishedRaised = false;
    co_await state_.ResetMyChallangeStatus();
    co_await state_.online.ports.game.HandleRemoteNetworkGameEndedAsync("Opponent left the network game.");
}

// A host whose client never came has no disconnect to hear of. The layer has stopped already.
void ChallengeConnection::OnConnectionLost() {
    const bool wasHost = network_.LocalClientId() == PeerNetwork::kHostClientId;
    // A seat already taken means that an opponent was approved, and the ending is then left to
    // OnClientDisconnected. The exchange closes the seat, so a second report of the loss does
    // nothing.
    if (!wasHost || !std::exchange(seatIsFree_, false)) return;
    state_.online.log().Info("[Net] The allocation ended before the opponent came.");
    state_.ResetMyChallangeStatus();
}

}  // namespace vantor
