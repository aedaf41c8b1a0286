/*
 * Exercises three helper components on a test canvas: one restores a lost focus, one warns about
 * oversized labels and one fits a box collider to its block. They do their work over the frames
 * that the tests run, so the number of frames before a check is part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "support/TestCanvas.h"
#include "widgets/utilities/BlockColliderResizer.h"
#include "widgets/utilities/FocusMonitor.h"
#include "widgets/utilities/FontTextureDiagnostic.h"

namespace vantor {
namespace {

struct BlockUtilitiesTest : testing::Test, test::TestCanvas {};

TEST_F(BlockUtilitiesTest, TheFocusGoesBackToTheLastBlockOrTheFallback) {
    auto& monitor = canvas.object().Add<FocusMonitor>(canvas);
    const auto refocus = [&] {
        canvas.SetFocus(nullptr);
        monitor.RefocusAfterDelay();
        RunFor(0.2);
        return canvas.Focused();
    };
    // With game time stopped, the refocus can only arrive if its delay runs on unscaled time.
    loop.SetTimeScale(0);
    EXPECT_EQ(refocus(), nullptr);
    EXPECT_TRUE(log.Has("[FocusMonitor] No UIBlock available to restore focus."));

    monitor.fallbackFocusTarget = &Add(canvas);
    EXPECT_EQ(refocus(), monitor.fallbackFocusTarget.Get());

    auto& button = Add<ui::Button>(canvas, {.width = 50, .height = 50});
    button.object().SetName("Play");
    Tap(button);
    // The tapped button now wins over the fallback. Clearing the focus is logged as a change to
    // null but does not replace the remembered block.
    EXPECT_EQ(refocus(), &button);
    EXPECT_TRUE(log.Has("[FocusMonitor] ControlID: 0, Focus changed to: Play"));
    EXPECT_TRUE(log.Has("[FocusMonitor] ControlID: 0, Focus changed to: null"));
}

TEST_F(BlockUtilitiesTest, AnOversizedLabelWarnsInEveryFrame) {
    auto& label = Add<ui::Label>(canvas, {.width = 8192, .height = 8192});
    label.object().SetName("Rules");
    label.object().Add<FontTextureDiagnostic>();
    // 8192 on both sides is still accepted, so these two frames add nothing to the count of three
    // below.
    RunFrames(2);
    label.SetLayout({.width = 9000, .height = 100});
    RunFrames(3);
    EXPECT_EQ(log.Count("FontTextureDiagnostic"), 3);
    EXPECT_TRUE(log.Has("TextBlock 'Rules' has size 9000x100, which may exceed WebGL texture limits."));
}

TEST_F(BlockUtilitiesTest, TheColliderWaitsFiveFramesForASize) {
    // Four must come before five: the log is kept between rounds, and the message of a failed wait
    // would spoil the check of the successful one.
    for (const int emptyFrames : {4, 5}) {
        ui::Block& block = Add(canvas);
        auto& collider = block.object().Add<BoxCollider>(Vec3(7));
        auto& resizer = block.object().Add<BlockColliderResizer>();
        resizer.debugLogging = true;
        RunFrames(emptyFrames);
        block.SetLayout({.width = 30, .height = 20});
        RunFrames(3);
        // After five empty frames the resizer has given up, and the collider keeps its starting
        // size of 7.
        EXPECT_EQ(collider.size, emptyFrames == 4 ? Vec3(30, 20, 1) : Vec3(7));
        EXPECT_EQ(log.Has("stayed zero"), emptyFrames == 5);

        block.SetLayout({});
        // A direct call works even after the wait was given up, and here it applies a zero size,
        // with the depth kept at 1.
        EXPECT_TRUE(resizer.ResizeCollider(false));
        EXPECT_EQ(collider.size, Vec3(0, 0, 1));
    }
}

}  // namespace
}  // namespace vantor
