/*
 * Judges one move from the cards already in the trick, and turns a foul into a counter and a kind.
 * The predicates keep no state and build on each other; only the rule-break function changes the
 * model. Round scoring pays out its counter, so it must run first.
 */
#include "rules/MoveRules.h"

#include <algorithm>

namespace vantor {
namespace AIBase {

CardValue getTrumpFromTrick(CardSpan trick) {
    return trick.empty() ? CardValue::undefined : trick.front().Value();
}

bool isCardValueTrump(CardSpan trick, CardValue value) {
    // An empty trick makes every value count as beating, so a lead cannot be a bad move.
    return trick.empty() || value == getTrumpFromTrick(trick) || value == CardValue::seven;
}

bool isCardTrump(CardSpan trick, Card card) {
    return isCardValueTrump(trick, card.Value());
}

bool isCardValuePoint(CardValue value) {
    return value == CardValue::ten || value == CardValue::Ace;
}

bool isCardPoint(Card card) {
    return isCardValuePoint(card.Value());
}

int getPointsInTrick(CardSpan trick) {
    return static_cast<int>(std::ranges::count_if(trick, isCardPoint));
}

ActionMode getAIAction(int cardsInTrick) {
    if (cardsInTrick == 0) return ActionMode::Coming;
    // One card on the table waits for an answer; after two or four the leader decides.
    return cardsInTrick % 2 != 0 ? ActionMode::Responding : ActionMode::ExtendingOrTakeOrAbandon;
}

}  // namespace AIBase

bool IsBadMove(CardSpan trick, Card card, bool moverLeads) {
    return moverLeads && !AIBase::isCardTrump(trick, card);
}

BreakeRuleOrigin TryApplyRuleBreak(GameModel& gm, InteractionOutcome outcome, bool actorIsPlayer) {
    using enum BreakeRuleOrigin;
    if (outcome != InteractionOutcome::TimeUp && outcome != InteractionOutcome::BadMove) return NoRuleBreak;
    ++gm.Side(actorIsPlayer).breakRuleCounter;
    if (outcome == InteractionOutcome::TimeUp) return actorIsPlayer ? PlayerTimeUp : OpponentTimeUp;
    return actorIsPlayer ? PlayerBadMove : OpponentBadMove;
}

}  // namespace vantor
