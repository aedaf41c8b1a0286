/*
 * Runs a round as a chain of tricks, each dealt, played and collected, and then books the result.
 * The game model holds the counters and whose turn it is, the dealer holds the cards, and the
 * steps keep the two in line by their order. PlayTrick reports a rule break only if it ends the
 * round, and that origin travels through playRounds to calculateRoundWinner. A resumed round
 * enters the same loop, but its first pass may skip the deal. Progress is saved after a deal,
 * after a collected trick and once the round is booked.
 */
#include "match/RoundLoop.h"

#include <utility>

#include "base/Text.h"
#include "match/MatchContext.h"
#include "match/Moves.h"
#include "match/TableCards.h"
#include "match/save/AutoSave.h"
#include "opponents/IAIPlayer.h"
#include "rules/Scoring.h"

namespace vantor {

using State = GameModel::GameProgessionState;

RoundLoop::RoundLoop(MatchContext& match, Moves& moves, AutoSave& autoSave)
    : TaskOwner(match.runtime.loop), match_(match), moves_(moves), autoSave_(autoSave) {}

Task<> RoundLoop::playRounds(bool resumeExistingRound) {
    match_.state = State::playing;
    if (!resumeExistingRound) StartFreshRound();

    BreakeRuleOrigin origin = BreakeRuleOrigin::NoRuleBreak;
    bool restoredTrick = resumeExistingRound;
    // A save may be from just before or just after the last trick was collected.
    bool tricksLeft = (isRoundOn(match_.gm, false) || !TrickOf(match_.dealer).empty()) && CardsLeftToPlay();
    while (tricksLeft) {
        match_.dealer.showLayedIndicatorForDeck(false);
        // A restored trick that cannot be reused falls through to a normal deal. From the second
        // pass on the flag is false and the deal is not skipped.
        if (!restoredTrick || !ReuseRestoredTrick()) co_await DealTrick();
        origin = co_await PlayTrick();
        co_await CollectTrick();

        // A save does not record that a rule break has ended the round, so that one waits for the round's result.
        const bool exitRound = origin != BreakeRuleOrigin::NoRuleBreak;
        if (!exitRound) autoSave_.SaveLocalGameStateAfterMove();
        // Reads the flag and clears it in one step, so the message appears once, after the first
        // trick of a resumed round.
        if (std::exchange(restoredTrick, false)) {
            match_.runtime.log.Info(
                "<color=lightblue>[LocalGameStateRestoreService] Restored trick has rejoined the normal "
                "round loop. Future tricks use normal deal logic.");
        }
        tricksLeft = isRoundOn(match_.gm, exitRound) && CardsLeftToPlay();
    }

    // The result is booked before the state changes and the save is written, so a save marked
    // wonRound already contains it.
    calculateRoundWinner(origin);
    match_.state = State::wonRound;
    match_.Raise(match_.channels.wonRoundEvent);
    autoSave_.SaveLocalGameStateAfterMove();
}

// Counters that disagree with the cards would otherwise keep the round dealing and collecting nothing, without end.
bool RoundLoop::CardsLeftToPlay() const {
    const DeckView& dealer = match_.dealer;
    // Adds up the draw pile, both hands and the table. Won cards are left out, since they cannot
    // be played again this round.
    const int left = dealer.GetCardCountInShuffledSlot() + dealer.GetFilledPlayerSlots(true) +
                     dealer.GetFilledPlayerSlots(false) + static_cast<int>(TrickOf(dealer).size());
    if (left > 0) return true;
    match_.runtime.log.Error("[GameController] The round ends early: {} cards count as played, but no card is left.",
                             match_.gm.cardsPlayedInRoundCount);
    return false;
}

void RoundLoop::StartFreshRound() {
    ResetRound(match_.gm);
    match_.dealer.ResetShowOpponentCardsForDeck();
    match_.dealer.ResetLayedIndicatorForDeck();
    match_.Raise(match_.channels.startRoundEvent);
}

bool RoundLoop::ReuseRestoredTrick() {
    const GameModel& gm = match_.gm;
    const DeckView& dealer = match_.dealer;
    const int drawPile = dealer.GetCardCountInShuffledSlot();
    // An empty table with 12 cards in the pile needs a deal. With two cards on the table, or with
    // an empty pile, play goes on from the cards as they lie; DealTrick would set the count of a
    // trick under way back to 0.
    if (gm.cardsInTrickCount == 0 && drawPile > 0) return false;
    match_.runtime.log.Info(
        "<color=lightblue>[LocalGameStateRestoreService] Reusing restored trick state. Table={}, Hands={}, "
        "Draw={}, PlayerTurn={}, OpponentTurn={}",
        gm.cardsInTrickCount, dealer.GetFilledPlayerSlots(true) + dealer.GetFilledPlayerSlots(false), drawPile,
        BoolText(gm.Player.isMyTurn), BoolText(gm.Opponent.isMyTurn));
    return true;
}

Task<> RoundLoop::DealTrick() {
    GameModel& gm = match_.gm;
    DeckView& dealer = match_.dealer;
    gm.cardsInTrickCount = 0;
    dealer.SetTrumpIndicatorForDeck(CardValue::undefined);
    match_.Raise(match_.channels.startTrickEvent);
    co_await dealer.Deal(gm.PlayerComesNextRound, 0);
    match_.state = State::dealed;
    // With a remote seat, the turn is not given until its layout is ready.
    if (match_.remoteSeat) co_await match_.remoteSeat->WaitForNetworkLayoutReadyAsync("trick-dealed");

    gm.ShufflingSeed = 0;
    // The leader gets the turn before the save below, so a game resumed from it knows who opens
    // the trick.
    gm.GiveTurnTo(gm.PlayerComesNextRound);
    if (gm.DEBUG_MODE || gm.showOpponentCards) dealer.ShowCardsOpponent(true);
    gm.Player.WonLastTrick = gm.Opponent.WonLastTrick = GameModel::WonState::undefined;
    autoSave_.SaveLocalGameStateAfterMove();
}

// Who moves follows from the number of cards on the table, so a resumed trick needs no special case.
Task<BreakeRuleOrigin> RoundLoop::PlayTrick() {
    GameModel& gm = match_.gm;
    // The count rises only through `continue`, after a card was played. If the opponent leads,
    // count 0 gives the opponent, 1 the player, 2 the opponent again.
    for (;; ++gm.cardsInTrickCount) {
        const bool leaderMoves = gm.cardsInTrickCount % 2 == 0;
        const bool actorIsPlayer = leaderMoves == gm.PlayerComesNextRound;
        // A side with no cards left ends the trick without a rule break; the trick is then
        // collected as usual.
        if (match_.dealer.GetFilledPlayerSlots(actorIsPlayer) == 0) co_return BreakeRuleOrigin::NoRuleBreak;

        match_.state = State::playing;
        gm.GiveTurnTo(actorIsPlayer);
        const InteractionOutcome outcome = co_await moves_.handleInteraction(actorIsPlayer);
        if (!leaderMoves) TeachQai();
        if (outcome == InteractionOutcome::OK) continue;

        // Called for an abandoned trick too, and before it is known whether the round ends. A bad
        // move closes the trick, but without exitRoundOnBadMove its origin is held back and the
        // round continues.
        const BreakeRuleOrigin origin = TryApplyRuleBreak(gm, outcome, actorIsPlayer);
        const bool endsRound = outcome == InteractionOutcome::TimeUp || gm.exitRoundOnBadMove;
        co_return endsRound ? origin : BreakeRuleOrigin::NoRuleBreak;
    }
}

Task<> RoundLoop::CollectTrick() {
    GameModel& gm = match_.gm;
    DeckView& dealer = match_.dealer;
    // A time-up or a rule break before the first card ends a trick that nobody won; the leader stays the leader.
    if (TrickOf(dealer).empty()) co_return;
    // Booking and teaching read the cards on the table, so both must come before the cards move to
    // the won pile.
    BookTrick(gm, TrickOf(dealer));
    TeachQai();
    if (gm.DEBUG_MODE || gm.showOpponentCards) {
        dealer.ShowCardsOpponent(gm.showOpponentCards);
        dealer.HidePlayedTrickCards();
    }
    match_.Raise(match_.channels.wonTrickEvent);
    co_await dealer.MoveGameFieldCardsToOwnerWonSlot(gm.Player.IsTrickOwner);
    // The trick's owner leads the next one. PlayTrick and DealTrick both derive the turn from this
    // flag.
    gm.PlayerComesNextRound = gm.Player.IsTrickOwner;
    gm.GiveTurnTo(gm.PlayerComesNextRound);
}

void RoundLoop::calculateRoundWinner(BreakeRuleOrigin origin) {
    GameModel& gm = match_.gm;
    const DeckView& dealer = match_.dealer;
    // Counts the won piles, so the last trick must have been collected by now. If no winner can be
    // found, the error is logged and the round still ends.
    if (!BookRound(gm, origin, dealer.GetCardCountInPlayerWonSlot(true), dealer.GetCardCountInPlayerWonSlot(false))) {
        match_.runtime.log.Error("Something is wrong with the Logic. Can not determine who has won!");
    }
    if (gm.USE_QAI && match_.ports.qai) match_.ports.qai->LogRoundStats(gm.Opponent.ELO, gm.Stats);
}

void RoundLoop::TeachQai() {
    const GameModel& gm = match_.gm;
    // Nothing is learned while the player has the turn. Moving a call across a GiveTurnTo
    // therefore changes whether it teaches.
    if (!gm.USE_QAI || !match_.ports.qai || gm.Player.isMyTurn) return;
    match_.ports.qai->ApplyTrainingStep(gm, HandOf(match_.dealer, false), TrickOf(match_.dealer));
}

}  // namespace vantor
