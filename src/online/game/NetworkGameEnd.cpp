// The end of a network game: the completion on both peers, a lost or silent peer, a protocol fault, and the reset
// that makes the player available again.
#include "base/Runtime.h"
#include "cloud/peer/PeerNetwork.h"
#include "match/GameController.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/game/NetworkGame.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"
#include "rules/GameModel.h"

namespace vantor {

Task<> NetworkGame::CompleteNetworkGameNormallyAsync(std::string reason) {
    resultBooked_ = true;
    if (!completion_) completion_ = CompleteAsync(std::move(reason));
    co_await *completion_;
}

void NetworkGame::OnHostCompletedGame(std::string reason) {
    if (!network_.IsServer() && !completion_) completion_ = CompleteAsync(std::move(reason));
}

Task<> NetworkGame::CompleteAsync(std::string reason) {
    if (completed_ || _networkExitInProgress) co_return;
    completed_ = true;
    _networkExitInProgress = true;
    const ScopeGuard done = Finally([this] { _networkExitInProgress = false; });
    log().Info("[NetworkGame] {}", reason);
    if (network_.IsServer() && !peerLostReason_) NotifyNetworkGameCompletedClientRpc(reason);
    // The host's notice follows its last move, so a loop that still waits for the peer has lost step with it.
    if (controller_.IsMatchRunning() && (controller_.AwaitedMove() || !barriers_.ReadyForPlay())) EndBeforeLastMove();
    // Any other loop is finishing its last trick. The reset publishes the player's rating for the next opponent, so
    // it waits until the loop has booked this game's.
    while (controller_.IsMatchRunning() && !resultBooked_) co_await loop().NextFrame();
    co_await ResetChallengeAndRelayAfterCompletedNetworkGameAsync();
}

// The completion, which began with the host's notice, resets the challenge and leaves the relay; the player is taken
// back to the menu here, as after any other early end.
void NetworkGame::EndBeforeLastMove() {
    log().Warning("[NetworkGame] The host broke the protocol: it ended the game before this player's last move.");
    controller_.AbortCurrentGameLocally("The game has ended on the host before this peer had its last move.");
    ResetNetworkGameRuntimeState();
    Announce(kProtocolFault);
}

Task<> NetworkGame::ResetChallengeAndRelayAfterCompletedNetworkGameAsync() {
    CompletePendingNetworkBroadcasts();
    ResetNetworkGameRuntimeState();
    co_await online_.challenge.ResetMyChallangeStatus();
    co_await online_.relay.LeaveRelaySessionAsync(false);
}

Task<> NetworkGame::HandleRemoteNetworkGameEndedAsync(std::string reason) {
    if (_networkExitInProgress || completed_ || !IsNetworkGameActive() || peerLostReason_) co_return;
    // The layer reports the end of this player's own connection as the loss of the peer too.
    peerLostReason_ = network_.LostOwnConnection() ? kConnectionLost : reason;
    log().Info("[NetworkGame] The other peer is gone: {}", reason);
    // The loop goes on while it has all it needs: the last move may have arrived.
    const bool needsPeerNow = !controller_.IsMatchRunning() || controller_.AwaitedMove() || !barriers_.ReadyForPlay();
    if (needsPeerNow) co_await EndForLostPeer();
}

// Only what the wait waits for counts: a move that the loop took. Anything else the peer sends meanwhile leaves the
// watch as it is.
void NetworkGame::WatchPeer() {
    peerWatch_ = loop().After(kPeerPatienceSeconds, [this, generation = generation_, heard = movesHeard_] {
        const std::optional<DueMove> due = controller_.AwaitedMove();
        if (generation != generation_ || !due || due->isPlayerTurn) return;
        // A wait that began since is watched in its own right.
        if (heard != movesHeard_) return WatchPeer();
        GiveUpOnPeer("a move");
    });
}

// The other peer is still connected, but no longer plays.
void NetworkGame::GiveUpOnPeer(const char* waitingFor) {
    log().Warning("[NetworkGame] Gave up waiting for {} after {} s.", waitingFor, kPeerPatienceSeconds);
    EndForUnfitPeer(kOpponentSilent);
}

void NetworkGame::EndForProtocolFault(const std::string& what) {
    log().Warning("[NetworkGame] The host broke the protocol: {}.", what);
    EndForUnfitPeer(kProtocolFault);
}

// No disconnect notice comes when this peer is the one to leave, so it also makes the player available again.
Task<> NetworkGame::EndForUnfitPeer(std::string reason) {
    if (_networkExitInProgress || completed_) co_return;
    if (!peerLostReason_) peerLostReason_ = reason;
    co_await EndForLostPeer();
    co_await online_.challenge.ResetMyChallangeStatus();
}

const char* NetworkGame::LostPeerReason() const {
    return network_.LostOwnConnection() ? kConnectionLost : kOpponentLeft;
}

bool NetworkGame::StopsForLostPeer() {
    if (!controller_.IsMatchRunning()) return false;
    // Its notice may be on its way still, or may have come before the match began.
    const bool peerIsThere =
        network_.IsListening() && (!network_.IsServer() || network_.ConnectedClientIds().size() > 1);
    if (!peerIsThere && !completed_ && !peerLostReason_) peerLostReason_ = LostPeerReason();
    if (peerLostReason_) {
        EndForLostPeer();
    } else if (completed_) {
        EndBeforeLastMove();
    } else {
        return false;
    }
    return true;
}

Task<> NetworkGame::EndForLostPeer() {
    if (_networkExitInProgress || completed_) co_return;
    const std::string reason = peerLostReason_.value_or(LostPeerReason());
    _networkExitInProgress = true;
    const ScopeGuard done = Finally([this] { _networkExitInProgress = false; });
    controller_.AbortCurrentGameLocally(reason);
    ResetNetworkGameRuntimeState();
    Announce(reason);
    co_await online_.relay.LeaveRelaySessionAsync(false);
}

Task<> NetworkGame::LeaveNetworkGameAfterLocalAbortAsync() {
    _networkExitInProgress = true;
    const ScopeGuard done = Finally([this] { _networkExitInProgress = false; });
    ResetNetworkGameRuntimeState();
    Announce(kLeftNetworkGame);
    co_await online_.lobby.LeaveCurrentLobbyAsync(true);
}

void NetworkGame::AbortNetworkGameFromLobbyExit() {
    if (!IsNetworkGameActive()) return;
    controller_.AbortCurrentGameLocally("Lobby exit");
    ResetNetworkGameRuntimeState();
    Announce(kLeftNetworkGame);
}

void NetworkGame::OnMatchAborted() {
    ForgetTheMatchsMoves();
    barriers_.CancelAll();
}

void NetworkGame::ResetNetworkGameRuntimeState() {
    GameModel& gm = Model();
    gm.isNetworkGame = false;
    gm.ShufflingSeed = 0;
    _localNetworkPlayRequestPending = _serverNetworkPlayPending = false;
    _serverNetworkPlayPendingSeat = -1;
    barriers_.Reset();
}

void NetworkGame::Announce(const std::string& reason) {
    updateMessageBox_.Raise(&controller_, reason);
    controller_.NetworkGameEnded.Emit(reason);
}

}  // namespace vantor
