// What every screen owes a player's fingers and eyes, at the sizes of real screens.
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "shell/ScreenFixture.h"
#include "shell/dialogs/BetWindowController.h"
#include "shell/dialogs/PlayerInputController.h"
#include "widgets/MessageBoxController.h"

namespace vantor {
namespace {

// Least length of a control's shorter side, in the units of ScreenRect.
constexpr float kSmallestTarget = 44;

// Adds a list of screens that can be opened one after another, and a way back to the menu between
// them. A new window goes into both: Screens() opens it, and Reset() has to hide it, or its
// controls would be measured again as part of the screens that follow.
class ScreenSizesTest : public test::ScreenFixture {
protected:
    // Each opens one screen and says what it is.
    std::vector<std::pair<const char*, std::function<void()>>> Screens() {
        return {
            {"menu", [] {}},
            {"settings", [this] { ui.showSettings(); }},
            {"levels", [this] { ui.showLevelChoose(); }},
            {"bet", [this] { ui.screen.BetWindow->Open(); }},
            {"name", [this] { ui.ShowUserInput(); }},
            {"rules", [this] { ui.ShowRulesMessageBox(); }},
            {"game",
             [this] {
                 // The hint buttons are switched on by hand, because in play they depend on the
                 // level and on whose turn it is.
                 ui.SetButtonsToGameMode(true, true);
                 ui.screen.GameInfo->SetActive(true);
                 ui.screen.btnHint->SetActive(true);
                 ui.screen.btnShowIndicator->SetActive(true);
             }},
        };
    }

    void Reset() {
        for (SceneObject* window : {ui.screen.Settings, ui.screen.LevelChoose, &ui.screen.BetWindow->object(),
                                    &ui.screen.InputBox->object(), &ui.screen.MessageBox->object()}) {
            window->SetActive(false);
        }
        ui.ResetGameStateUI("");
    }
};

TEST_F(ScreenSizesTest, EveryControlIsLargeEnoughToTouch) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {960, 540}}) {
        device.size = size;
        for (const auto& [name, open] : Screens()) {
            Reset();
            open();
            // The new size and the opened window need frames to be laid out before rectangles are
            // read.
            RunFrames(2);
            // The development switches, which only a development build shows, are left out.
            for (ui::Control* control : scene.FindAll<ui::Control>()) {
                if (!control->object().IsActiveInHierarchy()) continue;
                const Rect rect = control->ScreenRect();
                // Nothing to touch here, and a side of zero would fail the check below.
                if (rect.IsEmpty()) continue;
                SCOPED_TRACE(
                    fmt::format("{} on the {} screen at {}x{}", control->object().Name(), name, size.x, size.y));
                EXPECT_GE(std::min(rect.width, rect.height), kSmallestTarget);
            }
        }
    }
}

// Uses extreme texts, fifty of a wide letter and seven digits, and asks for three things at each
// size: amounts on a single uncut line, everything within the screen, and no neighbours
// overlapping.
TEST_F(ScreenSizesTest, ALongNameAndSevenDigitsOfGoldFitTheHeaderOnEveryScreen) {
    ui.ports.servicePlayerName = [] { return std::string(50, 'W'); };
    ui.ports.goldBalance = [] { return 9'999'999; };
    profile.Identity().DiamondsOwned = 9'999'999;
    ui.updateUserInfo();
    // Changed figures shake and grow for 0.8 s; measured earlier, their rectangles would be too
    // large.
    RunFor(1);
    for (const glm::ivec2 size : {glm::ivec2(360, 640), {540, 960}, {1280, 720}, {2560, 1440}}) {
        device.size = size;
        RunFrames(2);
        SCOPED_TRACE(fmt::format("at {}x{}", size.x, size.y));
        const auto rectOf = [&](const char* name) { return scene.Find(name)->Get<ui::Block>()->ScreenRect(); };
        for (const char* amount : {"PlayerGold", "PlayerDiamonds"}) {
            EXPECT_EQ(scene.Find(amount)->Get<ui::Label>()->ShownLines(), std::vector<std::string>{"9999999"});
        }
        for (const char* name :
             {"PlayerName", "PlayerGold", "PlayerDiamonds", "PlayerELO", "PlayerLevel", "btnLobby"}) {
            // Half a unit is taken off each side, so that rounding at the screen's edge does not
            // count as leaving it.
            const Rect rect = rectOf(name).Grown(-0.5F);
            EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.Max().x <= size.x && rect.Max().y <= size.y)
                << name << " leaves the screen";
        }
        // Only the first entry spells out std::pair; it fixes the element type to which the braced
        // ones convert.
        for (const auto& [a, b] : {std::pair("PlayerName", "PlayerGoldUIBlock2D"),
                                   {"PlayerGoldUIBlock2D", "PlayerDiamonds"},
                                   {"PlayerDiamonds", "btnLobby"},
                                   {"PlayerName", "btnLobby"}}) {
            EXPECT_TRUE(rectOf(a).Intersection(rectOf(b)).IsEmpty()) << a << " overlaps " << b;
        }
    }
}

}  // namespace
}  // namespace vantor
