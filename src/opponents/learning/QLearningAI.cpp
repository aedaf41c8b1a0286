/*
 * Plays by looking up the present situation as a state in the brain and letting the brain choose
 * among that state's actions. A state is seeded with the legal moves before the choice, with a
 * higher value for the move of the rule-based opponent. The decision is remembered together with
 * its hand and mode, because its reward is worked out later, in the training step. That step also
 * gives the brain the situation that followed. Counters and rewards are gathered in the statistics
 * along the way.
 */
#include "opponents/learning/QLearningAI.h"

#include <algorithm>

#include "base/Runtime.h"
#include "opponents/learning/QActionMapper.h"
#include "opponents/learning/QLearningRewardEvaluator.h"
#include "opponents/learning/QStateBuilder.h"
#include "qlearning/OpenQLearningBrain.h"

namespace vantor {
namespace {

using QActionMapper::ActionFor;
using QActionMapper::kCloseTrick;

constexpr float kPreferredActionValue = 0.5f;
constexpr int kStepsBetweenReports = 100;
constexpr int kStepsBetweenSaves = 5000;

// Checks one direction: no known action may be illegal, but a legal one may be missing. A state
// with just "CloseTrick" passes when extending and fails for a lead. An empty map fails too, so
// that a new state gets seeded.
bool OffersOnly(const QLearning::ActionMap& known, const std::vector<std::string>& legal) {
    const auto isLegal = [&](const QLearning::ActionValue& action) {
        return std::ranges::count(legal, action.key) > 0;
    };
    return !known.Entries().empty() && std::ranges::all_of(known.Entries(), isLegal);
}

}  // namespace

QLearningAI::QLearningAI(const Runtime& runtime, IAIPlayer& staticAI, QLearning::OpenQLearningBrain& botBrain,
                         bool resetStatsOnStart)
    : log_(runtime.log), staticAI_(staticAI), botBrain_(botBrain), stats_(runtime.files, runtime.log) {
    // With no cards and no led value the list is just "CloseTrick". It is set before
    // `InitializeQBrain` runs.
    botBrain_.State_And_Actions = {
        {{"PlayCardActions"}, GetAvailableActions(ActionMode::ExtendingOrTakeOrAbandon, {}, CardValue::undefined)}};
    try {
        // A `runtime_error` from here skips the rest of the block: `explanation_` stays empty and
        // `stats_.Open` is not called.
        botBrain_.InitializeQBrain();
        explanation_ =
            fmt::format("🧠Q-Learning AI initialized with # states: {}", botBrain_.Open_QBrain_Container().size());
        log_.Info(explanation_);
        stats_.Open(resetStatsOnStart);
    } catch (const std::runtime_error& error) {
        log_.Error("QLearningAI: Going on with what could be read of the brain's files. {}", error.what());
    }
}

std::vector<std::string> QLearningAI::GetAvailableActions(ActionMode mode, CardSpan handCards,
                                                          CardValue trumpCardValue) const {
    std::vector<std::string> actions;
    switch (mode) {
        case ActionMode::Coming:
        case ActionMode::Responding:
            // Two cards of the same value add the same action twice, as the name carries no suit.
            for (const Card card : handCards) actions.push_back(ActionFor(card));
            return actions;
        case ActionMode::ExtendingOrTakeOrAbandon:
            for (const Card card : handCards) {
                if (card.Value() == CardValue::seven || card.Value() == trumpCardValue)
                    actions.push_back(ActionFor(card));
            }
            // Closing is always possible here, so this list is never empty, while the one for a
            // lead or an answer is empty for an empty hand.
            actions.push_back(kCloseTrick);
            return actions;
    }
    log_.Error("🧠❌ QAI: Unknown ActionMode!");
    return {kCloseTrick};
}

std::optional<Card> QLearningAI::DoResponse(const MoveSituation& situation, int /*playerLevel*/) {
    ++stats_.responseCount;
    // The hand is kept as it was before the move, since the reward for a lead counts how many
    // cards of the played value it held.
    lastHandCards_ = situation.myHandCards;
    lastActionMode_ = situation.action;

    const QLearning::State_Class state =
        QStateBuilder::Build(situation.myHandCards, situation.trickCards, situation.myState, situation.opponentState);
    // Must come before `MakeAChoice`, so that the state has its legal moves to choose from. The
    // rule-based opponent is asked on every move, even when the state turns out to be known.
    EnsureStateInitialized(state, situation.action, situation.myHandCards, situation.trickCards,
                           staticAI_.DoResponse(situation, kAdviceLevel));
    lastAction_ = botBrain_.MakeAChoice(state.stateString, state.state_attributes);
    explanation_ = fmt::format("🧠 ✅ Q-Learning chose action {} in state {}", lastAction_, state.stateString);
    return QActionMapper::MapToHandCard(lastAction_, situation.myHandCards, log_);
}

void QLearningAI::EnsureStateInitialized(const QLearning::State_Class& state, ActionMode mode, CardSpan handCards,
                                         CardSpan trickCards, std::optional<Card> preferedCard) {
    const std::vector<std::string> legal = GetAvailableActions(mode, handCards, AIBase::getTrumpFromTrick(trickCards));
    // The reference points into the brain's own container, so the seeding below changes the brain
    // directly.
    QLearning::ActionMap& actions = botBrain_.Open_QBrain_Container()[state];
    // A state that the brain entered by itself holds only "CloseTrick". That is no answer to a led card, and a
    // training step after a time-up does leave such a state behind, so it is seeded like a new one.
    if (OffersOnly(actions, legal)) {
        ++stats_.statesFound;
        return;
    }
    // Replaces the whole map, so values learned for this state before are dropped.
    actions = QLearning::ActionMap(legal);
    // `Find` gives null when the preferred move is not among the legal ones, and then no action
    // gets the head start. No preferred card means "CloseTrick".
    if (float* preferred = actions.Find(ActionFor(preferedCard))) *preferred = kPreferredActionValue;
    ++stats_.statesCreated;
}

void QLearningAI::ApplyTrainingStep(const GameModel& gm, CardSpan handCards, CardSpan trickCards) {
    // Nothing has been decided yet, so there is no move to reward.
    if (lastAction_.empty()) return;

    const float reward =
        QLearningRewardEvaluator(log_).Evaluate(lastAction_, lastHandCards_, trickCards, lastActionMode_,
                                                gm.Opponent.WonLastTrick, gm.Opponent.WonLastRound, gm.PointsInTrick);
    stats_.AddReward(reward);
    if (stats_.rewardUpdateCounter % kStepsBetweenReports == 0) {
        log_.Info("📊 Cumulative Reward after {} steps: {}", stats_.rewardUpdateCounter, stats_.CumulativeReward);
    }
    // Runs before `UpdateReward`, so the saved brain does not yet contain this step.
    if (stats_.rewardUpdateCounter % kStepsBetweenSaves == 0) {
        botBrain_.Save_Open_QBrain();
        log_.Info("📊 Saving Brain");
    }
    // The resulting state is seen from the opponent's side: `gm.Opponent` takes the place that
    // `myState` has in `DoResponse`. With the two swapped, training would lead to states other
    // than those looked up for play.
    botBrain_.UpdateReward(reward, QStateBuilder::Build(handCards, trickCards, gm.Opponent, gm.Player), false);
}

// Adds the brain's present `epsilon` to the round's figures.
void QLearningAI::LogRoundStats(int ELO, const GameModel::Statistics& stats) {
    stats_.LogRound(ELO, stats, botBrain_.epsilon);
}

}  // namespace vantor
