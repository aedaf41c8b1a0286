/*
 * Builds blocks on a canvas of 540 x 960 and compares their rectangles, mostly in whole pixels.
 * Changes to children, text, screen size or transform are followed at once by a query, without a
 * layout call in between, so sizes must be brought up to date when they are asked for. The last
 * test checks that a frame is requested only when something visible changed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Scroller.h"
#include "support/TestCanvas.h"

namespace vantor::ui {
namespace {

using test::Pixels;
using test::PixelsOf;

struct LayoutTest : testing::Test, test::TestCanvas {
    Block& TopLeft(Layout layout) {
        layout.alignX = layout.alignY = Align::Start;
        return Add(canvas, layout);
    }
};

TEST_F(LayoutTest, ARowSharesWhatFixedAndPercentChildrenLeave) {
    Block& row = TopLeft({.width = 520, .height = 100, .flow = Flow::Row, .gap = 10, .padding = 10});
    Block& fixed = Add(row, {.width = 50, .height = 20});
    Block& percent = Add(row, {.width = Percent(20), .height = Percent(50), .alignY = Align::End});
    Block& one = Add(row, {.width = Fill(), .height = Fill()});
    Block& three = Add(row, {.width = Fill(3), .height = 10, .margin = {20, 0}});
    Block& badge = Add(row, {.width = 8, .height = 8, .alignX = Align::End, .alignY = Align::Start, .floating = true});

    // Padding leaves 500 of 520. Three gaps, the fixed 50, 20 percent of 500 and the margins of 2
    // * 20 leave 280, shared 1 to 3 as 70 and 210. The floating badge takes no part: it sits in
    // the corner, over the padding.
    EXPECT_EQ(PixelsOf(fixed), (Pixels{10, 40, 50, 20}));
    EXPECT_EQ(PixelsOf(percent), (Pixels{70, 50, 100, 40}));
    EXPECT_EQ(PixelsOf(one), (Pixels{180, 10, 70, 80}));
    EXPECT_EQ(PixelsOf(three), (Pixels{280, 45, 210, 10}));
    EXPECT_EQ(PixelsOf(badge), (Pixels{512, 0, 8, 8}));
}

TEST_F(LayoutTest, AGridLineIsAsHighAsItsHighestCell) {
    Block& grid = TopLeft({.width = 210, .flow = Flow::Grid, .columns = 2, .gap = 10});
    Block& low = Add(grid, {.minHeight = 20});
    Add(grid, {.height = 50});
    Block& last = Add(grid, {.height = 30});

    // Each column is (210 - 10) / 2 = 100 wide. The low cell has only a minimum height, so it
    // stretches to the 50 of its neighbour, and the next line starts at 50 + 10.
    EXPECT_EQ(PixelsOf(low), (Pixels{0, 0, 100, 50}));
    EXPECT_EQ(PixelsOf(last), (Pixels{0, 60, 100, 30}));
    EXPECT_EQ(grid.Size().y, 90);
}

TEST_F(LayoutTest, FollowsChildrenThatHideMoveOrDie) {
    Block& column = TopLeft({.flow = Flow::Column});
    Block& first = Add(column, {.height = 10});
    Block& second = Add(column, {.height = 20});
    Block& third = Add(column, {.height = 40});
    EXPECT_EQ(column.Size().y, 70);

    first.object().SetActive(false);
    EXPECT_EQ(column.Size().y, 60);
    EXPECT_TRUE(first.ScreenRect().IsEmpty());
    second.object().SetParent(canvas.object());
    EXPECT_EQ(column.Size().y, 40);

    // Also when it happens out of sight.
    column.object().SetActive(false);
    third.object().Destroy();
    RunFrames();
    first.object().SetActive(true);
    first.SetHeight(15);
    column.object().SetActive(true);
    EXPECT_EQ(column.Size().y, 15);
}

TEST_F(LayoutTest, TheLongestTextGivesWayFirst) {
    Block& row = TopLeft({.width = 300, .flow = Flow::Row});
    auto& name = Add<Label>(row);
    auto& caption = Add<Label>(row);
    caption.SetText("Challenge");
    const Vec2 captionSize = caption.Size();

    name.SetText("a name that is far too long to share a row with anything");
    EXPECT_EQ(caption.Size(), captionSize);
    EXPECT_NEAR(caption.ScreenRect().Max().x, 300, 0.1);
    // The name has wrapped onto at least two lines, while the caption kept its full width and ends
    // at the row's edge.
    EXPECT_GT(row.Size().y, 1.9f * captionSize.y);
}

TEST_F(LayoutTest, AColumnFitsTheScreenAtItsScrollersCost) {
    Block& window = Add(canvas, {.width = 100, .flow = Flow::Column});
    Add(window, {.height = 60});
    auto& body = Add<Scroller>(window);
    Block& content = Add(body, {.height = 200});
    EXPECT_EQ(window.Size().y, 260);
    EXPECT_EQ(body.Range(), 0);

    content.SetHeight(2000);
    EXPECT_EQ(window.Size().y, 960);
    // The window stops at the screen's 960. The fixed block keeps its 60, the scroller gets the
    // other 900, and 2000 - 900 is left to scroll.
    EXPECT_NEAR(body.Range(), 1100, 0.1);
}

TEST_F(LayoutTest, ScalesAndTurnsWithTheScreen) {
    Block& block = Add(Add(canvas, {.width = Fill(), .height = Fill()}), {.width = 100, .height = 50});
    block.SetLandscapeLayout([](Layout& layout) { layout.width = 200; });
    // The smaller of the two side ratios sets the scale: 1080 x 2400 gives 2, not 2.5. In
    // landscape the reference sides swap, so 1920 x 1080 also gives 2, with the width of 200. A
    // square screen counts as landscape, and the repeated first case shows that the landscape
    // width does not stick.
    const std::pair<glm::ivec2, Pixels> cases[] = {
        {{540, 960}, {220, 455, 100, 50}}, {{1080, 2400}, {440, 1150, 200, 100}}, {{1920, 1080}, {760, 490, 400, 100}},
        {{960, 960}, {380, 455, 200, 50}}, {{540, 960}, {220, 455, 100, 50}},
    };
    for (const auto& [screen, expected] : cases) {
        device.size = screen;
        EXPECT_EQ(PixelsOf(block), expected) << screen.x << "x" << screen.y;
    }
}

TEST_F(LayoutTest, ATransformMovesABlockAndItsChildrenButNotItsNeighbours) {
    Block& row = TopLeft({.flow = Flow::Row});
    Block& shaken = Add(row, {.width = 100, .height = 40, .flow = Flow::Row});
    Block& child = Add(shaken, {.width = 20, .height = 20});
    Block& neighbour = Add(row, {.width = 10, .height = 40});

    shaken.object().SetLocalPosition({10, -200, 0}).SetLocalScale(Vec3(2)).SetLocalEulerAngles({0, 0, 90});
    // The block scales and turns about its centre (50, 20): 100 x 40 becomes 80 x 200. Local y
    // points up, so -200 moves it down, and the centre lands at (60, 220).
    EXPECT_EQ(PixelsOf(shaken), (Pixels{20, 120, 80, 200}));
    // The child's centre lies 40 left of the block's; doubled and turned, that is 80 below it, at
    // (60, 300).
    EXPECT_EQ(PixelsOf(child), (Pixels{40, 280, 40, 40}));
    EXPECT_EQ(PixelsOf(neighbour), (Pixels{100, 0, 10, 40}));
}

TEST_F(LayoutTest, OnlyAVisibleChangeAsksForAFrame) {
    auto& label = Add<Label>(canvas);
    auto& hidden = Add<Label>(canvas);
    hidden.object().SetActive(false);
    label.SetText("same");
    // Clears what the setup asked for, so that only the steps below count.
    scene.TakeInvalidation();

    label.SetText("same");
    hidden.SetText("unseen");
    // Painting must not ask for another frame itself, or the screen would never come to rest.
    Painted<DrawGlyph>();
    Move({5, 5});
    RunFrames(3);
    EXPECT_FALSE(scene.TakeInvalidation());

    label.SetColor({1, 0, 0});
    EXPECT_TRUE(scene.TakeInvalidation());
}

}  // namespace
}  // namespace vantor::ui
