// The network half of a match: the remote seat that the game loop plays against, and the remote calls of the object
// "GameController" that carry moves, seeds and barriers between the two peers.
//
// The host (seat 0) is authoritative. A click, or a self-play choice, becomes a request to the host; the host accepts
// it only while its own loop waits for that very move, and then sends the resolved card to both peers, itself
// included. Both loops shuffle with the host's seed and meet at a barrier after every shuffle and every deal.
//
// A peer that goes away ends the game where the loop next needs it: at a move, a seed or a barrier. A game whose last
// move has arrived is therefore still finished and booked, on both peers, once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "cloud/peer/NetworkObject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameEvent.h"
#include "match/IRemoteSeat.h"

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
    Task<> WaitUntilNetworkLayoutReadyForPlayAsync(std::uint64_t generation);

    // Barriers
    void MarkNetworkLayoutReady(int phase, cloud::ClientId clientId, const std::string& phaseName);
    void OnReleaseNetworkLayoutReady(int phase, const std::string& phaseName);
    CompletionSource<bool> GetNetworkLayoutServerWaiter(int phase);
    CompletionSource<bool> GetNetworkLayoutReleaseWaiter(int phase);
    void CompletePendingNetworkLayoutReadiness();

    // The end
    // The client's completion may begin with this, before its own loop has booked the result.
    void OnHostCompletedGame(std::string reason);
    Task<> CompleteAsync(std::string reason);
    Task<> ResetChallengeAndRelayAfterCompletedNetworkGameAsync();
    // The peer is gone and the loop has come to a place where it needs it.
    Task<> EndForLostPeer();
    bool StopsForLostPeer();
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

    // Barriers
    int _networkLayoutReadyPhase = 0;
    bool _networkLayoutReadyForPlay = true;
    std::map<int, std::set<cloud::ClientId>> _networkLayoutReadyClients;
    std::map<int, CompletionSource<bool>> _networkLayoutServerWaiters;
    std::map<int, CompletionSource<bool>> _networkLayoutReleaseWaiters;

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
