#include "online/game/NetworkGame.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "cloud/peer/PeerNetwork.h"
#include "match/GameController.h"
#include "online/ChallangeStatus.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"
#include "rules/Levels.h"
#include "table/DeckView.h"

namespace vantor {

using cloud::CallPermission;
using cloud::ClientId;
using Text = std::optional<std::string>;

namespace {

std::string Named(const Text& text) {
    return text.value_or("");
}

}  // namespace

NetworkGame::NetworkGame(SceneObject& object, GameController& controller, DeckView& table, GameEvent& updateMessageBox,
                         OnlinePlay& online)
    : Component(object),
      controller_(controller),
      updateMessageBox_(updateMessageBox),
      table_(table),
      online_(online),
      network_(online.relay.Network()),
      object_(network_, "GameController"),
      RequestPlayServerRpc(object_.Register<int, int>(
          3198070186, "RequestPlayServerRpc", CallPermission::AnyPeerToHost,
          [this](ClientId sender, int handCardIndex, int cardId) {
              log().Warning("[NetworkGame] RequestPlayServerRpc handCardIndex={}, cardId={}", handCardIndex, cardId);
              HandlePlayRequestOnServer(SeatOfClient(sender), handCardIndex, cardId, sender);
          })),
      ResolveChosenCardClientRpc(object_.Register<int, int, int, std::uint64_t>(
          1677656120, "ResolveChosenCardClientRpc", CallPermission::HostToAll,
          [this](ClientId, int seat, int handCardIndex, int cardId, std::uint64_t seq) {
              OnResolveChosenCard(seat, handCardIndex, cardId, seq);
          })),
      AcknowledgeProcessedServerRpc(
          object_.Register<std::uint64_t>(4260911053, "AcknowledgeProcessedServerRpc", CallPermission::AnyPeerToHost,
                                          [this](ClientId, std::uint64_t seq) { AckSequence(seq); })),
      RejectNetworkPlayClientRpc(object_.Register<int, Text>(
          1424893026, "RejectNetworkPlayClientRpc", CallPermission::HostToAll,
          [this](ClientId, int seat, const Text& reason) { OnRejectNetworkPlay(seat, Named(reason)); })),
      ReceiveDeckSeedClientRpc(object_.Register<int>(3732513162, "ReceiveDeckSeedClientRpc", CallPermission::HostToAll,
                                                     [this](ClientId, int seed) {
                                                         log().Info("[DeckSync] Received deck seed {}.", seed);
                                                         Model().ShufflingSeed = seed;
                                                         // A seed of 0 is none, and the wait for one goes on.
                                                         if (seed != 0) seedAwaitedSince_.reset();
                                                     })),
      ReportNetworkLayoutReadyServerRpc(
          object_.Register<int, Text>(1737119139, "ReportNetworkLayoutReadyServerRpc", CallPermission::AnyPeerToHost,
                                      [this](ClientId sender, int phase, const Text& phaseName) {
                                          MarkNetworkLayoutReady(phase, sender, Named(phaseName));
                                      })),
      ReleaseNetworkLayoutReadyClientRpc(
          object_.Register<int, Text>(2953391299, "ReleaseNetworkLayoutReadyClientRpc", CallPermission::HostToAll,
                                      [this](ClientId, int phase, const Text& phaseName) {
                                          OnReleaseNetworkLayoutReady(phase, Named(phaseName));
                                      })),
      NotifyNetworkGameCompletedClientRpc(
          object_.Register<Text>(1393951256, "NotifyNetworkGameCompletedClientRpc", CallPermission::HostToAll,
                                 [this](ClientId, const Text& reason) { OnHostCompletedGame(Named(reason)); })),
      ReceiveCardClickedClientRpc(object_.Register<int>(
          2210873715, "ReceiveCardClickedClientRpc", CallPermission::HostToAll, [this](ClientId, int handCardIndex) {
              log().Warning("[NetworkGame] ReceiveCardClickedClientRpc handCardIndex={}", handCardIndex);
              // A click of the host's hand, or of the table, for the host: a guest's own move is not the host's.
              const std::optional<DueMove> due = controller_.AwaitedMove();
              if (!due || due->isPlayerTurn != network_.IsServer()) {
                  const bool forTheGuest = due && !network_.IsServer() && IsNetworkGameActive();
                  if (forTheGuest) EndForProtocolFault("it clicked a card for this player's move");
                  return;
              }
              try {
                  controller_.TryResolveClickedCard(table_.GetHandcardFromIndex(network_.IsServer(), handCardIndex));
              } catch (const std::exception& error) {
                  log().Warning("[NetworkGame] The clicked card is not there: {}", error.what());
              }
          })) {
    controller.ports.remoteSeat = this;
    NetworkGamePort& port = online.context.ports.game;
    port.IsNetworkGameActive = [this] { return IsNetworkGameActive(); };
    port.IsNetworkExitInProgress = [this] { return IsNetworkExitInProgress(); };
    port.AbortNetworkGameFromLobbyExit = [this] { AbortNetworkGameFromLobbyExit(); };
    port.HandleRemoteNetworkGameEndedAsync = [this](std::string reason) {
        return HandleRemoteNetworkGameEndedAsync(std::move(reason));
    };
}

GameModel& NetworkGame::Model() const {
    return controller_.Model();
}

// --- Starting

void NetworkGame::onNetworkConnectionEstablished(Component*, const EventData& data) {
    const auto* opponent = std::any_cast<ChallangeStatus>(&data);
    if (!opponent) return log().Warning("[NetworkGame] The connection event does not name the opponent.");
    GameModel& gm = Model();
    controller_.OnSetLevel(kLevelPvP);
    if (const auto elo = ParseInt(opponent->sourceElo)) {
        gm.Opponent.ELO = *elo;
    } else {
        log().Warning("[NetworkGame] The opponent's Elo is not a number: {}", opponent->sourceElo);
    }
    if (const auto level = ParseInt(opponent->sourceLevel)) {
        gm.Opponent.PlayerLevel = *level;
    } else {
        log().Warning("[NetworkGame] The opponent's level is not a number: {}", opponent->sourceLevel);
    }
    gm.Opponent.PlayerName = opponent->sourcePlayerName;
    gm.isNetworkGame = true;
    log().Info("[NetworkGame] Starting a network game against {} as {}.", opponent->sourcePlayerName,
               IsHost() ? "host" : "client");
    controller_.startGameLoop();
}

bool NetworkGame::IsNetworkGameActive() const {
    return Model().isNetworkGame;
}

bool NetworkGame::IsLocalPlayerTurnInNetworkGame() const {
    return IsNetworkGameActive() && network_.IsListening() && Model().Player.isMyTurn;
}

int NetworkGame::LocalSeatIndex() const {
    return network_.IsServer() ? 0 : 1;
}

int NetworkGame::SeatOf(bool isPlayer) const {
    return isPlayer ? LocalSeatIndex() : 1 - LocalSeatIndex();
}

int NetworkGame::SeatOfClient(ClientId clientId) const {
    return clientId == network_.LocalClientId() ? 0 : 1;
}

bool NetworkGame::IsHost() const {
    return network_.IsServer();
}

void NetworkGame::ResetNetworkLayoutReadiness() {
    // A match begins.
    ++generation_;
    peerLostReason_.reset();
    completed_ = resultBooked_ = false;
    completion_.reset();
    _localNetworkPlayRequestPending = _serverNetworkPlayPending = false;
    _serverNetworkPlayPendingSeat = -1;
    selfPlayCardId_.reset();
    requestInHand_ = {};
    askedCardIds_.clear();
    earlyMove_.reset();
    peerWatch_ = {};
    seedAwaitedSince_.reset();
    CompletePendingNetworkBroadcasts();
    barriers_.Reset();
}

std::size_t NetworkGame::HeldForPeer() const {
    return static_cast<std::size_t>(requestHandlers_) + _pendingBroadcasts.size() + _acksRemaining.size() +
           barriers_.Held();
}

// --- Seeds

void NetworkGame::HostSendDeckSeed() {
    if (StopsForLostPeer()) return;
    if (!network_.IsServer()) {
        const double now = loop().clock().Now();
        if (Model().ShufflingSeed != 0) {
            seedAwaitedSince_.reset();
        } else if (!seedAwaitedSince_) {
            seedAwaitedSince_ = now;
        } else if (now - *seedAwaitedSince_ > kPeerPatienceSeconds) {
            return GiveUpOnPeer("the deck seed");
        }
        return log().Info("[DeckSync] Not the host; waiting for the host's deck seed.");
    }
    int seed = 0;
    while (seed == 0) seed = static_cast<int>(static_cast<std::uint32_t>(runtime().random.Next()));
    log().Info("[DeckSync] Sending deck seed {}.", seed);
    ReceiveDeckSeedClientRpc(seed);
}

// --- Barriers

Task<> NetworkGame::WaitForNetworkLayoutReadyAsync(std::string phaseName) {
    if (StopsForLostPeer()) co_return;
    if (!network_.IsListening()) {
        barriers_.Skip();
        co_return;
    }
    Task<bool> released = barriers_.Begin();
    const int phase = barriers_.Phase();
    log().Info("[NetworkGame] Waiting at barrier {} ({}). host={}", phase, phaseName, BoolText(IsHost()));
    if (network_.IsServer()) {
        MarkNetworkLayoutReady(phase, network_.LocalClientId(), phaseName);
    } else {
        ReportNetworkLayoutReadyServerRpc(phase, phaseName);
    }
    peerWatch_ = loop().After(kPeerPatienceSeconds, [this, generation = generation_, phase] {
        if (generation == generation_ && phase == barriers_.Phase() && !barriers_.ReadyForPlay()) {
            GiveUpOnPeer("a barrier");
        }
    });
    const bool passed = co_await released;
    peerWatch_ = {};
    // What is left of this phase and the ones before, such as a late report, can change nothing.
    barriers_.Passed(phase);
    log().Info("[NetworkGame] Barrier {} ({}) {}.", phase, phaseName, passed ? "released" : "cancelled");
}

void NetworkGame::MarkNetworkLayoutReady(int phase, ClientId clientId, const std::string& phaseName) {
    if (!network_.IsServer()) return;
    if (!barriers_.Report(phase, clientId)) {
        return log().Warning("[NetworkGame] Ignoring a report of barrier {} from client {}.", phase, clientId);
    }
    const std::size_t connected = network_.ConnectedClientIds().size();
    log().Info("[NetworkGame] Barrier {} ({}): client {} is ready, {} of {}.", phase, phaseName, clientId,
               barriers_.ReportedBy(phase), connected);
    if (barriers_.ReleaseIfComplete(phase, connected)) ReleaseNetworkLayoutReadyClientRpc(phase, phaseName);
}

void NetworkGame::OnReleaseNetworkLayoutReady(int phase, const std::string& phaseName) {
    if (!barriers_.Release(phase)) {
        return log().Warning("[NetworkGame] Ignoring a release of barrier {} at barrier {}.", phase, barriers_.Phase());
    }
    log().Info("[NetworkGame] Released barrier {} ({}).", phase, phaseName);
}

Task<> NetworkGame::WaitUntilNetworkLayoutReadyForPlayAsync(std::uint64_t generation) {
    while (!barriers_.ReadyForPlay() && generation == generation_) co_await loop().NextFrame();
}

// --- Moves

void NetworkGame::OnMoveDue(DueMove move) {
    if (const std::optional<EarlyMove> early = std::exchange(earlyMove_, std::nullopt)) {
        if (early->forPlayer != move.isPlayerTurn) {
            return EndForProtocolFault(fmt::format("it moved for seat {} while the move of seat {} was due",
                                                   SeatOf(early->forPlayer), SeatOf(move.isPlayerTurn)));
        }
        log().Info("[NetworkGame] Consuming pending authoritative card in {}. card={}",
                   move.isPlayerTurn ? "WaitForCardClick" : "WaitForNetworkCardClick", early->card->Name());
        controller_.TryResolveClickedCard(early->card);
        if (!controller_.AwaitedMove()) {
            ++movesHeard_;
            return;
        }
    }
    if (!StopsForLostPeer() && !move.isPlayerTurn) WatchPeer();
}

void NetworkGame::SubmitClickedCard(A_CardModelBase& card) {
    A_CardModelBase* held = nullptr;
    int handCardIndex = -1;
    const bool isInHand = !card.IsInTrick() && table_.TryGetHandcardById(true, card.Id(), held, handCardIndex);
    const std::optional<DueMove> due = controller_.AwaitedMove();
    if (!IsLocalPlayerTurnInNetworkGame()) {
        log().Warning("[NetworkGame] Ignoring local click because it is not this client's turn.");
    } else if (!due || !due->isPlayerTurn) {
        log().Warning("[NetworkGame] Ignoring local click because no network card wait is active.");
    } else if (_localNetworkPlayRequestPending) {
        log().Warning("[NetworkGame] Ignoring local click because a network play request is already pending.");
    } else if (!card.IsInTrick() && (!isInHand || held != &card)) {
        log().Warning("[NetworkGame] Click ignored: the card is not in the player's hand. card={}", card.Name());
    } else {
        selfPlayCardId_.reset();
        SendPlayRequest(handCardIndex, handCardIndex < 0 ? -1 : card.Id());
    }
}

void NetworkGame::SubmitNetworkSelfPlayCard(A_CardModelBase* card) {
    SubmitNetworkSelfPlayCardAsync(card);
}

Task<> NetworkGame::SubmitNetworkSelfPlayCardAsync(A_CardModelBase* card) {
    const std::uint64_t generation = generation_;
    const int handCardIndex = card ? table_.GetHandcardIndex(true, *card) : -1;
    const int cardId = card ? card->Id() : -1;
    co_await WaitUntilNetworkLayoutReadyForPlayAsync(generation);
    if (generation != generation_) co_return;
    if (!IsLocalPlayerTurnInNetworkGame()) co_return log().Warning("[NetworkGame] Self-play: not the player's turn.");
    if (_localNetworkPlayRequestPending) co_return log().Warning("[NetworkGame] Self-play: a request is pending.");
    log().Info("[NetworkGame] Self-play submits seat={}, index={}, cardId={}, card={}", LocalSeatIndex(), handCardIndex,
               cardId, card ? card->Name() : "table/trick");
    selfPlayCardId_ = cardId;
    SendPlayRequest(handCardIndex, cardId);
}

void NetworkGame::SendPlayRequest(int handCardIndex, int cardId) {
    _localNetworkPlayRequestPending = true;
    if (network_.IsServer()) {
        HandlePlayRequestOnServer(LocalSeatIndex(), handCardIndex, cardId, network_.LocalClientId());
    } else {
        askedCardIds_.insert(handCardIndex < 0 ? -1 : cardId);
        RequestPlayServerRpc(handCardIndex, cardId);
        WatchPeer();
    }
}

// A request is accepted only while the host's own loop waits for that seat's move, so that a click in the wrong place
// or a request left over from a trick that has ended can never be played. The host may be a little behind the
// requester, so it looks again for a few frames; a barrier in between makes the request stale.
//
// A seat has one request in hand at a time. Its peer waits for the answer, so a second one meanwhile is refused at
// once, lest a barrier gather a flood of them.
Task<> NetworkGame::HandlePlayRequestOnServer(int seat, int handCardIndex, int cardId, ClientId senderClientId) {
    if (!network_.IsServer()) co_return log().Warning("[NetworkGame] A play request reached a peer that is not host.");
    if (seat != 0 && seat != 1) co_return Reject(seat, "Invalid seat.");
    if (requestInHand_[seat] != 0) co_return Reject(seat, "An earlier request of this seat is still unanswered.");
    const std::uint64_t request = requestInHand_[seat] = ++lastRequest_;
    const auto answered = [this, seat, request] {
        if (requestInHand_[seat] == request) requestInHand_[seat] = 0;
    };
    ++requestHandlers_;
    const ScopeGuard done = Finally([this, answered] {
        answered();
        --requestHandlers_;
    });

    const std::uint64_t generation = generation_;
    const bool duringBarrier = !barriers_.ReadyForPlay();
    co_await WaitUntilNetworkLayoutReadyForPlayAsync(generation);
    if (generation != generation_ || !controller_.IsMatchRunning()) co_return;
    if (SeatOfClient(senderClientId) != seat) co_return Reject(seat, "Sender does not own requested seat.");
    if (duringBarrier) co_return Reject(seat, "Not this seat's turn.");

    const int phase = barriers_.Phase();
    NetworkCardRequestResult result;
    std::string reason = WhyNotAcceptable(seat, handCardIndex, cardId, result);
    for (int attempt = 1; !reason.empty() && attempt < kValidationAttempts; ++attempt) {
        co_await loop().NextFrame();
        if (generation != generation_) co_return;
        if (phase != barriers_.Phase()) break;
        reason = WhyNotAcceptable(seat, handCardIndex, cardId, result);
    }
    if (!reason.empty()) co_return Reject(seat, reason);

    if (result.HandIndex >= 0 && controller_.IsBadMove(result.Card, seat == 0)) {
        log().Warning("[NetworkGame] The host detected a bad move before the broadcast. seat={}, card={}", seat,
                      result.Card->Name());
    }
    _serverNetworkPlayPending = true;
    _serverNetworkPlayPendingSeat = seat;
    answered();
    co_await BroadcastPlayAndWaitAsync(seat, result.HandIndex, cardId);
}

std::string NetworkGame::WhyNotAcceptable(int seat, int handCardIndex, int cardId,
                                          NetworkCardRequestResult& result) const {
    const GameModel& gm = Model();
    const bool isPlayerSeat = seat == 0;
    const std::optional<DueMove> due = controller_.AwaitedMove();
    if (_serverNetworkPlayPending) {
        return fmt::format("Another network play is still pending. pendingSeat={}", _serverNetworkPlayPendingSeat);
    }
    if (!gm.Side(isPlayerSeat).isMyTurn || !due || due->isPlayerTurn != isPlayerSeat) return "Not this seat's turn.";
    result = {};
    result.IsValid = TryResolveNetworkCardRequest(isPlayerSeat, handCardIndex, cardId, result.Card, result.HandIndex);
    if (!result.IsValid || (result.HandIndex < 0 && !due->mayEndTrick)) {
        return fmt::format("Invalid card request. index={}, cardId={}", handCardIndex, cardId);
    }
    return "";
}

bool NetworkGame::TryResolveNetworkCardRequest(bool isPlayerSeat, int handCardIndex, int cardId, A_CardModelBase*& card,
                                               int& authoritativeHandIndex) const {
    card = nullptr;
    authoritativeHandIndex = -1;
    if (handCardIndex < 0) {
        const CardObjects table = table_.GetTableCardsSnapshot();
        if (table.empty()) return false;
        card = table.front();
        return card != nullptr;
    }
    int index = -1;
    if (cardId >= 0 && table_.TryGetHandcardById(isPlayerSeat, cardId, card, index)) {
        authoritativeHandIndex = index;
        return true;
    }
    try {
        card = table_.GetHandcardFromIndex(isPlayerSeat, handCardIndex);
        authoritativeHandIndex = handCardIndex;
        return card != nullptr;
    } catch (const std::exception& error) {
        log().Warning("[NetworkGame] Card lookup failed. isPlayerSeat={}, index={}, cardId={}: {}",
                      BoolText(isPlayerSeat), handCardIndex, cardId, error.what());
        authoritativeHandIndex = -1;
        card = nullptr;
        return false;
    }
}

// Beyond what an honest peer could ask, a bad request goes unanswered: the host's own messages to the server are
// bounded, and a peer that floods it must not spend them.
void NetworkGame::Reject(int seat, const std::string& reason) {
    if (!rejections_.Take(loop().clock().Now(), kRejectionsPerMinute)) {
        return log().Warning("[NetworkGame] Leaving a move of seat {} unanswered, one of too many bad ones: {}", seat,
                             reason);
    }
    log().Warning("[NetworkGame] Rejecting a move of seat {}: {}", seat, reason);
    RejectNetworkPlayClientRpc(seat, reason);
}

void NetworkGame::OnRejectNetworkPlay(int seat, const std::string& reason) {
    log().Warning("[NetworkGame] The host rejected a move of seat {}: {}", seat, reason);
    if (seat != LocalSeatIndex()) return;
    if (_localNetworkPlayRequestPending) ++movesHeard_;
    _localNetworkPlayRequestPending = false;
    updateMessageBox_.Raise(&controller_, std::string("Invalid Network Move"));
    if (selfPlayCardId_ && Model().SELFPLAY && !selfPlayRetry_.IsRunning()) selfPlayRetry_ = RetrySelfPlay(generation_);
}

// Self-play has no hand to click again, so it asks again itself.
Task<> NetworkGame::RetrySelfPlay(std::uint64_t generation) {
    const int cardId = *selfPlayCardId_;
    co_await loop().Delay(0.25);
    if (generation != generation_ || _localNetworkPlayRequestPending || !controller_.AwaitedMove()) co_return;
    A_CardModelBase* card = nullptr;
    int handIndex = -1;
    if (cardId >= 0 && !table_.TryGetHandcardById(true, cardId, card, handIndex)) co_return;
    SubmitNetworkSelfPlayCardAsync(card);
}

Task<> NetworkGame::BroadcastPlayAndWaitAsync(int seat, int handCardIndex, int cardId) {
    const std::uint64_t seq = ++_broadcastSeq;
    const CompletionSource<bool> done;
    _pendingBroadcasts[seq] = done;
    _acksRemaining[seq] = static_cast<int>(network_.ConnectedClientIds().size());
    ResolveChosenCardClientRpc(seat, handCardIndex, cardId, seq);
    co_await done.GetTask();
    _pendingBroadcasts.erase(seq);
    _acksRemaining.erase(seq);
}

void NetworkGame::AckSequence(std::uint64_t seq) {
    const auto entry = _acksRemaining.find(seq);
    if (entry == _acksRemaining.end()) return;
    const int remaining = entry->second - 1;
    if (entry->second == 1 || remaining < 0) {
        if (const auto pending = _pendingBroadcasts.find(seq); pending != _pendingBroadcasts.end()) {
            pending->second.TrySetResult(true);
        }
        entry->second = 0;
    } else {
        entry->second = remaining;
    }
}

void NetworkGame::CompletePendingNetworkBroadcasts() {
    for (const auto& [seq, pending] : std::exchange(_pendingBroadcasts, {})) pending.TrySetResult(false);
    _acksRemaining.clear();
}

A_CardModelBase* NetworkGame::ResolveNetworkMoveCard(bool isMyHand, int handCardIndex, int cardId) const {
    if (handCardIndex < 0) {
        const CardObjects table = table_.GetTableCardsSnapshot();
        return table.empty() ? nullptr : table.front();
    }
    A_CardModelBase* card = nullptr;
    int index = -1;
    if (cardId >= 0 && table_.TryGetHandcardById(isMyHand, cardId, card, index)) return card;
    return table_.GetHandcardFromIndex(isMyHand, handCardIndex);
}

// The host decides every move, but a guest's own move only as the guest asked: a move counts only for the seat whose
// move is due, and a move of the guest's seat only as the guest chose it. A host that moves for the guest, or that
// moves for itself while the guest is to move, has broken the game.
void NetworkGame::OnResolveChosenCard(int seat, int handCardIndex, int cardId, std::uint64_t seq) {
    const bool isMyHand = seat == LocalSeatIndex();
    const bool isGuest = !network_.IsServer();
    const std::optional<DueMove> due = controller_.AwaitedMove();
    if (isGuest && !isMyHand && due && due->isPlayerTurn) {
        return EndForProtocolFault(
            fmt::format("it moved for seat {} while the move of seat {} was due", seat, LocalSeatIndex()));
    }
    try {
        A_CardModelBase* card = ResolveNetworkMoveCard(isMyHand, handCardIndex, cardId);
        if (isGuest && isMyHand && !IsAskedFor(card, handCardIndex)) {
            return EndForProtocolFault(fmt::format("it moved this player's card {} unasked", card ? card->Id() : -1));
        }
        if (isGuest && !due && card) {
            // The loop is still on the move before. Which move this is for is checked once that one is due.
            earlyMove_ = EarlyMove{.forPlayer = isMyHand, .card = card};
            log().Info("[NetworkGame] Buffered authoritative card before wait source was ready. card={}", card->Name());
        } else {
            controller_.TryResolveClickedCard(card);
            if (due && !controller_.AwaitedMove()) ++movesHeard_;
        }
    } catch (const std::exception& error) {
        log().Warning("[NetworkGame] Could not resolve the move of seat {}. index={}, cardId={}: {}", seat,
                      handCardIndex, cardId, error.what());
        if (isMyHand && isGuest) return EndForProtocolFault("it moved a card this player does not hold");
    }
    if (network_.IsServer()) {
        AckSequence(seq);
    } else {
        AcknowledgeProcessedServerRpc(seq);
    }
}

// A card of this guest's hand that it asked for, or the table where it asked for that. Each answer uses up the asking.
bool NetworkGame::IsAskedFor(const A_CardModelBase* card, int handCardIndex) {
    const std::set<int> asked = std::exchange(askedCardIds_, {});
    if (!card) return false;
    if (handCardIndex < 0) return asked.contains(-1) && card->IsInTrick();
    A_CardModelBase* held = nullptr;
    int index = -1;
    return asked.contains(card->Id()) && table_.TryGetHandcardById(true, card->Id(), held, index) && held == card;
}

void NetworkGame::ReleaseNetworkPlayGuards(bool actorIsPlayer) {
    if (actorIsPlayer) {
        _localNetworkPlayRequestPending = false;
        selfPlayCardId_.reset();
        // What the guest asked for belongs to this move alone.
        askedCardIds_.clear();
    }
    if (network_.IsServer() && _serverNetworkPlayPending && _serverNetworkPlayPendingSeat == (actorIsPlayer ? 0 : 1)) {
        _serverNetworkPlayPending = false;
        _serverNetworkPlayPendingSeat = -1;
    }
}

// --- The end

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
    peerLostReason_ = reason;
    log().Info("[NetworkGame] The other peer is gone: {}", reason);
    // The loop goes on while it has all it needs: the last move may have arrived.
    const bool needsPeerNow = !controller_.IsMatchRunning() || controller_.AwaitedMove() || !barriers_.ReadyForPlay();
    if (needsPeerNow) co_await EndForLostPeer();
}

