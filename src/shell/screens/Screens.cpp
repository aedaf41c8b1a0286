/*
 * Builds the game's whole widget tree below the UIController's object and leaves pointers to the
 * pieces in its GameScreen, where other code finds them. BuildAll fixes the drawing order by the
 * order of its calls, and the helpers above it each add one kind of piece. A window is either
 * filled here through a MessageBoxController or left as an empty, inactive place for content that
 * is built elsewhere.
 */
#include "shell/screens/Screens.h"

#include "shell/dialogs/BetWindowController.h"
#include "shell/dialogs/ChallangeQuestionBoxController.h"
#include "shell/dialogs/DebugInfoController.h"
#include "shell/dialogs/PlayerInputController.h"
#include "shell/effects/BadMoveEffectController.h"
#include "shell/effects/WinRoundEffectController.h"
#include "widgets/MessageBoxController.h"

namespace vantor::screens {
namespace {

using namespace widgets;

// The piece is built first because the controller needs the finished block: it is added to the
// block's own scene object and gets the block as its constructor argument.
template <class Controller>
Controller* Attach(SceneObject& parent, const Piece& piece) {
    ui::Block& block = piece.Build(parent);
    return &block.object().Add<Controller>(block);
}

void BuildEffects(SceneObject& root, GameScreen& screen) {
    screen.WinRoundLayer = Attach<WinRoundEffectController>(
        root, Picture("art/round-won.svg").Named("WinRoundLayer").Size(250).Tint({1, 1, 1, 0.85F}).Hidden());
    screen.BadMoveLayer = Attach<BadMoveEffectController>(
        root, Layer().Named("BadMoveLayer").Margin({0, 0, 0, -theme::kBackdropOverhang}).Hidden());
    // Flying texts move down from this point; it lies so that they come out from under the info line.
    Stack()
        .As("Banner", screen.Banner)
        .Size(0)
        .AlignY(Align::Start)
        .Offset(0, -50)
        .Landscape(Change().Offset(0, -190))
        .Build(root);
}

void BuildDebugText(SceneObject& root, GameScreen& screen) {
    // As() takes this pointer by reference and it is filled while the label is built, so it may be
    // dereferenced only after Build().
    ui::Label* label = nullptr;
    Label()
        .As("DebugText", label)
        .FontSize(12)
        .Outlined()
        .Width(300)
        .At(Align::Start, Align::Start)
        .Offset(kEdge, 200)
        .Landscape(Change().Offset(170, 60))
        .Hidden()
        .Build(root);
    screen.DebugText = &label->object().Add<DebugInfoController>(*label);
}

// Reserves a window's position in the drawing order. The place starts inactive, so nothing shows
// until it is activated; BuildShopWindow, for one, fills a place handed to it and deactivates it
// again on close.
SceneObject* PlaceForWindow(SceneObject& root, const char* name) {
    SceneObject& object = root.AddChild(name);
    object.SetActive(false);
    return &object;
}

SceneObject* WindowOf(SceneObject& root, const char* name, WindowOptions options) {
    return &root.AddChild(name).Add<MessageBoxController>(std::move(options)).object();
}

}  // namespace

// From the bottom up: what is built later lies on top.
void BuildAll(UIController& ui, ClientIdentityManager& profile, const UIChannels& channels) {
    SceneObject& root = ui.object();
    GameScreen& screen = ui.screen;

    Hud(ui).Build(root);
    LoadingScreen(ui).Build(root);
    BuildEffects(root, screen);
    BuildDebugText(root, screen);

    screen.LevelChoose = WindowOf(root, "LevelChoose", LevelChooser(ui));
    screen.BetWindow = &root.AddChild("BetWindow").Add<BetWindowController>(channels.betSetStartGame, ui.ports);
    screen.ResumeWindow = PlaceForWindow(root, "ResumeWindow");
    screen.Settings = WindowOf(root, "Settings", SettingsWindow(ui));
    // Built between the settings and the shop, so the switches stay reachable over the settings
    // window but are covered by the shop and the boxes below.
    DevelopmentSwitches(ui).Build(root);
    screen.Shop = PlaceForWindow(root, "Shop");
    screen.Statistics = PlaceForWindow(root, "Statistics");
    screen.LeaderBoard = PlaceForWindow(root, "LeaderBoard");
    screen.Lobby = PlaceForWindow(root, "Lobby");

    // The boxes follow the windows so that a message or question raised from an open window lies
    // over it.
    screen.MessageBox = &root.AddChild("MessageBox").Add<MessageBoxController>();
    screen.InputBox = &root.AddChild("InputBox").Add<PlayerInputController>(channels.userInfoSetEvent, profile);
    screen.ChallangeQuestionBox =
        &root.AddChild("ChallangeQuestionBox").Add<ChallangeQuestionBoxController>(channels.UIChallangeAnswer);
    screen.MessageBoxSmall = &root.AddChild("MessageBoxSmall").Add<MessageBoxController>();
    // Message is used right after Add(), so the controller must have created its label by the time
    // Add() returns.
    screen.MessageBoxSmall->Message->SetAlignment(Align::Center);
    LobbyNotice(ui).Build(root);
    // Stays last: an update message has to cover every other box.
    screen.UpdateMessageBox = &root.AddChild("UpdateMessageBox").Add<MessageBoxController>();
}

}  // namespace vantor::screens
