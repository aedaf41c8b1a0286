// What a move was worth to the learning opponent: a term for the trick, one for the round and one for the move itself.
#pragma once

#include <optional>
#include <string_view>

#include "rules/GameModel.h"
#include "rules/MoveRules.h"

namespace vantor {

class Log;

class QLearningRewardEvaluator {
public:
    explicit QLearningRewardEvaluator(const Log& log) : log_(log) {}

    // `lastHandCards` is the hand before the move.
    float Evaluate(std::string_view lastAction, CardSpan lastHandCards, CardSpan trickCards, ActionMode lastActionMode,
                   GameModel::WonState myTrickWinState, GameModel::WonState myRoundWinState, int pointsInTrick) const;

    // A lead is better the more cards of its value the hand held.
    float EvaluateComing(std::string_view action, CardSpan handCards, CardSpan trickCards) const;
    // Beating earns the trick's points, and more when it spares a seven.
    float EvaluateResponding(std::string_view action, CardSpan trickCards) const;
    float EvaluateExtending(std::string_view action, CardSpan trickCards) const;

private:
    float EvaluateAction(std::string_view action, CardSpan handCards, CardSpan trickCards, ActionMode mode) const;
    std::optional<Card> getCardFromAction(std::string_view action, CardSpan trickCards) const;

    const Log& log_;
};

}  // namespace vantor
