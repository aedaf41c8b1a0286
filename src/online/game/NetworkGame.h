// The network half of a match: the remote seat that the game loop plays against, and the remote calls of the object
// "GameController" that carry moves, seeds and barriers between the two peers.
//
// The host (seat 0) is authoritative. A click, or a self-play choice, becomes a request to the host; the host accepts
// it only while its own loop waits for that very move, and then sends the resolved card to both peers, itself
// included. Both loops shuffle with the host's seed and meet at a barrier after every shuffle and every deal.
//
// A peer that goes away ends the game where the loop next needs it: at a move, a seed or a barrier. A game whose last
// move has arrived is therefore still finished and booked, on both peers, once. A peer that stays but stops answering
// is taken for gone after `kPeerPatienceSeconds`.
//
// Neither peer trusts the other further than its part: the host keeps one request of each seat at a time and only the
// barrier phases that lie next to its own, and a guest lets the host move its cards only as the guest asked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/Allowance.h"
#include "base/Signal.h"
#include "cloud/peer/NetworkObject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameEvent.h"
#include "match/IRemoteSeat.h"
#include "online/game/LayoutBarriers.h"

namespace vantor {

class DeckView;
class GameController;
class OnlinePlay;
struct GameModel;

class NetworkGame final : public Component, public IRemoteSeat {
public:
    static constexpr int kValidationAttempts = 90;
    static constexpr auto kOpponentLeft = "Opponent left the network game.";
    static constexpr auto kLeftNetworkGame = "Left network game.";
    static constexpr auto kOpponentSilent = "The opponent stopped answering.";
    static constexpr auto kProtocolFault = "The opponent's game broke the rules of the network game.";
    static constexpr auto kConnectionLost = "Your connection to the network game was lost.";
    // How long a peer waits for the other at a barrier, for a seed, for the other's move or, summed over the requests
    // of one move, for the host's answers. The PvP level has no move clock; ten minutes is far beyond a player's
    // longest thought, a slow phone, an advert or the deal's animations. It is wall-clock time, since the other game
    // may run at another speed.
    static constexpr double kPeerPatienceSeconds = 10 * 60;
    // An honest host refuses a guest's request only while the two are briefly out of step, and takes 90 frames to do
    // so. Each refusal has self-play ask again, a message through the server from the guest's own allowance.
    static constexpr int kRefusalsPerMove = 30;
    // Each rejection is a message through the server, whose allowance for the host a flood of bad requests would
    // spend. An honest peer asks again only after an answer, a few times a second at most.
    static constexpr int kRejectionsPerMinute = 300;

    // Serves `controller` as its remote seat, and answers the online ports for the running game.
    // `updateMessageBox` is the match's info line.
    NetworkGame(SceneObject& object, GameController& controller, DeckView& table, GameEvent& updateMessageBox,
                OnlinePlay& online);

    // Answers `NetworkConnectionEstablished`, whose data names the opponent: starts the game at the PvP level.
    void onNetworkConnectionEstablished(Component* sender, const EventData& data);

    bool IsNetworkGameActive() const;
    bool IsLocalPlayerTurnInNetworkGame() const;
    int LocalSeatIndex() const;
    int SeatOfClient(cloud::ClientId clientId) const;
    // The other peer is gone. The game ends now if the loop is waiting for it, or else where it next would.
    Task<> HandleRemoteNetworkGameEndedAsync(std::string reason);
    // The player leaves the lobby during the game; the lobby leaves the relay afterwards.
    void AbortNetworkGameFromLobbyExit();
    // What this peer holds on the other's behalf: requests, broadcasts and barrier phases. It stays within a few,
    // whatever the other sends.
    std::size_t HeldForPeer() const;

    // --- IRemoteSeat
    bool IsHost() const override;
    void ResetNetworkLayoutReadiness() override;
    void HostSendDeckSeed() override;
    Task<> WaitForNetworkLayoutReadyAsync(std::string phaseName) override;
    void OnMoveDue(DueMove move) override;
    void SubmitClickedCard(A_CardModelBase& card) override;
    void SubmitNetworkSelfPlayCard(A_CardModelBase* card) override;
    void ReleaseNetworkPlayGuards(bool actorIsPlayer) override;
    Task<> CompleteNetworkGameNormallyAsync(std::string reason) override;
    void OnMatchAborted() override;
    bool IsNetworkExitInProgress() const override { return _networkExitInProgress; }
    Task<> LeaveNetworkGameAfterLocalAbortAsync() override;

private:
    struct NetworkCardRequestResult {
        bool IsValid = false;
        A_CardModelBase* Card = nullptr;
        int HandIndex = -1;
    };

    GameModel& Model() const;
    // The seat of the local player, or of the opponent.
    int SeatOf(bool isPlayer) const;

