// One sample's scene, built and started, with a driver for its controls.
#pragma once

#include <gtest/gtest.h>

#include "engine/host/Driver.h"
#include "qlearning/OpenQLearningBrain.h"
#include "samples/Samples.h"
#include "support/TestScene.h"

namespace vantor::QLearningExample {

// The scene's build function is the template argument, so a suite needs just an alias, or a
// subclass that adds helpers.
template <void (*build)(Scene&)>
class SampleFixture : public testing::Test, public test::TestScene {
protected:
    SampleFixture() {
        scene.Build([this] { build(scene); });
        RunFrames();
    }
    // A logged warning fails the test even when its own checks pass. A subclass that overrides
    // this must call it.
    void TearDown() override { EXPECT_EQ(log.Text(LogLevel::Warning), ""); }

    // Requires a scene with a brain in it.
    QLearning::OpenQLearningBrain& Brain() { return *scene.FindFirst<QLearning::OpenQLearningBrain>(); }

    Driver driver{scene, device, [this](const auto& condition, double limit) { return RunUntil(condition, limit); }};
};

}  // namespace vantor::QLearningExample
