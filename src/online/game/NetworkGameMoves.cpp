// The moves of a network game: a peer's request, the host's checks and its answer to both peers, and a guest's checks
// of what the host resolved for it.
#include <fmt/core.h>

#include "base/Runtime.h"
#include "base/Text.h"
#include "cloud/peer/PeerNetwork.h"
#include "match/GameController.h"
#include "online/game/NetworkGame.h"
#include "table/DeckView.h"

namespace vantor {

using cloud::ClientId;

namespace {

constexpr auto kEarlierRequestUnanswered = "An earlier request of this seat is still unanswered.";
constexpr std::string_view kInvalidCardRequest = "Invalid card request.";

std::string InvalidCardRequest(int handCardIndex, int cardId) {
    return fmt::format("{} index={}, cardId={}", kInvalidCardRequest, handCardIndex, cardId);
}

}  // namespace

void NetworkGame::OnMoveDue(DueMove move) {
    if (const std::optional<EarlyMove> early = std::exchange(earlyMove_, std::nullopt)) {
        if (early->forPlayer != move.isPlayerTurn) {
            return EndForProtocolFault(fmt::format("it moved for seat {} while the move of seat {} was due",
                                                   SeatOf(early->forPlayer), SeatOf(move.isPlayerTurn)));
        }
        log().Info("[NetworkGame] Consuming pending authoritative card in {}. card={}",
                   move.isPlayerTurn ? "WaitForCardClick" : "WaitForNetworkCardClick", early->card->Name());
        controller_.TryResolveClickedCard(early->card);
        if (controller_.AwaitedMove()) {
            return EndForProtocolFault(fmt::format("its move {} cannot be played", early->card->Id()));
        }
        ++movesHeard_;
        return;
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
        pendingRequest_ = {handCardIndex, cardId};
        RequestPlayServerRpc(handCardIndex, cardId);
        requestSentAt_ = loop().clock().Now();
        WatchAnswer();
    }
}

// The patience of a move is spent only while a request waits for its answer: a refusal stops the clock and does not
// wind it back, and the player's thought before the next request is not counted.
void NetworkGame::WatchAnswer() {
    const double left = std::max(0.0, kPeerPatienceSeconds - answerWaitSpent_);
    answerWatch_ = loop().After(left, [this, generation = generation_] {
        const std::optional<DueMove> due = controller_.AwaitedMove();
        if (generation != generation_ || !due || !due->isPlayerTurn || !_localNetworkPlayRequestPending) return;
        GiveUpOnPeer("the host's answers");
    });
}

void NetworkGame::ForgetTheMovesRequests() {
    answerWaitSpent_ = 0;
    requestSentAt_.reset();
    refusals_ = 0;
    answerWatch_ = {};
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
    if (requestInHand_[seat] != 0) co_return Reject(seat, kEarlierRequestUnanswered);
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
        return InvalidCardRequest(handCardIndex, cardId);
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

// A refusal answers this peer's request, if one is unanswered; any other is nothing to it.
void NetworkGame::OnRejectNetworkPlay(int seat, const std::string& reason) {
    log().Warning("[NetworkGame] The host rejected a move of seat {}: {}", seat, reason);
    if (seat != LocalSeatIndex() || !_localNetworkPlayRequestPending) return;
    // A refusal of a card names it: one that names another is not the answer to this peer's request.
    const bool ofAnother = reason.starts_with(kInvalidCardRequest) &&
                           reason != InvalidCardRequest(pendingRequest_.first, pendingRequest_.second);
    if (!IsHost() && ofAnother) return;
    _localNetworkPlayRequestPending = false;
    if (!IsHost()) {
        if (requestSentAt_) answerWaitSpent_ += loop().clock().Now() - *std::exchange(requestSentAt_, std::nullopt);
        answerWatch_ = {};
        if (++refusals_ > kRefusalsPerMove) {
            return EndForProtocolFault(fmt::format("it refused {} requests of one move", refusals_));
        }
    }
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
//
// A guest acknowledges only what its loop took, or keeps for the wait to come: whatever else comes is a fault, and
// none of it can have the guest send anything from its own allowance.
void NetworkGame::OnResolveChosenCard(int seat, int handCardIndex, int cardId, std::uint64_t seq) {
    const bool isMyHand = seat == LocalSeatIndex();
    if (network_.IsServer()) {
        try {
            const bool wasDue = controller_.AwaitedMove().has_value();
            controller_.TryResolveClickedCard(ResolveNetworkMoveCard(isMyHand, handCardIndex, cardId));
            if (wasDue && !controller_.AwaitedMove()) ++movesHeard_;
        } catch (const std::exception& error) {
            log().Warning("[NetworkGame] Could not resolve the move of seat {}. index={}, cardId={}: {}", seat,
                          handCardIndex, cardId, error.what());
        }
        return AckSequence(seq);
    }
    if (!IsNetworkGameActive() || !controller_.IsMatchRunning()) {
        return log().Warning("[NetworkGame] Ignoring a move of seat {} outside a game.", seat);
    }
    // The host's notice follows its last move: a move after it is for a game that is over.
    if (completed_) return EndBeforeLastMove();
    const std::optional<DueMove> due = controller_.AwaitedMove();
    if (!isMyHand && due && due->isPlayerTurn) {
        return EndForProtocolFault(
            fmt::format("it moved for seat {} while the move of seat {} was due", seat, LocalSeatIndex()));
    }
    A_CardModelBase* card = nullptr;
    try {
        card = ResolveNetworkMoveCard(isMyHand, handCardIndex, cardId);
    } catch (const std::exception& error) {
        log().Warning("[NetworkGame] Could not resolve the move of seat {}. index={}, cardId={}: {}", seat,
                      handCardIndex, cardId, error.what());
    }
    if (isMyHand && !IsAskedFor(card, handCardIndex)) {
        return EndForProtocolFault(fmt::format("it moved this player's card {} unasked", card ? card->Id() : -1));
    }
    if (handCardIndex >= 0 && !IsInItsSlot(card, isMyHand, handCardIndex, cardId)) {
        return EndForProtocolFault(fmt::format("it moved card {} from slot {}, which holds {}", cardId, handCardIndex,
                                               card ? fmt::format("card {}", card->Id()) : "none"));
    }
    if (!card) return EndForProtocolFault("it moved no card");
    if (!due) {
        // The loop is still on the move before, and an honest host can be one move ahead at most. Which move this is
        // for is checked once that one is due.
        if (earlyMove_) return EndForProtocolFault("it moved twice before this player's loop was ready");
        earlyMove_ = EarlyMove{.forPlayer = isMyHand, .card = card};
        log().Info("[NetworkGame] Buffered authoritative card before wait source was ready. card={}", card->Name());
    } else {
        controller_.TryResolveClickedCard(card);
        if (controller_.AwaitedMove())
            return EndForProtocolFault(fmt::format("its move {} cannot be played", card->Id()));
        ++movesHeard_;
    }
    AcknowledgeProcessedServerRpc(seq);
}

bool NetworkGame::IsInItsSlot(const A_CardModelBase* card, bool isMyHand, int handCardIndex, int cardId) const {
    return card && card->Id() == cardId && table_.GetHandcardIndex(isMyHand, *card) == handCardIndex;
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

// Work for the match before ends quietly once the generation has moved on.
void NetworkGame::ForgetTheMatchsMoves() {
    ++generation_;
    CompletePendingNetworkBroadcasts();
    _localNetworkPlayRequestPending = _serverNetworkPlayPending = false;
    _serverNetworkPlayPendingSeat = -1;
    selfPlayCardId_.reset();
    requestInHand_ = {};
    askedCardIds_.clear();
    earlyMove_.reset();
    peerWatch_ = {};
    ForgetTheMovesRequests();
}

void NetworkGame::ReleaseNetworkPlayGuards(bool actorIsPlayer) {
    if (actorIsPlayer) {
        _localNetworkPlayRequestPending = false;
        selfPlayCardId_.reset();
        // What the guest asked for, and its wait for answers, belong to this move alone.
        askedCardIds_.clear();
        ForgetTheMovesRequests();
    }
    if (network_.IsServer() && _serverNetworkPlayPending && _serverNetworkPlayPendingSeat == (actorIsPlayer ? 0 : 1)) {
        _serverNetworkPlayPending = false;
        _serverNetworkPlayPendingSeat = -1;
    }
}

}  // namespace vantor
