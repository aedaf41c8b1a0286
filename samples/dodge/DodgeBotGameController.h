// Shares a number of training sessions out among the lane dodgers below its object.
#pragma once

#include <vector>

#include "samples/dodge/DodgeBotExample.h"

namespace vantor::QLearningExample {

class DodgeBotGameController final : public Component {
public:
    using Component::Component;

    void StartDodgeBotRun() {
        if (dodgeBots.empty()) dodgeBots = object().GetAllInChildren<DodgeBotExample>(false);
        for (DodgeBotExample* bot : dodgeBots) {
            bot->trainingSessionsCount = amountOfTries / static_cast<int>(dodgeBots.size());
            bot->botBrain.epsilonDynamicDecayTotalSessionValue = bot->trainingSessionsCount;
            bot->StartTraining();
        }
    }

    std::vector<DodgeBotExample*> dodgeBots;
    int amountOfTries = 1000;
};

}  // namespace vantor::QLearningExample
