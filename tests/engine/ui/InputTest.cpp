/*
 * Sends presses, moves, keys and wheel turns to a canvas and checks which control reacts. Buttons
 * append their name to one shared string, so the order of clicks, and the lack of one, is compared
 * as text. The results of Tap, Press, Release, Hit and Type tell whether the interface took the
 * input, which is checked apart from whether anything was clicked.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/Scroller.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "support/TestCanvas.h"

namespace vantor::ui {
namespace {

// The centre of the 540 x 960 canvas, where blocks without an alignment of their own end up.
constexpr Vec2 kMiddle{270, 480};

struct UiInputTest : testing::Test, test::TestCanvas {
    Button& AddButton(Block& parent, std::string name, const Layout& layout = {.width = 100, .height = 50}) {
        auto& button = Add<Button>(parent, layout);
        button.onClick.Connect([this, name] { clicks += name; }).Release();
        return button;
    }
    Block& AddBackdrop() {
        Block& backdrop = Add(canvas, {.width = Fill(), .height = Fill()});
        backdrop.SetBlocksPointer(true);
        return backdrop;
    }
    // 200 high in the middle of the screen, with rows of 50.
    Scroller& AddList(int rows) {
        auto& list = Add<Scroller>(canvas, {.width = 200, .height = 200, .flow = Flow::Column});
        for (int i = 0; i < rows; ++i) AddButton(list, std::to_string(i), {.height = 50}).SetColor({1, 1, 1});
        return list;
    }

    std::string clicks;
};

TEST_F(UiInputTest, TheTopmostWindowTakesThePress) {
    AddButton(canvas, "hud ");
    Block& lower = AddBackdrop();
    AddButton(lower, "lower ");
    Block& upper = AddBackdrop();
    Button& corner = AddButton(upper, "upper ", {.width = 50, .height = 50, .alignX = Align::Start});
    // It never calls SetBlocksPointer, so presses pass through it although it is painted on top.
    Add(canvas, {.width = Fill(), .height = Fill()}).SetColor({1, 0, 0});  // an effect over everything

    // The upper window's button sits at the left edge, so this tap meets only the backdrop: it is
    // taken, but clicks stays empty.
    EXPECT_TRUE(Tap(kMiddle));
    Tap(corner);
    upper.object().SetActive(false);
    Tap(kMiddle);
    lower.object().SetActive(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, "upper lower hud ");
    EXPECT_FALSE(Tap({5, 5}));
}

TEST_F(UiInputTest, AClickNeedsPressAndReleaseOnAUsableButton) {
    Button& button = AddButton(canvas, "x");
    Press(kMiddle);
    EXPECT_TRUE(button.IsPressed());
    Move({5, 5});
    EXPECT_FALSE(button.IsPressed());
    // The button took the press, so it also gets the release outside it, without a click.
    EXPECT_TRUE(Release({5, 5}));

    Press({5, 5});
    // The reverse: a press that began on nothing does not become the button's when it ends there.
    EXPECT_FALSE(Release(kMiddle));

    Press(kMiddle);
    // A window that opens between press and release must keep the button below from clicking.
    Block& window = AddBackdrop();
    Release(kMiddle);
    window.object().Destroy();

    button.SetInteractable(false);
    // A disabled button still takes the tap, so it does not fall through to what lies behind.
    EXPECT_TRUE(Tap(button));

    button.SetInteractable(true);
    Move(kMiddle);
    Press(kMiddle);
    // The button dies while it is held down; the later move and release must not reach it.
    button.object().Destroy();
    RunFrames();
    Move(kMiddle);
    Release(kMiddle);
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(canvas.Focused(), nullptr);
}

TEST_F(UiInputTest, TheKeyboardStaysInTheTopmostWindow) {
    Tap(AddButton(canvas, "covered "));
    clicks = "";
    Block& window = AddBackdrop();
    AddButton(window, "first ", {.width = 50, .height = 50, .alignX = Align::Start});
    AddButton(window, "second ", {.width = 50, .height = 50, .alignX = Align::End});

    // The covered button was tapped last, but Enter must not reach it beneath the window, where
    // Tab has not chosen anything yet.
    EXPECT_FALSE(Hit(Key::Enter));
    // The third Tab wraps from the second button to the first.
    for (int i = 0; i < 3; ++i) {
        Hit(Key::Tab);
        Hit(Key::Enter);
    }
    EXPECT_EQ(clicks, "first second first ");
}

TEST_F(UiInputTest, ADragScrollsInsteadOfClickingAndGlidesToRest) {
    Scroller& list = AddList(100);
    Press(kMiddle);
    for (int step = 1; step <= 5; ++step) {
        // Time has to pass between the moves, or the drag would have no speed to glide on with
        // after the release.
        RunFrames();
        Move(kMiddle - Vec2(0, 20 * step));
    }
    Release(kMiddle - Vec2(0, 100));
    EXPECT_EQ(list.Position(), 100);
    EXPECT_EQ(clicks, "");

    RunFor(3);
    EXPECT_FALSE(list.IsGliding());
    EXPECT_GT(list.Position(), 200);

    list.ScrollTo(100);
    // The list's top edge is at 380, so this tap at 490 is 110 into the view. With 100 scrolled
    // away that is 210 into the content, and 210 / 50 falls in row 4.
    Tap(kMiddle + Vec2(0, 10));
    EXPECT_EQ(clicks, "4");
    EXPECT_FALSE(Tap(kMiddle - Vec2(0, 105))) << "a row that is scrolled out of the list takes no press";
}

TEST_F(UiInputTest, ScrollingStaysWithinTheContent) {
    Scroller& list = AddList(10);
    const auto turn = [&](float notches) {
        canvas.Handle({.kind = InputEvent::Kind::Wheel, .position = kMiddle, .wheel = notches});
        return list.Position();
    };
    EXPECT_EQ(turn(1), 0);
    // Ten rows are 500 high and the view shows 200, so 300 is the furthest position.
    EXPECT_EQ(turn(-100), 300);
    EXPECT_LT(turn(1), 300);

    list.ScrollToIndex(5);
    // Row 5 spans 250 to 300; its middle, 275, less half the view gives 175.
    EXPECT_EQ(list.Position(), 175);
    const auto rows = list.object().GetAllInChildren<Button>();
    rows[1]->ScrollIntoView();
    // ScrollIntoView moves no further than needed: row 1 starts at 50 and lands at the top, while
    // row 8 ends at 450 and lands at the bottom, 450 - 200 = 250.
    EXPECT_EQ(list.Position(), 50);
    rows[8]->ScrollIntoView();
    EXPECT_EQ(list.Position(), 250);

    for (std::size_t i = 5; i < rows.size(); ++i) rows[i]->object().SetActive(false);
    // Five rows are left, 250 high, so the position is pulled back to the new furthest, 50.
    EXPECT_EQ(list.Position(), 50);
}

TEST_F(UiInputTest, RowsOutOfViewAreNotPainted) {
    AddList(351).ScrollToIndex(200);
    // Centring row 200 scrolls to 9925, which shows rows 198 to 202, the first and last by half.
    EXPECT_LE(Painted<DrawFill>().size(), 8u);
    EXPECT_GE(Painted<DrawFill>().size(), 5u);
}

TEST_F(UiInputTest, ASliderKeepsItsValueInRangeAndReportsEveryChange) {
    Scroller& list = AddList(0);
    auto& slider = Add<Slider>(list, {.height = 50});
    Add(list, {.height = 500});
    std::vector<float> reported;
    slider.onChanged.Connect([&](float value) { reported.push_back(value); }).Release();

    slider.SetMax(107);
    slider.SetMin(7);
    slider.SetValue(5);
    Press(slider.ScreenRect().Center());
    Move({9999, 0});
    Release({9999, 0});
    // Raising the minimum lifts the value to 7. SetValue(5) is held at 7 and reports nothing, the
    // centre of the range gives 57, and the drag past the end stops at 107.
    EXPECT_EQ(reported, (std::vector<float>{7, 57, 107}));
    EXPECT_EQ(list.Position(), 0);

    // With the maximum below the minimum, the minimum is tested first.
    slider.SetMax(-0.9f);
    slider.SetMin(0);
    slider.SetValue(-5);
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(UiInputTest, AToggleReportsChangesOnly) {
    auto& toggle = Add<Toggle>(canvas, {.width = 100, .height = 50});
    toggle.onChanged.Connect([&](bool on) { clicks += on ? "on " : "off "; }).Release();
    Tap(toggle);
    toggle.SetOn(true);
    toggle.SetOn(false);
    toggle.SetOnWithoutNotify(true);
    Tap(toggle);
    // The first tap turns it on, SetOn(true) changes nothing, SetOn(false) reports, and the silent
    // switch on shows only in the last tap turning it off.
    EXPECT_EQ(clicks, "on off off ");
}

TEST_F(UiInputTest, ATextInputEditsWholeCharacters) {
    auto& input = Add<TextInput>(canvas, {.width = 200, .height = 50});
    EXPECT_FALSE(Type("lost"));
    input.TextLabel().SetText("aü€");
    Tap(input);
    Hit(Key::Left);
    // Left steps over the three bytes of €, and Backspace removes both bytes of ü.
    Hit(Key::Backspace);
    Type("<b>");
    EXPECT_EQ(input.TextLabel().PlainText(), "a<b>€");

    device.clipboard = "two\nlines" + std::string(1000, 'x');
    Hit(Key::SelectAll);
    Hit(Key::Paste);
    // The line break is dropped from the pasted text, and the rest is cut at kMaxLength.
    EXPECT_TRUE(input.Text().starts_with("twolinesx"));
    EXPECT_EQ(input.Text().size(), TextInput::kMaxLength);
    EXPECT_NEAR(Painted<DrawFill>().back().shape.rect.x, input.ScreenRect().Max().x, 1) << "the caret is in view";

    EXPECT_TRUE(canvas.ReplaceFocusedText("new"));
    EXPECT_EQ(input.Text(), "new");
    // Hiding the input makes it lose the focus, so there is nothing left to replace.
    input.object().SetActive(false);
    EXPECT_FALSE(canvas.ReplaceFocusedText("hidden"));
}

}  // namespace
}  // namespace vantor::ui
