// The battle trainer: many heroes fight at once, a round a frame, and all of them teach one brain.
#pragma once

#include "qlearning/OpenQLearningBrain.h"
#include "samples/battle/FightInstance.h"

namespace vantor::ui {
class Label;
}

namespace vantor::QLearningExample {

class BattleBot final : public Component {
public:
    BattleBot(SceneObject& object, QLearning::OpenQLearningBrain& brain, ui::Label& battleTrainingText)
        : Component(object), battleBrain_(brain), battleTrainingText_(battleTrainingText) {}

    // Neither starts anything during training. A single fight logs each of its rounds.
    void FightButtonClick();
    void MultiFightTraining();

    bool training() const { return training_.IsRunning(); }
    const FightInstance& LastFight() const { return lastFight_; }

    int battlesAmount = 1000;
    int heroAmount = 10;  // fights that start together

    // From the hero's side.
    int battlesFinished = 0;
    int battlesWon = 0;
    int battlesLost = 0;
    int battlesFled = 0;
    int battlesTimerOut = 0;

private:
    void Start() override;
    Routine Train();
    Routine WaitForBattles();
    Routine Battle(bool singleFight);
    void SimulateARound(FightInstance& fight, bool singleFight);
    void Count(FightInstance::Outcome outcome);

    QLearning::OpenQLearningBrain& battleBrain_;
    ui::Label& battleTrainingText_;
    FightInstance lastFight_;
    Routine training_;
    int battlesRunning_ = 0;
};

}  // namespace vantor::QLearningExample
