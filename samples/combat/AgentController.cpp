/*
 * Connects a learning brain to a fight between two health counters. Start hands the brain its
 * first state and the actions. ExampleRound asks it for an action, lets both sides act and reports
 * the reward with the state that results, while RunTrainingSessions repeats such rounds and counts
 * the sessions.
 */
#include "samples/combat/AgentController.h"

#include "base/Runtime.h"

namespace vantor::QLearningExample {
namespace {

constexpr int kFullHealth = 10;
constexpr double kSecondsPerRound = 0.1;

}  // namespace

void AgentController::Start() {
    ourBrainScript_.State_And_Actions = {{{StateString()}, actions}};
    ourBrainScript_.InitializeQBrain();
}

void AgentController::ExampleRound() {
    const std::string action = ourBrainScript_.MakeAChoice(StateString());
    if (action == "Attack") AgentAttack();
    if (action == "Defend") AgentDefend();
    if (action == "Flee") AgentFlee();
    EnemyAttack();
    ourBrainScript_.UpdateReward(RewardForActions(), {StateString()}, false);
}

Routine AgentController::RunTrainingSessions() {
    sessionsSoFar = 0;
    ResetHealth();
    ourBrainScript_.ResetAnnealingEpisodeDecayCount();
    while (sessionsSoFar < amountOfSessions) {
        // A finished fight takes a pass of its own: it is counted and both sides are refilled, and
        // the next round starts from full health after the delay.
        if (playerHealth <= 0 || enemyHealth <= 0) {
            ++sessionsSoFar;
            ResetHealth();
            ourBrainScript_.UpdateEpisodeForSessionAnnealingDecay();
            ourBrainScript_.ResetDecayInteractionCounter();
        } else {
            ExampleRound();
        }
        co_await loop().Delay(kSecondsPerRound);
    }
    ourBrainScript_.Save_Open_QBrain();
}

float AgentController::RewardForActions() const {
    // The player's death is tested first, so a round in which both fall pays -1.
    if (playerHealth <= 0) return -1;
    return enemyHealth <= 0 ? 1 : 0;
}

void AgentController::ResetHealth() {
    playerHealth = kFullHealth;
    enemyHealth = kFullHealth;
}

std::string AgentController::StateString() const {
    return fmt::format("{},{}", playerHealth, enemyHealth);
}

}  // namespace vantor::QLearningExample
