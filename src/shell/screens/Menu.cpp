// What the player sees between games, and before the first: the menu and the loading screen.
#include "shell/dialogs/ProgressBarController.h"
#include "shell/effects/RotateUIBlock.h"
#include "shell/screens/Screens.h"

namespace vantor::screens {
namespace {

using namespace widgets;

// clang-format off

// The inn's sign.
Piece Logo() {
    // Used by both the menu and the loading screen; each call makes a new piece. The shade is set
    // on the finished block, which is why it goes through Then.
    return Column({
        Heading("Vantor").FontSize(68).Centered().Height(66),
        Picture("art/flourish.svg").Size(250, 20).AlignX(Align::Center),
        Label("Sevens are always trump").Serif().FontSize(20).Centered(),
    }).Named("Logo").Gap(2).Width(300).AlignX(Align::Center).Padding({theme::kPadding, 8, theme::kPadding, 12})
        .Tint(theme::PanelAltColor.WithAlpha(1)).Radius(theme::kWindowRadius).Border(theme::TrimColor, 3)
        .Shadow({.color = theme::ShadowColor, .blur = 12, .width = 2, .drop = 4})
        .Then([](ui::Block& sign) { sign.SetShade(0.4F); });
}

}  // namespace

Piece Menu(UIController& ui) {
    GameScreen& screen = ui.screen;
    // Keeps a pointer to the controller's method and calls it on a click, so a tile fits any
    // method of UIController that takes nothing and returns nothing. It returns the piece, so that
    // each entry can add its own name and field.
    const auto tile = [&ui](icons::Icon icon, const char* caption, void (UIController::*open)()) {
        return TileButton(icon, caption, [&ui, open] { (ui.*open)(); }).Height(80);
    };
    // The spacer takes up the free height, which keeps the sign at the top and the buttons at the
    // bottom. The six tiles make two rows of three upright and a single row on its side. The upper
    // padding of 200 starts below the HUD's info line, which ends at 155 + 36 = 191; on its side,
    // 48 clears a line that ends at 36.
    return Column({
        Logo(),
        Spacer(),
        Button(icons::kPlay, "Play", [&ui] { ui.showLevelChoose(); }, Tone::Primary)
            .As("btnStartGame", screen.btnStartGame).FontSize(26).Height(68)
            .Landscape(Change().Size(300, 60).AlignX(Align::Center)),
        Grid(3, {
            tile(icons::kStatistics, "Statistics", &UIController::ShowAllTimeStatisticsMessageBox)
                .As("btnStats", screen.btnStats),
            tile(icons::kLeaderboard, "Leaderboard", &UIController::ShowLeaderBoard)
                .As("btnLeaderBoard", screen.btnLeaderBoard),
            tile(icons::kShop, "Shop", &UIController::ShowShop).As("btnShop", screen.btnShop),
            tile(icons::kRules, "Rules", &UIController::ShowRulesMessageBox).As("btnRules", screen.btnRules),
            tile(icons::kSettings, "Settings", &UIController::showSettings).As("btnSettings", screen.btnSettings),
            tile(icons::kCommunity, "Community", &UIController::OpenCommunityLink).As("btnDiscord", screen.btnDiscord),
        }).Landscape(Change().Columns(6).Gap(8)),
    }).As("Menu", screen.Menu).Size(440, Fill()).Padding({0, 200, 0, 48})
        .Landscape(Change().Width(610).Padding({0, 48, 0, 8}));
}

Piece LoadingScreen(UIController& ui) {
    GameScreen& screen = ui.screen;
    // The negative margin lets the backdrop reach beyond its parent's edge by the overhang. The
    // minimum height of 90 keeps room for the progress bar even while its place is empty.
    return Column({
        Logo(),
        Row({
            Icon(icons::kRefresh).With<SceneObject>([](SceneObject& icon) {
                // Add returns the new component, so its turn can be set at once, before the icon
                // is first shown.
                icon.Add<RotateUIBlock>().rotationDegrees = -360;
            }),
            Label("Loading…"),
        }).As("InfoLoadingFromServer", screen.InfoLoadingFromServer).AlignX(Align::Center).Padding({20, 10})
            .Tint(theme::BackgroundColor).Radius(ui::kRound).Border(theme::GoldColor, 2),
        Column({}).Named("DebugProgressBar").Width(420).MinHeight(90).AlignX(Align::Center)
            .Then([&screen](ui::Block& place) {
                // The bar is a component on a child object, so it can only be made once its place
                // exists. Until this has run, screen.DebugProgressBar does not point to this bar.
                // The screen is held by reference and must still be there when the piece is built.
                screen.DebugProgressBar = &place.object().AddChild("Progress").Add<ProgressBarController>();
            }),
    }).As("LoadingScreen", screen.LoadingScreen).Size(Fill()).Gap(28).ContentY(Align::Center)
        .Margin({0, 0, 0, -theme::kBackdropOverhang}).Tint(theme::BackdropColor);
}

// clang-format on

}  // namespace vantor::screens
