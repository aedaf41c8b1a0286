/*
 * Runs three visual effects on one block and reads colour, border, scale and angle after measured
 * stretches of simulated time. Each test also interrupts its effect, by a restart or by disabling
 * it, to see what state is left behind.
 */
#include <gtest/gtest.h>

#include "shell/effects/BadMoveEffectController.h"
#include "shell/effects/PulsingBorderTween.h"
#include "shell/effects/RotateUIBlock.h"
#include "support/TestCanvas.h"

namespace vantor {
namespace {

class EffectsTest : public testing::Test, public test::TestCanvas {
protected:
    ui::Block& block = Add(canvas);
    SceneObject& object = block.object();
};

TEST_F(EffectsTest, ASecondFlashStartsFromNothingAndRunsInFull) {
    auto& effect = object.Add<BadMoveEffectController>(block);
    effect.Flash();
    RunFor(0.1);
    EXPECT_GT(block.GetColor().a, 0.1F);
    effect.Flash();
    EXPECT_EQ(block.GetColor().a, 0);
    // The flash lasts between 0.18 and 0.28 s. Had the second call merely continued the first,
    // 0.28 s would have passed here and the block would be clear again.
    RunFor(0.18);
    EXPECT_GT(block.GetColor().a, 0);
    RunFor(0.1);
    EXPECT_EQ(block.GetColor(), (Color{1, 0, 0, 0}));
}

TEST_F(EffectsTest, APulseSwingsToItsPeakAndLeavesTheBlockAsItWas) {
    const ui::Border rest{{0, 0, 1, 1}, 2};
    block.SetBorder(rest);
    auto& pulse = object.Add<PulsingBorderTween>(block);
    // The second round shows that the rest values were not picked up in mid-pulse.
    for (int time = 0; time < 2; ++time) {
        pulse.SetEnabled(true);
        RunFor(1.8);
        EXPECT_NEAR(object.LocalScale().x, 1.08, 0.005);
        EXPECT_NEAR(block.GetBorder().width, 6, 0.1);
        pulse.SetEnabled(false);
        RunFor(0.3);
        EXPECT_EQ(block.GetBorder(), rest);
        EXPECT_EQ(object.LocalScale(), Vec3(1));
    }
}

TEST_F(EffectsTest, ARotationKeepsItsAngleWhenDisabledOrWithoutAnAxis) {
    auto& rotation = object.Add<RotateUIBlock>();
    RunFor(2.5);
    rotation.SetEnabled(false);
    const float stoppedAt = object.LocalEulerAngles().z;
    EXPECT_NEAR(stoppedAt, 90, 4);

    // A zero axis has no direction; normalizing it would give NaN, which the comparison below
    // would reject.
    rotation.rotationAxis = Vec3(0);
    rotation.SetEnabled(true);
    RunFor(0.7);
    EXPECT_FLOAT_EQ(object.LocalEulerAngles().z, stoppedAt);

    // Only the direction of the axis counts: its length of 5 does not multiply the 45 degrees.
    rotation.rotationAxis = {0, 0, 5};
    rotation.rotationDegrees = 45;
    rotation.loop = false;
    rotation.StartRotation();
    RunFor(5);
    EXPECT_FLOAT_EQ(object.LocalEulerAngles().z, stoppedAt + 45);
}

}  // namespace
}  // namespace vantor
