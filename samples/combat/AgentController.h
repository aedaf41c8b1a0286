// The skeleton of a combat agent, to copy and fill in. Its actions are empty, so as it stands a session never ends.
#pragma once

#include <string>
#include <vector>

#include "qlearning/OpenQLearningBrain.h"

namespace vantor::QLearningExample {

class AgentController final : public Component {
public:
    AgentController(SceneObject& object, QLearning::OpenQLearningBrain& brain)
        : Component(object), ourBrainScript_(brain) {}

    void ExampleRound();
    // Plays a round every tenth of a second until `amountOfSessions` sessions are over, and then saves the brain.
    Routine RunTrainingSessions();
    float RewardForActions() const;
    void ResetHealth();

    std::vector<std::string> actions{"Attack", "Defend", "Flee"};
    int playerHealth = 10;
    int enemyHealth = 10;
    int amountOfSessions = 10;
    int sessionsSoFar = 0;

private:
    void Start() override;
    std::string StateString() const;

    // A game's own rules go here.
    void AgentAttack() {}
    void AgentDefend() {}
    void AgentFlee() {}
    void EnemyAttack() {}

    QLearning::OpenQLearningBrain& ourBrainScript_;
};

}  // namespace vantor::QLearningExample