// Only what the wait waits for counts: a move that the loop took, or the refusal of this peer's request. Anything
// else the peer sends meanwhile leaves the watch as it is.
void NetworkGame::WatchPeer() {
    peerWatch_ = loop().After(kPeerPatienceSeconds, [this, generation = generation_, heard = movesHeard_] {
        const std::optional<DueMove> due = controller_.AwaitedMove();
        const bool waitsForPeer = due && (!due->isPlayerTurn || (_localNetworkPlayRequestPending && !IsHost()));
        if (generation != generation_ || !waitsForPeer) return;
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

bool NetworkGame::StopsForLostPeer() {
    if (!controller_.IsMatchRunning()) return false;
    // Its notice may be on its way still, or may have come before the match began.
    const bool peerIsThere =
        network_.IsListening() && (!network_.IsServer() || network_.ConnectedClientIds().size() > 1);
    if (!peerIsThere && !completed_ && !peerLostReason_) peerLostReason_ = kOpponentLeft;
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
    const std::string reason = peerLostReason_.value_or(kOpponentLeft);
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
    ++generation_;
    CompletePendingNetworkBroadcasts();
    barriers_.CancelAll();
    _localNetworkPlayRequestPending = _serverNetworkPlayPending = false;
    _serverNetworkPlayPendingSeat = -1;
    selfPlayCardId_.reset();
    requestInHand_ = {};
    askedCardIds_.clear();
    earlyMove_.reset();
    peerWatch_ = {};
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
