// The computer opponent that plays from a Q-learning brain and trains it while the game runs.
// A situation met for the first time starts with a head start for the move that the rule-based opponent would make.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "opponents/IAIPlayer.h"
#include "opponents/learning/QLearningStats.h"
#include "qlearning/State.h"

namespace vantor {

struct Runtime;
namespace QLearning {
class OpenQLearningBrain;
}

class QLearningAI final : public ILearningOpponent {
public:
    // Gives the brain its base state and initialises it. Damaged files are logged, never thrown.
    QLearningAI(const Runtime& runtime, IAIPlayer& staticAI, QLearning::OpenQLearningBrain& botBrain,
                bool resetStatsOnStart = true);

    const std::string& AIExplanation() const override { return explanation_; }
    std::optional<Card> DoResponse(const MoveSituation& situation, int playerLevel) override;
    void ApplyTrainingStep(const GameModel& gm, CardSpan handCards, CardSpan trickCards) override;
    void LogRoundStats(int ELO, const GameModel::Statistics& stats) override;

    // The legal moves, one for each card that may be played.
    std::vector<std::string> GetAvailableActions(ActionMode mode, CardSpan handCards, CardValue trumpCardValue) const;
    void EnsureStateInitialized(const QLearning::State_Class& state, ActionMode mode, CardSpan handCards,
                                CardSpan trickCards, std::optional<Card> preferedCard);

    const QLearningStats& Stats() const { return stats_; }

private:
    Log& log_;
    IAIPlayer& staticAI_;
    QLearning::OpenQLearningBrain& botBrain_;
    QLearningStats stats_;
    std::string explanation_;

    // The last decision. Every training step until the next decision rewards it again.
    std::string lastAction_;
    Cards lastHandCards_;
    ActionMode lastActionMode_ = ActionMode::Coming;
};

}  // namespace vantor
