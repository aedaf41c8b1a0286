/*
 * Builds the sound, the screens, the director and the vibration, and fills the shell's ports with
 * calls into the account, the table and the match. Control runs from a button through a port into
 * the component concerned, while match events come back through connected signals. The pointers
 * stored in app.game let the later areas add their own ports to the same UIController.
 */
#include "app/scenes/ShellArea.h"

#include "account/PlayerAuthenticator.h"
#include "app/App.h"
#include "engine/ui/Canvas.h"
#include "match/GameController.h"
#include "shell/APPDirector.h"
#include "shell/UIController.h"
#include "shell/audio/Soundtrack.h"
#include "shell/camera/CameraController.h"
#include "shell/effects/VibrationController.h"
#include "shell/screen/ScreenWatcher.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

// The bottom edge of the screen belongs to the ad banner.
constexpr float kAdStripUpright = 60;
// Landscape overrides the upright margin, so the strip is 50 there instead of 60.
constexpr float kAdStripWide = 50;

// Every screen lies inside this one layer, whose bottom margin keeps them off the ad strip in both
// orientations.
UIController& BuildScreens(App& app) {
    Channels& on = app.channels;
    ui::Block& block = widgets::Layer()
                           .Named("UI")
                           .Margin({0, 0, 0, kAdStripUpright})
                           .Landscape(widgets::Change().Margin({0, 0, 0, kAdStripWide}))
                           .Build(app.game.canvas->object());
    return block.object().Add<UIController>(
        app.identity, UIChannels{on.BetStartGameEvent, on.betSetStartGame, on.userInfoSetEvent, on.UIChallangeAnswer});
}

// Turns the account's empty string into nullopt, so the shell can tell a missing name or id from a
// real one: "" gives nullopt, "Ann" gives "Ann".
std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

// Each port asks the account anew when called, so values that arrive after start-up are seen
// without reconnecting.
void ConnectAccount(App& app, UIPorts& ports) {
    const PlayerAuthenticator& account = *app.game.authenticator;
    ports.servicePlayerName = [&account] { return UnlessEmpty(account.ServicePlayerName()); };
    ports.servicePlayerId = [&account] { return UnlessEmpty(account.ServicePlayerId()); };
    // Both must hold: being signed in counts for nothing until the authenticator is initialized,
    // and the service is not asked before then.
    ports.isSignedIn = [&app, &account] { return account.IsInitialized() && app.services.authentication.IsSignedIn(); };
    // Read from the remote config at each call, so a later change of the interval takes effect.
    ports.lobbyCheckIntervalSeconds = [&app] { return app.remoteConfig.lobby.AvailableLobbyCheckIntervalSeconds; };
}

// The lambdas outlive this function. Capturing the reference parameters binds them to the objects
// themselves, which is why the match and the shell must both last as long as the ports.
void ConnectMatch(GameController& match, UIController& ui) {
    ui.ports.setLevel = [&match](int level) { match.OnSetLevel(level); };
    ui.ports.exitGame = [&match] { match.OnAbnormalGameEventEnded(); };
    ui.ports.toggleSelfPlay = [&match] { match.OnToggleSelfPlay(); };
    ui.ports.toggleFastPlay = [&match] { match.OnToggleFastPlay(); };
    ui.ports.toggleDebug = [&match] { match.OnToggleDebug(); };
    ui.ports.toggleQAI = [&match] { match.OnToggleQAI(); };
    // A resumed trick has no start and no card to announce whose turn it is.
    match.LocalRestoredRoundContinued.Connect([&](float) { ui.OnCardPlayed(&match, &match.Model()); }).Release();
    // The reason passes to the shell unchanged; the match itself knows nothing of how it is shown.
    match.NetworkGameEnded.Connect([&ui](const std::string& reason) { ui.OnNetworkGameEnded(reason); }).Release();
}

void ConnectTable(const GameScene& game, UIController& ui) {
    ui.screen.Casino = game.casino;
    // The camera and the screen watcher are looked up through the game struct at each call, so
    // they must be set before the first one, not before this line.
    ui.ports.zoomIn = [&game] { game.camera->ZoomIn(); };
    ui.ports.zoomOut = [&game] { game.camera->ZoomOut(); };
    ui.ports.resetCachedCameraState = [&game] { game.camera->ResetCachedGameState(); };
    ui.ports.screenStatus = [&game] { return game.screenWatcher->getCurrentStatus(); };
}

}  // namespace

void BuildShellArea(App& app) {
    GameScene& game = app.game;
    const Soundtrack sound = BuildSoundtrack(app.scene, app.speakers, app.identity);
    // The local Soundtrack ends with this function, but its members refer to components of the
    // scene, so these pointers stay good.
    game.sounds = &sound.effects;
    game.music = &sound.music;

    UIController& ui = BuildScreens(app);
    // Set before the connections below and before any later area, since those reach the windows
    // and ports through it.
    game.ui = &ui;
    game.director = &app.scene.AddObject("APPDirector").Add<APPDirector>(ui, app.identity.Identity());
    game.vibration = &app.scene.AddObject("Vibration").Add<VibrationController>();

    ConnectAccount(app, ui.ports);
    ConnectTable(game, ui);
    ConnectMatch(*game.gameController, ui);
    ui.ports.setMusicEnabled = [&game](bool on) { game.music->SetMusicEnabled(on); };
    // The mute handler is also an event handler, so the port fills its two arguments with a null
    // sender and an empty value.
    ui.ports.toggleMute = [&game] { game.sounds->onToggleMute(nullptr, {}); };
    ui.ports.communityUrl = app.settings.communityUrl;
}

}  // namespace vantor
