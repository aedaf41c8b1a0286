// The settings window, and the switches of a development build.
#include "shell/BuildDisplayer.h"
#include "shell/screens/Screens.h"

namespace vantor::screens {
namespace {

using namespace widgets;

// clang-format off

Piece SmallPrint() {
    return Caption().FontSize(14).Centered().ShrinkToFit();
}

// The toggle's new value is dropped and `flip` only inverts the state behind it. The toggle is
// drawn as off at first, so the two agree only if that state also starts off and is not flipped
// elsewhere without updating the toggle. The action is moved into the handler because it has to
// outlive this call.
Piece Switch(const char* caption, Action flip) {
    return Toggle(caption, false, [flip = std::move(flip)](bool) { flip(); })
        .FontSize(13).Size(Fill(), 28).MinHeight(28).Padding({8, 0, ui::Toggle::kSwitchRoom - 8, 0})
        .Tint(theme::BackgroundColor);
}

}  // namespace

// Returns only a description. The pointers in GameScreen are to be relied on once a controller has
// built the window from it, and the handlers keep a reference to `ui`, which must therefore
// outlive the window. Music passes the wanted state on, whereas sound and the tavern ignore the
// value and merely flip.
WindowOptions SettingsWindow(UIController& ui) {
    GameScreen& screen = ui.screen;
    return {
        .title = "Settings",
        .body = {
            Panel({
                Toggle(icons::kMusic, "Music", true, [&ui](bool on) { ui.ports.setMusicEnabled(on); })
                    .As("chkMusic", screen.chkMusic).Grow(),
                Toggle(icons::kSound, "Sound", true, [&ui](bool) { ui.ports.toggleMute(); }).Named("chkSFX").Grow(),
            }).Gap(0).Padding(theme::kSmallGap).Landscape(Change().Horizontal()),
            Column({
                Button(icons::kEdit, "Change name", [&ui] { ui.ShowUserInput(); }).Named("ShowUserInput").Grow(),
                Button(icons::kCopy, "Copy player id", [&ui] { ui.CopyPlayerIdToClipBoard(); })
                    .Named("CopyPlayerIdToClipBoard").Grow(),
                Button(icons::kInfo, "System info", [&ui] { ui.showSysInfo(); }).Named("showSysInfo").Grow(),
            }).Landscape(Change().Horizontal()),
            Toggle("Show the tavern", true, [&ui](bool) { ui.OnToggleCasino(); }).As("chkCasino", screen.chkCasino),
            Divider(),
            Column({
                SmallPrint().As("PlayerIdLabel", screen.PlayerIdLabel).Verbatim(),
                SmallPrint().As("appStarts", screen.appStarts),
                SmallPrint().As("ScreenInfo", screen.ScreenInfo),
                SmallPrint().Named("BuildDisplayer")
                    .With<ui::Label>([](ui::Label& label) { label.object().Add<BuildDisplayer>(label); }),
            }).Gap(2),
        },
    };
}

// They lie at the edge of the screen, clear of the windows, because they are also wanted during a game.
Piece DevelopmentSwitches(UIController& ui) {
    GameScreen& screen = ui.screen;
    // The port flips the debug state first, so OnToggleDebug() runs after the change and not
    // before it.
    const auto toggleDebug = [&ui] {
        ui.ports.toggleDebug();
        ui.OnToggleDebug();
    };
    // Upright, 524 units less three gaps of 4 leave 512 for the four switches, or 128 each if
    // shared evenly. On a wide screen the column starts at kEdge and is kSideWidth wide, so it
    // ends at 8 + 154 = 162, inside the 170 units that the table leaves free at the side.
    return Row({
        Switch("Self", [&ui] { ui.ports.toggleSelfPlay(); }).As("chkSelfPlay", screen.chkSelfPlay),
        Switch("Fast", [&ui] { ui.ports.toggleFastPlay(); }).As("chkFastPlay", screen.chkFastPlay),
        Switch("Debug", toggleDebug).As("chkDebugPlay", screen.chkDebugPlay),
        Switch("Q-AI", [&ui] { ui.ports.toggleQAI(); }).As("chkQAI", screen.chkQAI),
    }).Named("DevelopmentSwitches").Width(524).Gap(4).AlignY(Align::End)
        .Landscape(Change().Vertical().Gap(2).Width(kSideWidth).AlignX(Align::Start).Offset(kEdge, -62));
}

// clang-format on

}  // namespace vantor::screens
