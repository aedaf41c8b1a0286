// A scene to put brains in.
#pragma once

#include <gtest/gtest.h>

#include "qlearning/OpenQLearningBrain.h"
#include "support/TestScene.h"

namespace vantor::QLearning {

class BrainFixture : public testing::Test, public test::TestScene {
protected:
    static constexpr char kBrainFile[] = "DazuDadUredi.brain";
    static constexpr char kReplayFile[] = "replay_Buffer_DazuDadUredi.brain";

    // Not yet initialised; its one base state "base" has the actions "A" and "B".
    OpenQLearningBrain& NewBrain() {
        auto& added = scene.AddObject("Brain").Add<OpenQLearningBrain>();
        added.State_And_Actions = {{{"base"}, {"A", "B"}}};
        return added;
    }

    float& Value(const std::string& state, const std::string& action) {
        return *brain.Open_QBrain_Container().at({state}).Find(action);
    }

    static void Step(OpenQLearningBrain& learner, float reward = 1) {
        learner.MakeAChoice("base");
        learner.UpdateReward(reward, {"base"}, true);
    }

    OpenQLearningBrain& brain = NewBrain();
};

}  // namespace vantor::QLearning
