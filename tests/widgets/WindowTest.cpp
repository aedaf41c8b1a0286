/*
 * Builds windows from the widget pieces and checks them through taps, screen rectangles and
 * painted images. Changing `device.size` stands in for another screen or a turned device, and the
 * rectangles read afterwards already follow it without a rebuild. The message box tests cover
 * stacking, scrolling and reopening; the others cover the pieces themselves.
 */
#include <gtest/gtest.h>

#include "engine/render/canvas/Bitmap.h"
#include "support/TestCanvas.h"
#include "widgets/MessageBoxController.h"

namespace vantor::widgets {
namespace {

struct WindowTest : testing::Test, test::TestCanvas {
    MessageBoxController& Open(const std::string& message) {
        auto& box = canvas.object().AddChild("MessageBox").Add<MessageBoxController>();
        // Adding the controller leaves the box closed, so it has to be activated before use.
        EXPECT_FALSE(box.object().IsActiveSelf());
        box.object().SetActive(true);
        box.SetTitleAndMessage("Title", message);
        return box;
    }
    // The name must exist below the root and carry a block, since both results are dereferenced
    // unchecked.
    static ui::Block& Part(const Component& root, std::string_view name) {
        return *root.object().Find(name)->Get<ui::Block>();
    }
};

TEST_F(WindowTest, MessageBoxesCloseFromTheTopDown) {
    MessageBoxController& lower = Open("lower");
    MessageBoxController& upper = Open("upper");
    EXPECT_EQ(upper.Title->Text(), "Title");
    EXPECT_EQ(upper.Message->Text(), "upper");

    // Both boxes cover the same area, so a tap aimed at the lower one lands on the upper one and
    // closes that. Only then can the lower one be reached.
    Tap(Part(lower, "Footer"));
    EXPECT_FALSE(upper.object().IsActiveSelf());
    EXPECT_TRUE(lower.object().IsActiveSelf());
    Tap(Part(lower, "onOkClick"));
    EXPECT_FALSE(lower.object().IsActiveSelf());
}

TEST_F(WindowTest, ALongMessageScrollsInsideEveryScreenAndReopensAtItsTop) {
    MessageBoxController& box = Open(std::string(5000, 'm'));
    auto& body = *box.object().GetInChildren<ui::Scroller>();
    // Covers narrow, wide and square screens. At each size the text must still overflow its
    // scroller while the frame and footer stay in view.
    for (const glm::ivec2 screen : {glm::ivec2{360, 640}, {540, 960}, {1280, 720}, {2560, 1440}, {700, 700}}) {
        device.size = screen;
        const Rect frame = Part(box, "Frame").ScreenRect();
        EXPECT_TRUE(frame.x > 0 && frame.y > 0 && frame.Max().x < screen.x && frame.Max().y < screen.y) << screen.x;
        EXPECT_LE(Part(box, "Footer").ScreenRect().Max().y, frame.Max().y + 0.5f);
        EXPECT_GT(body.Range(), 0);
    }
    body.ScrollTo(300);
    // Closing only deactivates the box, so the offset of 300 would still be there if opening did
    // not reset it.
    box.onOkClick();
    box.object().SetActive(true);
    EXPECT_EQ(body.Position(), 0);
}

TEST_F(WindowTest, PiecesFillTheirFieldsAndFollowTheOrientation) {
    ui::Button* button = nullptr;
    ui::Label* caption = nullptr;
    ui::Block* wide = nullptr;
    ui::Block* upright = nullptr;
    // The pointers are filled during `Build`, and `Out` on the button yields the label inside it.
    Column({Button("Play").As("btnPlay", button).Out(caption), Label("wide").Out(wide).LandscapeOnly(),
            Label("upright").Out(upright).PortraitOnly()})
        .Landscape(Change().Horizontal())
        .Build(canvas.object());
    EXPECT_EQ(button->object().Name(), "btnPlay");
    EXPECT_EQ(caption->Text(), "Play");
    EXPECT_GE(button->Size().y, 44);
    // A piece meant for the other orientation still exists, but its rectangle is empty.
    EXPECT_TRUE(wide->ScreenRect().IsEmpty());
    EXPECT_GT(upright->ScreenRect().y, button->ScreenRect().Max().y);

    device.size = {960, 540};
    EXPECT_TRUE(upright->ScreenRect().IsEmpty());
    EXPECT_GT(wide->ScreenRect().x, button->ScreenRect().Max().x);

    // The variable's type has to match the piece: a label cannot fill a button pointer.
    EXPECT_THROW(Label().Out(button).Build(canvas.object()), std::logic_error);
}

TEST_F(WindowTest, IconsAndFlagsAreMadeAtTheSizeShown) {
    device.size = {1080, 1920};
    Row({Icon(icons::kGold, 20), Flag(), Picture("Flags/png/de.png").Size(40, 40), Picture("missing.png").Size(9)})
        .Build(canvas.object());
    std::vector<glm::ivec2> sizes;
    for (const DrawImage& image : Painted<DrawImage>()) sizes.push_back(LoadBitmap(image.file, image.restSize).size);
    // This screen doubles the units: the icon of 20 is made at 40. The flag picture keeps its 4:3
    // shape within 80 by 80 and becomes 80 by 60. A missing file gives an empty bitmap instead of
    // an error.
    EXPECT_EQ(sizes, (std::vector<glm::ivec2>{{40, 40}, {72, 54}, {80, 60}, {0, 0}}));
}

}  // namespace
}  // namespace vantor::widgets