    // Moves
    Task<> SubmitNetworkSelfPlayCardAsync(A_CardModelBase* card);
    void SendPlayRequest(int handCardIndex, int cardId);
    Task<> HandlePlayRequestOnServer(int seat, int handCardIndex, int cardId, cloud::ClientId senderClientId);
    std::string WhyNotAcceptable(int seat, int handCardIndex, int cardId, NetworkCardRequestResult& result) const;
    bool TryResolveNetworkCardRequest(bool isPlayerSeat, int handCardIndex, int cardId, A_CardModelBase*& card,
                                      int& authoritativeHandIndex) const;
    void Reject(int seat, const std::string& reason);
    Task<> BroadcastPlayAndWaitAsync(int seat, int handCardIndex, int cardId);
    void AckSequence(std::uint64_t seq);
    void CompletePendingNetworkBroadcasts();
    A_CardModelBase* ResolveNetworkMoveCard(bool isMyHand, int handCardIndex, int cardId) const;
    void OnResolveChosenCard(int seat, int handCardIndex, int cardId, std::uint64_t seq);
    void OnRejectNetworkPlay(int seat, const std::string& reason);
    Task<> RetrySelfPlay(std::uint64_t generation);
    bool IsAskedFor(const A_CardModelBase* card, int handCardIndex);
    Task<> WaitUntilNetworkLayoutReadyForPlayAsync(std::uint64_t generation);
    // Forgets every request, answer and watch of the match, as it begins or is aborted.
    void ForgetTheMatchsMoves();

    // Barriers
    void MarkNetworkLayoutReady(int phase, cloud::ClientId clientId, const std::string& phaseName);
    void OnReleaseNetworkLayoutReady(int phase, const std::string& phaseName);

    // The end
    // The client's completion may begin with this, before its own loop has booked the result.
    void OnHostCompletedGame(std::string reason);
    Task<> CompleteAsync(std::string reason);
    Task<> ResetChallengeAndRelayAfterCompletedNetworkGameAsync();
    // The peer is gone and the loop has come to a place where it needs it.
    Task<> EndForLostPeer();
    void EndBeforeLastMove();
    bool StopsForLostPeer();
    // The watch of the other's move that is due.
    void WatchPeer();
    // Guest: the watch of its request, for what is left of its patience in this move.
    void WatchAnswer();
    void ForgetTheMovesRequests();
    // Guest: whether `card` is the one a move names, in the slot it names.
    bool IsInItsSlot(const A_CardModelBase* card, bool isMyHand, int handCardIndex, int cardId) const;
    // The reason for a peer that is no longer connected.
    const char* LostPeerReason() const;
    void GiveUpOnPeer(const char* waitingFor);
    void EndForProtocolFault(const std::string& what);
    Task<> EndForUnfitPeer(std::string reason);
    void ResetNetworkGameRuntimeState();
    void Announce(const std::string& reason);

    GameController& controller_;
    GameEvent& updateMessageBox_;
    DeckView& table_;
    OnlinePlay& online_;
    cloud::PeerNetwork& network_;
    cloud::NetworkObject object_;

    const cloud::RemoteCall<int, int> RequestPlayServerRpc;
    const cloud::RemoteCall<int, int, int, std::uint64_t> ResolveChosenCardClientRpc;
    const cloud::RemoteCall<std::uint64_t> AcknowledgeProcessedServerRpc;
    const cloud::RemoteCall<int, std::optional<std::string>> RejectNetworkPlayClientRpc;
    const cloud::RemoteCall<int> ReceiveDeckSeedClientRpc;
    const cloud::RemoteCall<int, std::optional<std::string>> ReportNetworkLayoutReadyServerRpc;
    const cloud::RemoteCall<int, std::optional<std::string>> ReleaseNetworkLayoutReadyClientRpc;
    const cloud::RemoteCall<std::optional<std::string>> NotifyNetworkGameCompletedClientRpc;
    const cloud::RemoteCall<int> ReceiveCardClickedClientRpc;

    // Moves
    std::uint64_t _broadcastSeq = 0;
    std::map<std::uint64_t, CompletionSource<bool>> _pendingBroadcasts;
    std::map<std::uint64_t, int> _acksRemaining;
    bool _localNetworkPlayRequestPending = false;
    bool _serverNetworkPlayPending = false;
    int _serverNetworkPlayPendingSeat = -1;
    // What self-play chose for the move that is due, to try again after a rejection.
    std::optional<int> selfPlayCardId_;
    Task<> selfPlayRetry_;
    // Host: the request of each seat that is being looked at, by number, or 0. An honest peer waits for the answer.
    std::array<std::uint64_t, 2> requestInHand_{};
    std::uint64_t lastRequest_ = 0;
    int requestHandlers_ = 0;
    // Host: the rejections it may still send.
    Allowance rejections_;
    // Guest: the cards it has asked for in the move that is due, -1 for the table.
    std::set<int> askedCardIds_;
    // Guest, in the move that is due: how long it has waited for the host's answers to its earlier requests, when it
    // sent the one that is unanswered, and how many were refused.
    double answerWaitSpent_ = 0;
    std::optional<double> requestSentAt_;
    std::pair<int, int> pendingRequest_{-1, -1};
    int refusals_ = 0;
    Connection answerWatch_;
    // Guest: a move that came before the loop waited for it, and whose side it was for.
    struct EarlyMove {
        bool forPlayer = false;
        A_CardModelBase* card = nullptr;
    };
    std::optional<EarlyMove> earlyMove_;
    // Counts the moves that the loop took from the peer, so that a watch can tell whether the wait it watches is still
    // the same.
    std::uint64_t movesHeard_ = 0;
    Connection peerWatch_;
    std::optional<double> seedAwaitedSince_;

    LayoutBarriers barriers_;

    // The end
    bool _networkExitInProgress = false;
    // Changes whenever a match starts or stops, so that work for an old one ends quietly.
    std::uint64_t generation_ = 0;
    // Of the running match.
    std::optional<std::string> peerLostReason_;
    bool completed_ = false;
    bool resultBooked_ = false;
    // Started by the host's notice or by the loop's own call, whichever comes first.
    std::optional<Task<>> completion_;
};

}  // namespace vantor
