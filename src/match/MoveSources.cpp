/*
 * Finds the card for a due move, as a task that ends once a source has answered.
 * GetInteractionCard picks the source: clicks, the remote seat and self-play resolve one shared
 * wait, while the computer opponents answer directly. Self-play runs as a second task beside the
 * pending wait and competes with the player for it. The computers judge the table from a
 * MoveSituation that is put together for the request at hand.
 */
#include "match/MoveSources.h"

#include "match/MatchContext.h"
#include "match/TableCards.h"
#include "rules/Levels.h"

namespace vantor {

MoveSources::MoveSources(MatchContext& match, CardWait& wait)
    : TaskOwner(match.runtime.loop), match_(match), wait_(wait), ai_(match.runtime.random, match.runtime.log) {}

Task<ChosenCard> MoveSources::GetInteractionCard(DueMove move) {
    // The remote seat comes first, so with one present the computer opponents are not asked for
    // the other side's card, and self-play goes through the pending wait.
    if (match_.remoteSeat) return WaitForOutsideCard(move);
    if (move.isPlayerTurn) return match_.gm.SELFPLAY ? GetStaticAIResponse(true) : WaitForOutsideCard(move);
    return match_.gm.USE_QAI && match_.ports.qai ? GetQAIResponse(move) : GetStaticAIResponse(false);
}

Task<ChosenCard> MoveSources::WaitForOutsideCard(DueMove move) {
    if (!move.isPlayerTurn) match_.runtime.log.Info("<color=cyan>Waiting for networkuser interaction");
    const bool onTheClock = move.isPlayerTurn && match_.gm.Player.PlayerLevel == kLevelExtreme;
    const Task<ChosenCard> wait =
        onTheClock ? wait_.WaitForCardClickWithTimeLimit(move, GameController::VeryHardMoveTimeLimitSeconds)
                   : wait_.WaitForCardClick(move);
    // The wait must be pending before the seat hears of the move: an answer given from inside
    // OnMoveDue, or by self-play, needs something to resolve. A wait that has ended by now is not
    // announced.
    if (match_.remoteSeat && wait.IsRunning()) {
        match_.CallOut([&] { match_.remoteSeat->OnMoveDue(move); });
        if (match_.gm.SELFPLAY) TriggerSelfPlayForCurrentTurn();
    }
    const ChosenCard chosen = co_await wait;
    selfPlay_.Stop();  // its card would be stale by the next move
    co_return chosen;
}

void MoveSources::TriggerSelfPlayForCurrentTurn() {
    const std::optional<DueMove> awaited = wait_.AwaitedMove();
    // While an earlier answer is still being thought out, a second trigger changes nothing.
    if (awaited && awaited->isPlayerTurn && selfPlay_.IsDone()) selfPlay_ = AnswerPendingWait();
}

Task<> MoveSources::AnswerPendingWait() {
    const ChosenCard chosen = co_await GetStaticAIResponse(true);
    // The player may have clicked during the think delay; the computed card is then dropped.
    if (!wait_.AwaitedMove()) co_return;
    if (match_.remoteSeat) {
        match_.remoteSeat->SubmitNetworkSelfPlayCard(chosen.card);
    } else {
        wait_.TryResolveClickedCard(chosen.card);
    }
}

Task<ChosenCard> MoveSources::GetStaticAIResponse(bool forPlayer) {
    const int level = match_.gm.Player.PlayerLevel;
    const MoveSituation situation = SituationOf(forPlayer);
    const auto longest = static_cast<float>(MaxThinkDelayMilliseconds(level));
    // A draw of 850.7 is cut to 850 and waits 0.85 seconds. The situation is taken before this
    // delay, the card is chosen after it.
    const int milliseconds = static_cast<int>(match_.runtime.random.Range(0.0f, longest));
    co_await loop().Delay(milliseconds / 1000.0);
    co_return {FindInHand(match_.dealer, forPlayer, ai_.DoResponse(situation, level))};
}

Task<ChosenCard> MoveSources::GetQAIResponse(DueMove move) {
    const Log& log = match_.runtime.log;
    log.Info("<color=purple>Waiting for QAI response");
    const auto answer = match_.ports.qai->DoResponse(SituationOf(false), match_.gm.Player.PlayerLevel);
    A_CardModelBase* card = FindInHand(match_.dealer, false, answer);
    // Null stands both for no answer and for a card that is not in the hand. It passes where the
    // trick may be ended, since handleInteraction reads it as abandoning the trick.
    if (card || move.mayEndTrick) co_return {card};
    // Its brain comes from a file and may hold anything, but a lead or an answer cannot be left out.
    log.Warning("[GameController] The learning opponent gave no card where one is due. The rule-based opponent moves.");
    co_return co_await GetStaticAIResponse(false);
}

void MoveSources::ShowHint() {
    GameModel& gm = match_.gm;
    const std::optional<Card> advice = ai_.DoResponse(SituationOf(true), kAdviceLevel);
    gm.LastAI_Explanation = ai_.AIExplanation();

    // No advice means ending the trick: its owner takes it, the other side releases it. The
    // trick's cards then shake instead of a hand card.
    const std::string text = advice ? advice->Name() : gm.Player.IsTrickOwner ? "Take trick" : "Release trick";
    const CardObjects cards =
        advice ? CardObjects{FindInHand(match_.dealer, true, advice)} : match_.dealer.GetTrickSlotsCards();
    match_.channels.updateMessageBox.Raise(&match_.controller, text);
    for (A_CardModelBase* card : cards) card->Shake();
}

MoveSituation MoveSources::SituationOf(bool player) const {
    const GameModel& gm = match_.gm;
    return {.myHandCards = HandOf(match_.dealer, player),
            .myState = gm.Side(player),
            .opponentState = gm.Side(!player),
            .action = AIBase::getAIAction(gm.cardsInTrickCount),
            .cardsPlayedMemory = gm.CardsPlayedMemory,
            .cardsPlayedCount = gm.cardsPlayedInRoundCount,
            .trickCards = TrickOf(match_.dealer)};
}

}  // namespace vantor
