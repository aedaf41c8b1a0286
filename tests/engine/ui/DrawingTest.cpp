/*
 * Renders a canvas to an image and looks at its pixels: exact colours around the edges of a panel,
 * and equal pictures before and after large glyphs crowd the text atlas.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/host/Screenshots.h"
#include "engine/ui/Label.h"
#include "support/TestCanvas.h"

namespace vantor::ui {
namespace {

struct DrawingTest : testing::Test, test::TestCanvas {
    Screenshots screenshots{scene};
};

// Packs a pixel as 0xRRGGBB and leaves out alpha, so opaque red gives 0xFF0000.
std::uint32_t RgbAt(const Image& image, int x, int y) {
    const std::uint8_t* pixel = image.At(x, y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

TEST_F(DrawingTest, ShapesAreCrispRoundedAndClipped) {
    Block& panel =
        Add(canvas, {.width = 200, .height = 200, .alignX = Align::Start, .alignY = Align::Start, .margin = 100});
    panel.SetColor({1, 0, 0});
    panel.SetCornerRadius(30);
    panel.SetBorder({{0, 1, 0}, 4});
    panel.SetClipsChildren(true);
    // Twice as wide as the panel, so it sticks out on both sides. It covers rows 150 to 169: row
    // 160 crosses the child, row 170 is just below it. The border takes columns 100 to 103.
    Add(panel, {.width = 400, .height = 20, .alignY = Align::Start, .offsetY = 50}).SetColor({0, 0, 1});

    const Image image = screenshots.Take();
    EXPECT_EQ(RgbAt(image, 102, 102), 0x000000u) << "corner";
    EXPECT_EQ(RgbAt(image, 99, 160), 0x000000u) << "outside, where the child is cut off";
    EXPECT_EQ(RgbAt(image, 100, 160), 0x00FF00u) << "border";
    EXPECT_EQ(RgbAt(image, 104, 160), 0x0000FFu) << "child";
    EXPECT_EQ(RgbAt(image, 104, 170), 0xFF0000u) << "body";
}

TEST_F(DrawingTest, TextLooksTheSameAfterTheAtlasRanFull) {
    auto& label = Add<Label>(canvas, {.alignY = Align::Start});
    label.SetText("Sevens are always trump");
    const Image before = screenshots.Take();
    // The alpha bytes of an opaque picture alone give 540 * 960 hits, so the 100 beyond them show
    // that letters were painted.
    ASSERT_GT(std::ranges::count(before.pixels, 0xFF), 540 * 960 + 100) << "nothing was drawn";

    // Several times what the first atlas holds, beside the screen.
    for (int size = 200; size < 230; ++size) {
        auto& filler = Add<Label>(canvas, {.offsetX = 5000});
        filler.SetStyle({.size = static_cast<float>(size), .wrap = false});
        filler.SetText("MWOQ@");
    }
    const Image during = screenshots.Take();
    EXPECT_TRUE(during.pixels == before.pixels);
    EXPECT_TRUE(screenshots.Take().pixels == before.pixels);
}

}  // namespace
}  // namespace vantor::ui
