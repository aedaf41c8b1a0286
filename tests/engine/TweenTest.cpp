/*
 * Plays tweens against the test clock and checks values partway, at completion, after a stop and
 * after the target's destruction. Most tests act on one shared object, and MoveAndGrow builds the
 * sequence that two of them run or cut short.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace vantor {
namespace {

struct TweenTest : testing::Test, test::TestScene {
    // Lasts 3 seconds: x moves during the first while the scale grows in its first half, the
    // callback runs at 1, the delay ends at 2, and y moves until 3.
    Tween MoveAndGrow() {
        return Tween::Sequence(scene)
            .Chain(Tween::LocalPosition(object, {10, 0, 0}, {1, Ease::Linear}))
            .Group(Tween::Scale(object, Vec3(3), {0.5F}))
            .ChainCallback([this] { seenByCallback = object.LocalPosition(); })
            .ChainDelay(1)
            .Chain(Tween::LocalPosition(object, {10, 4, 0}, {1, Ease::Linear}));
    }

    SceneObject& object = scene.AddObject("object");
    Vec3 seenByCallback{-1};
};

TEST_F(TweenTest, ASequenceRunsItsStepsInTime) {
    const Tween sequence = MoveAndGrow();
    RunFor(0.5);
    EXPECT_NEAR(object.LocalPosition().x, 5, 0.01);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    RunFor(2);
    // At 2.5 seconds the last step is half done, so y is half of 4.
    EXPECT_NEAR(object.LocalPosition().y, 2, 0.01);
    Await(sequence.Finished());
    EXPECT_NEAR(clock.Now(), 3, 0.02);
}

TEST_F(TweenTest, CompletingEarlyPassesThroughEveryStepAndStoppingThroughNone) {
    const Tween stopped = MoveAndGrow();
    stopped.Stop();
    stopped.Complete();
    RunFor(4);
    EXPECT_EQ(object.LocalPosition(), Vec3(0));
    EXPECT_TRUE(stopped.Finished().IsDone());

    const Tween completed = MoveAndGrow();
    RunFor(0.25);
    completed.Complete();
    EXPECT_EQ(seenByCallback, Vec3(10, 0, 0));
    EXPECT_EQ(object.LocalPosition(), Vec3(10, 4, 0));
    EXPECT_FALSE(completed.IsAlive());
}

TEST_F(TweenTest, DestroyingTheTargetReleasesWhoeverWaits) {
    // This one has no end of its own, so only the destruction of its target can finish it.
    const Tween endless = Tween::Scale(object, Vec3(2), {1, Ease::Linear, TweenSettings::kEndless});
    const Tween sequence = Tween::Sequence(scene).ChainDelay(1).Chain(Tween::Scale(object, Vec3(5), {1}));
    object.Destroy();
    Await(endless.Finished(), 1);
    Await(sequence.Finished(), 3);
}

TEST_F(TweenTest, CycleModes) {
    // 1.25 seconds is a quarter into the second cycle: Restart gives 2.5 again, Yoyo comes back
    // from 10 to 7.5, and Incremental goes on from 10 to 12.5.
    const std::pair<CycleMode, float> cases[] = {
        {CycleMode::Restart, 2.5F}, {CycleMode::Yoyo, 7.5F}, {CycleMode::Incremental, 12.5F}};
    for (const auto& [mode, expected] : cases) {
        float value = 0;
        const Tween tween = Tween::Custom(object, 0.0F, 10.0F, {1, Ease::Linear, TweenSettings::kEndless, mode},
                                          [&](float step) { value = step; });
        RunFor(1.25);
        tween.Stop();
        EXPECT_NEAR(value, expected, 0.01);
    }
}

TEST_F(TweenTest, ShakesMoveTheTargetAndLeaveItAtRest) {
    object.SetLocalPosition({1, 2, 3});
    Tween::PunchLocalPosition(object, {{0, 0, 1}, 1});
    Tween::Sequence(scene).Chain(Tween::ShakeLocalRotation(object, {{0, 0, 15}, 1}));
    RunFor(0.13);
    EXPECT_GT(object.LocalPosition().z, 3.1F);
    EXPECT_GT(std::abs(object.LocalEulerAngles().z), 1);
    // Must also reach the shake that runs inside a sequence.
    Tween::CompleteAll(object);
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(object.LocalEulerAngles(), Vec3(0));
}

}  // namespace
}  // namespace vantor
