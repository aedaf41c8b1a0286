/*
 * Scores the opponent's last move as the sum of two parts: how the trick and the round stand, and
 * how good the move was in itself. The second part depends on the mode in which the move was made.
 * The played card is looked up in the trick by its value, so the trick must still hold it when the
 * reward is worked out. Nothing is stored between calls.
 */
#include "opponents/learning/QLearningRewardEvaluator.h"

#include <algorithm>

#include "base/Log.h"
#include "opponents/learning/QActionMapper.h"

namespace vantor {
namespace {

constexpr int kRoundReward = 10;
constexpr float kMissingLeadReward = -5;
constexpr int kBeatWithSevenReward = 1;
constexpr int kBeatWithLedValueReward = 2;

// Any state other than won or lost counts as 0 and so adds nothing to the reward.
int Sign(GameModel::WonState state) {
    return state == GameModel::WonState::Won ? 1 : state == GameModel::WonState::Lost ? -1 : 0;
}

}  // namespace

float QLearningRewardEvaluator::Evaluate(std::string_view lastAction, CardSpan lastHandCards, CardSpan trickCards,
                                         ActionMode lastActionMode, GameModel::WonState myTrickWinState,
                                         GameModel::WonState myRoundWinState, int pointsInTrick) const {
    // The extra 1 makes a trick without points count as well. A won trick with 2 points gives 3;
    // if the round was lost with it, the sum is 3 - 10 = -7.
    const int outcome = Sign(myTrickWinState) * (pointsInTrick + 1) + Sign(myRoundWinState) * kRoundReward;
    return static_cast<float>(outcome) + EvaluateAction(lastAction, lastHandCards, trickCards, lastActionMode);
}

float QLearningRewardEvaluator::EvaluateAction(std::string_view action, CardSpan handCards, CardSpan trickCards,
                                               ActionMode mode) const {
    switch (mode) {
        case ActionMode::Coming:
            return EvaluateComing(action, handCards, trickCards);
        case ActionMode::Responding:
            return EvaluateResponding(action, trickCards);
        case ActionMode::ExtendingOrTakeOrAbandon:
            return EvaluateExtending(action, trickCards);
    }
    log_.Error("Unknown ActionMode in RewardEvaluator");
    return 0;
}

float QLearningRewardEvaluator::EvaluateComing(std::string_view action, CardSpan handCards, CardSpan trickCards) const {
    const std::optional<Card> played = getCardFromAction(action, trickCards);
    if (!played) {
        log_.Error("EvaluateComing: Played card '{}' not found in trickCards.", action);
        return kMissingLeadReward;
    }
    // Leading from a pair earns 2 and a single card 1, because `handCards` is the hand from before
    // the lead.
    return static_cast<float>(std::ranges::count(handCards, played->Value(), &Card::Value));
}

float QLearningRewardEvaluator::EvaluateResponding(std::string_view action, CardSpan trickCards) const {
    const std::optional<Card> played = getCardFromAction(action, trickCards);
    // A card thrown away earns nothing here, and neither does an action whose card is not in the
    // trick.
    if (!played || !AIBase::isCardTrump(trickCards, *played)) return 0;
    // Beating with a seven earns less than with the led value: in a trick with 1 point the seven
    // gives 1 + 1 = 2, the led value 2 + 1 = 3. A seven on a led seven counts as a seven.
    const int beat = played->Value() == CardValue::seven ? kBeatWithSevenReward : kBeatWithLedValueReward;
    return static_cast<float>(beat + AIBase::getPointsInTrick(trickCards));
}

float QLearningRewardEvaluator::EvaluateExtending(std::string_view action, CardSpan trickCards) const {
    // Closing earns nothing by itself; its worth shows in the trick and round part of `Evaluate`.
    return action == QActionMapper::kCloseTrick ? 0 : EvaluateResponding(action, trickCards);
}

std::optional<Card> QLearningRewardEvaluator::getCardFromAction(std::string_view action, CardSpan trickCards) const {
    // The trick is passed in place of a hand. The match may be the other player's card of the same
    // value, so only the value of the result can be relied on, not its suit.
    return QActionMapper::MapToHandCard(action, trickCards, log_);
}

}  // namespace vantor
