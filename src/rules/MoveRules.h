// The rules that judge a single move.
//
// Any card may be led, and any card may answer. A card beats the trick when it has the led card's value or is a
// seven, and whoever played the last beating card holds the trick. After each exchange the leader ends the trick or
// extends it with a card that must beat. Tens and Aces count one point each.
#pragma once

#include "rules/Card.h"
#include "rules/GameModel.h"

namespace vantor {

enum class ActionMode { Coming, Responding, ExtendingOrTakeOrAbandon };

enum class InteractionOutcome { AbandonTrick, BadMove, TimeUp, OK };

enum class BreakeRuleOrigin { PlayerBadMove, OpponentBadMove, PlayerTimeUp, OpponentTimeUp, NoRuleBreak };

// What the game and its opponents share. A trick lists its cards in the order they were played.
namespace AIBase {

// The led value; undefined for an empty trick.
CardValue getTrumpFromTrick(CardSpan trick);
bool isCardValueTrump(CardSpan trick, CardValue value);
bool isCardTrump(CardSpan trick, Card card);
bool isCardValuePoint(CardValue value);
bool isCardPoint(Card card);
int getPointsInTrick(CardSpan trick);
ActionMode getAIAction(int cardsInTrick);

}  // namespace AIBase

// Only the leader's extending card is judged: it must beat.
bool IsBadMove(CardSpan trick, Card card, bool moverLeads);

// Books a bad move or a time-up on the actor's `breakRuleCounter` and returns its kind; NoRuleBreak otherwise.
BreakeRuleOrigin TryApplyRuleBreak(GameModel& gm, InteractionOutcome outcome, bool actorIsPlayer);

}  // namespace vantor
