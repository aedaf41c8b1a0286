/*
 * Carries one move from its announcement to an outcome that the round loop acts on.
 * handleInteraction waits for a card from MoveSources and sorts the answer into time-up, abandoned
 * trick, bad move or played card. A card that passes the check goes to PlayCard, which moves it on
 * the table, updates counters and markers, hands over the turn and saves. A rejected card stays
 * out of the trick and is counted as a bad move.
 */
#include "match/Moves.h"

#include "base/Text.h"
#include "match/MatchContext.h"
#include "match/MoveSources.h"
#include "match/TableCards.h"
#include "match/save/AutoSave.h"

namespace vantor {

Moves::Moves(MatchContext& match, MoveSources& sources, AutoSave& autoSave)
    : TaskOwner(match.runtime.loop), match_(match), sources_(sources), autoSave_(autoSave) {}

Task<InteractionOutcome> Moves::handleInteraction(bool isPlayerTurn) {
    GameModel& gm = match_.gm;
    DeckView& dealer = match_.dealer;
    // Kept in a local so that the seat's guards are released on whichever co_return ends the move.
    const auto releaseGuards = Finally([this, isPlayerTurn] {
        if (match_.remoteSeat) match_.remoteSeat->ReleaseNetworkPlayGuards(isPlayerTurn);
    });
    match_.Raise(match_.channels.updateMessageBox, std::string(isPlayerTurn ? "Your Turn" : "Oponent Turn"));
    const bool mayEndTrick = AIBase::getAIAction(gm.cardsInTrickCount) == ActionMode::ExtendingOrTakeOrAbandon;
    dealer.SetPlayerHandcardsClickable(isPlayerTurn);
    dealer.SetTrickClickable(isPlayerTurn && mayEndTrick);

    const ChosenCard chosen = co_await sources_.GetInteractionCard({isPlayerTurn, mayEndTrick});
    gm.PointsInTrick = AIBase::getPointsInTrick(TrickOf(dealer));
    // Cleared here so that a move without a played card leaves no value of an earlier one behind;
    // PlayCard sets it again.
    gm.lastPlayedCardValue = CardValue::undefined;
    // Tested before the missing card, because a time-up without a card would otherwise count as an
    // abandoned trick.
    if (chosen.timedOut) co_return InteractionOutcome::TimeUp;
    if (!chosen.card) co_return InteractionOutcome::AbandonTrick;
    // A click on the table is a wish to end the trick, so it must not reach the bad-move check,
    // which is for hand cards.
    if (chosen.card->IsInTrick()) {
        TakeOrReleaseTrick(isPlayerTurn);
        co_return InteractionOutcome::AbandonTrick;
    }
    if (match_.controller.IsBadMove(chosen.card, isPlayerTurn)) {
        RejectCard(chosen.card->AsCard(), isPlayerTurn);
        co_return InteractionOutcome::BadMove;
    }
    co_await PlayCard(chosen.card, isPlayerTurn);
    co_return InteractionOutcome::OK;
}

void Moves::TakeOrReleaseTrick(bool isPlayerTurn) {
    const GameModel& gm = match_.gm;
    match_.runtime.log.Info(
        "[GameController] Trick/table card clicked. Treating as take/release trick. TableCards={}, "
        "IsPlayerTurn={}, PlayerIsTrickOwner={}, OpponentIsTrickOwner={}",
        gm.cardsInTrickCount, BoolText(isPlayerTurn), BoolText(gm.Player.IsTrickOwner),
        BoolText(gm.Opponent.IsTrickOwner));
    for (A_CardModelBase* card : match_.dealer.GetTrickSlotsCards())
        card->CompleteTweens();  // a hint may still shake them
}

void Moves::RejectCard(Card card, bool isPlayerTurn) {
    match_.runtime.log.Info("Move not allowed");
    match_.Raise(match_.channels.updateMessageBox, std::string("Bad Move"));
    match_.CallOut([&] { match_.channels.playedBadCardEvent.RaiseData(BadCardData(&match_.controller, card.Name())); });
    ++(isPlayerTurn ? match_.gm.Stats.BadMoves : match_.gm.Stats.BadMovesOpponent);
}

Task<> Moves::PlayCard(A_CardModelBase* card, bool isPlayerTurn) {
    GameModel& gm = match_.gm;
    DeckView& dealer = match_.dealer;
    const CardValue value = card->Value();
    gm.lastPlayedCardValue = value;
    // Must run before the dealer moves the card, as the value is judged against the trick without
    // it.
    if (AIBase::isCardValueTrump(TrickOf(dealer), value)) gm.GiveTrickTo(isPlayerTurn);

    co_await dealer.PlayCard(*card);
    card->showCardFront(false);
    // A level without markers marks the sevens alone, which are always trumps.
    if (!gm.indicatorsEnabled) {
        dealer.SetTrumpIndicatorForDeck(CardValue::undefined);
    } else if (gm.cardsInTrickCount == 0) {
        // The round loop raises the count after the move, so it is still 0 for the card that opens
        // the trick. That card's value is the one marked.
        dealer.SetTrumpIndicatorForDeck(value);
    }
    ++gm.cardsPlayedInRoundCount;
    const int playedOfValue = ++gm.CardsPlayedMemory[static_cast<int>(value)];
    // The third card played of a value shows 3, or 0 where the level has no markers; the memory
    // counts it in both cases.
    dealer.SetLayedIndicatorForDeck(value, gm.indicatorsEnabled ? playedOfValue : 0);
    // The turn passes on before the event and the save, so both see the next side as due.
    gm.GiveTurnTo(!isPlayerTurn);
    match_.Raise(match_.channels.playedCardEvent);
    autoSave_.SaveLocalGameStateAfterMove();
}

}  // namespace vantor
