// The HUD: the player's header, the scoreboard, the info line and the buttons of a running game.
#include "shell/screens/Screens.h"

namespace vantor::screens {
namespace {

using namespace widgets;

constexpr float kSmallText = 14;

// clang-format off

Piece Plaque(Pieces content) {
    // The chain describes the upright layout, and Landscape holds only what differs when the
    // device lies on its side. There the row becomes a column at the side, as high as its content.
    return Row(std::move(content)).Gap(10).Padding({10, 2}).Tint(theme::BackgroundColor.WithAlpha(1))
        .Radius(theme::kRadius)
        .Border(theme::HairlineColor)
        .Landscape(Change().Vertical().Gap(6).Padding({10, 8}).Width(kSideWidth).Height(ui::kAuto));
}

// The label pointer is taken by reference, so that As can fill the field in GameScreen itself.
// PlayerHeader and Scoreboard write through these fields later.
Piece Detail(const std::string& name, ui::Label*& field, const char* text = "") {
    return Caption(text).As(name, field).FontSize(kSmallText).OneLine();
}

Piece Details(const Piece& rating, const Piece& level) {
    return Row({rating, level}).Gap(10).Landscape(Change().Vertical().Gap(0).ContentX(Align::Start));
}

// The amount is no wider than its text, so that it shakes about its own middle.
Piece Purse(icons::Icon icon, const char* name, ui::Label*& amount) {
    return Row({Icon(icon, 20), Label().As(name, amount).FontSize(17).Bold().ShrinkToFit()}).Gap(theme::kSmallGap);
}

Piece Header(GameScreen& screen) {
    // The rating, level and purse labels start out empty and get their text from
    // PlayerHeader::Refresh. The margin of 64 leaves room for the lobby button, which is 56 wide,
    // and a gap of 8.
    return Plaque({
        Column({
            Label().As("PlayerName", screen.PlayerName).Verbatim().Bold().ShrinkToFit(13),
            Details(Detail("PlayerELO", screen.PlayerELO), Detail("PlayerLevel", screen.PlayerLevel)),
        }).Gap(0).Grow(),
        Purse(icons::kGold, "PlayerGold", screen.PlayerGold).Named("PlayerGoldUIBlock2D"),
        Purse(icons::kDiamond, "PlayerDiamonds", screen.PlayerDiamonds),
    }).Named("Header").Size(Fill(), 52).At(Align::Start, Align::Start).Margin({0, 0, 64, 0});
}

Piece LobbyButton(UIController& ui) {
    // No badge is added here; LobbyBadge makes one when it finds no "txtAmount" on the button. The
    // click handler keeps a reference to the controller, which must outlive the button.
    return ButtonOf({Icon(icons::kLobby), Label("Lobby").Bold().LandscapeOnly()}, [&ui] { ui.ShowLobby(); })
        .As("btnLobby", ui.screen.btnLobby).Size(56, 52).Padding(0).At(Align::End, Align::Start)
        .Landscape(Change().Size(kSideWidth, theme::kTouchSize));
}

Piece Points(const char* caption, const std::string& name, ui::Label*& field, Color color) {
    return Row({
        Caption(caption).FontSize(kSmallText).OneLine(),
        Label("0").As(name, field).FontSize(26).Bold().Tint(color).Centered().MinWidth(20).OneLine(),
    }).Gap(theme::kSmallGap).Landscape(Change().Vertical().Gap(0).ContentX(Align::Center).Grow());
}

// The side is put in front of each name, so "Player" gives "PlayerBadMoves", "PlayerRoundpoints"
// and "PlayerScore". The starting texts match those that Scoreboard::Reset writes.
Piece ScoreLine(Piece who, const std::string& side, GameScreen::Score& score) {
    return Plaque({
        who.Gap(0).Grow(),
        Column({
            Detail(side + "BadMoves", score.BadMoves, "Bad Moves 0"),
            Detail(side + "TimeUpFails", score.TimeUpFails, "Time Ups 0"),
        }).Gap(0).MinWidth(100),
        Row({
            Points("Round", side + "Roundpoints", score.Roundpoints, theme::TextColor),
            Points("Game", side + "Gamepoints", score.Gamepoints, theme::GoldColor),
        }),
    }).Named(side + "Score").Size(Fill(), 46);
}

Piece GameInfo(GameScreen& screen) {
    const Piece opponent = Column({
        Label("Computer").As("OpponentName", screen.OpponentName).FontSize(17).Bold().ShrinkToFit(13),
        Details(Detail("OpponentELO", screen.OpponentELO),
                Row({Caption("Level:").FontSize(kSmallText), Detail("OpponentLevel", screen.OpponentLevel)}).Gap(4)),
    });
    const Piece player = Column({Label("You").FontSize(17).Bold()});
    // Upright, the lines are stacked by fixed offsets: the header ends at 52, the opponent's line
    // runs from 56 to 102 and the player's from 105 to 151. A change to one height means moving
    // all that follows. On its side, the opponent's panel sits on the right and the player's on
    // the left, below the header.
    return Layer({
        ScoreLine(opponent, "Oponent", screen.Opponent).At(Align::End, Align::Start).Offset(0, 56)
            .Landscape(Change().Offset(0, 56)),
        ScoreLine(player, "Player", screen.Player).At(Align::Start, Align::Start).Offset(0, 105)
            .Landscape(Change().Offset(0, 140)),
    }).As("GameInfo", screen.GameInfo).Hidden();
}

Piece InfoLine(GameScreen& screen) {
    // The offset of 155 puts the line just under the player's score, which ends at 151. On its
    // side the top middle is free, so it moves up to 0.
    return Chip({Label().As("InfoBox", screen.InfoBox).Serif().FontSize(23).Centered().ShrinkToFit(13)})
        .Named("InfoLine").Height(36).Padding({20, 0}).MinWidth(200).MaxWidth(520).ContentX(Align::Center)
        .AlignY(Align::Start).Offset(0, 155).Landscape(Change().Offset(0, 0));
}

Piece HelpButton(icons::Icon icon, const char* caption) {
    // The badge has the same name on both help buttons, so a search for "txtAmount" must start
    // from the button and not from a common parent.
    return Button(icon, caption).FontSize(16).Size(128, theme::kTouchSize).Padding({8, 0}).Add(Badge("txtAmount", "0"))
        .Hidden().Landscape(Change().Width(kSideWidth));
}

Piece GameButtons(UIController& ui) {
    GameScreen& screen = ui.screen;
    // The port's exitGame runs first and the controller's own handler after it, so the handler
    // finds the exit already requested.
    const auto exitGame = [&ui] {
        ui.ports.exitGame();
        ui.OnBtnExitGame();
    };
    // On its side, the help buttons stand above each other at the right edge, raised by 60 to
    // clear the zoom buttons in the same corner.
    return Layer({
        IconButton(icons::kExit, exitGame, Tone::Danger).As("btnExitGame", screen.btnExitGame).Hidden()
            .At(Align::Start, Align::End),
        Row({
            HelpButton(icons::kHint, "Hint").As("btnHint", screen.btnHint),
            HelpButton(icons::kEye, "Played").As("btnShowIndicator", screen.btnShowIndicator),
        }).AlignY(Align::End).Landscape(Change().Vertical().AlignX(Align::End).Offset(0, -60)),
        Row({
            IconButton(icons::kZoomOut, [&ui] { ui.ports.zoomOut(); }).As("btnZoomOut", screen.btnZoomOut).Hidden()
                .Landscape(Change().Width(73)),
            IconButton(icons::kZoomIn, [&ui] { ui.ports.zoomIn(); }).As("btnZoomIn", screen.btnZoomIn).Hidden()
                .Landscape(Change().Width(73)),
        }).Gap(8).At(Align::End, Align::End),
    }).Named("GameButtons").Padding({0, 0, 0, 24}).Landscape(Change().Padding(0));
}

}  // namespace

Piece Hud(UIController& ui) {
    GameScreen& screen = ui.screen;
    // The pieces share one area and each places itself within it. The menu is part of it too, so
    // it can only be seen while innerHUD is shown.
    return Layer({Menu(ui), GameButtons(ui), LobbyButton(ui), InfoLine(screen), Header(screen), GameInfo(screen)})
        .As("innerHUD", screen.innerHUD).Padding(kEdge).Hidden();
}

Piece LobbyNotice(UIController& ui) {
    // LobbyPopup looks up these parts among the block's children. It writes to the label it finds
    // there, so a second label in this row could receive the text instead.
    return Row({Flag(), Label().Centered().Grow(), PlatformIcons()})
        .As("LobbyJoinedPopup", ui.screen.LobbyJoinedPopup).Width(524).MinHeight(52).Padding({theme::kGap, 4})
        .AlignY(Align::Start).Offset(0, kEdge).Landscape(Change().Width(600))
        .Tint(theme::PanelAltColor.WithAlpha(1)).Radius(theme::kRadius).Border(theme::GoldColor, 2)
        .Shadow({.color = theme::ShadowColor, .blur = 8, .drop = 2}).Hidden();
}

// clang-format on

}  // namespace vantor::screens
