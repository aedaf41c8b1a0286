/*
 * Joins the event channels of an App to the objects of its scene that answer them. Table lists the
 * channels with their handlers in running order, To wraps an object and one of its methods as a
 * handler of the common shape, and BindChannels turns every handler into a listener in the scene.
 * The App's constructor calls BindChannels after BuildGameScene, and that order matters: the table
 * reads the scene's pointers while it is being built. From then on an event travels from its
 * channel through a listener and its wrapper to the method, without the sender knowing who
 * answers.
 */
#include "app/Bindings.h"

#include <type_traits>

#include "account/GameAnalyticsLogger.h"
#include "account/PlayerAuthenticator.h"
#include "app/App.h"
#include "match/GameController.h"
#include "match/resume/LocalResumeGameStartController.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/game/NetworkGame.h"
#include "online/lobby/LobbyManager.h"
#include "shell/APPDirector.h"
#include "shell/UIController.h"
#include "shell/audio/Soundtrack.h"
#include "shell/camera/CameraController.h"
#include "shell/creatures/AmbientMotion.h"
#include "shell/creatures/CreatureControllers.h"
#include "shell/creatures/TrickFireController.h"
#include "shell/dialogs/BetWindowController.h"
#include "shell/dialogs/DebugInfoController.h"
#include "shell/dialogs/ProgressBarController.h"
#include "shell/effects/VibrationController.h"
#include "shop/ads/AdsCoordinator.h"
#include "standings/LeaderboardManager.h"

namespace vantor {
namespace {

// One row of the table. The channel is held by reference, so it stays the App's own and outlives
// the row, which is gone once binding is done. The reference also means that a Binding can be
// copied but not assigned, which is enough for the list that Table returns.
struct Binding {
    GameEvent& channel;
    // In the order in which they run.
    std::vector<CustomGameEvent> handlers;
};

// A handler takes (sender, data) or nothing.
template <class Target, class Method>
CustomGameEvent To(Target* target, Method method) {
    // Target and method are captured by value, because the handler is called long after To has
    // returned. The pointer is the one that the scene held when the table was built: replacing an
    // object later would leave its handlers pointing at the old one, so the target has to live as
    // long as events can still arrive.
    return [=]([[maybe_unused]] Component* sender, [[maybe_unused]] const EventData& data) {
        // Decided at compile time from the method's signature. AmbientMotion::Stir, for example,
        // can serve four channels as one entry each, whatever those channels carry, if it takes no
        // arguments; a method that needs the sender or the data gets both. Any other signature
        // fails to compile in the second branch, so a mismatch shows up in the build and not when
        // the event is raised.
        if constexpr (std::is_invocable_v<Method, Target*>) {
            (target->*method)();
        } else {
            (target->*method)(sender, data);
        }
    };
}

// Needs a scene that is already built, since entries such as game.online->lobby and
// game.ui->screen.BetWindow follow pointers right here. The order within a row is the order of
// execution and can carry meaning: on userInfoSetEvent the upload is called before the lobby and
// the window are told. The order of the rows has no effect as long as each channel has a single
// row. With two rows for one channel, the handlers of the lower row would run first, so a new
// handler belongs in the existing row.
std::vector<Binding> Table(App& app) {
    Channels& on = app.channels;
    const GameScene& game = app.game;
    const TableSide& side = game.tableSide;
    // clang-format off
    return {
        {on.startMatchEvent, {
            To(game.sounds, &AudioController::onStartMatch),
            To(game.music, &MusicController::PlayForCurrentIdentityLevel),
        }},
        {on.startGameEvent, {
            To(game.analytics, &GameAnalyticsLogger::LogQzGameStart),
            To(game.camera, &CameraController::onStartGameEvent),
            To(side.ambient, &AmbientMotion::Stir),
            To(game.ui, &UIController::OnStartGame),
            To(game.sounds, &AudioController::onStartGame),
            To(game.ads, &AdsCoordinator::ResetForNewGame),
        }},
        {on.startRoundEvent, {
            To(game.camera, &CameraController::onStartRoundEvent),
            To(game.ui, &UIController::OnStartRound),
            To(game.sounds, &AudioController::onStartRound),
        }},
        {on.startTrickEvent, {
            To(side.fires, &TrickFireController::onStartTrick),
            To(side.ambient, &AmbientMotion::Stir),
            To(game.ui, &UIController::OnStartTrick),
            To(game.sounds, &AudioController::onStartTrick),
        }},
        {on.playedCardEvent, {
            To(side.bat, &BatController::OnPlayedCard),
            To(side.wizard, &WizardController::OnPlayedCard),
            To(side.fires, &TrickFireController::onUpdateTrick),
            To(side.ambient, &AmbientMotion::Stir),
            To(game.ui, &UIController::OnCardPlayed),
            To(game.sounds, &AudioController::onPlayedCard),
        }},
        {on.playedBadCardEvent, {
            To(game.camera, &CameraController::onBadMove),
            To(game.ui, &UIController::OnBadMove),
            To(game.sounds, &AudioController::onPlayedBadCard),
            To(game.vibration, &VibrationController::OnBadMove),
        }},
        {on.timeTickEvent, {
            To(game.ui, &UIController::OnTimeTick),
            To(game.sounds, &AudioController::OnTimeTick),
        }},
        {on.timeUpEvent, {
            To(game.sounds, &AudioController::OnTimeUp),
        }},
        {on.wonTrickEvent, {
            To(side.bat, &BatController::OnWonTrick),
            To(side.wizard, &WizardController::OnWonTrick),
            To(game.ui, &UIController::OnWonTrick),
            To(game.sounds, &AudioController::onWonTrick),
        }},
        {on.wonRoundEvent, {
            To(side.wizard, &WizardController::OnWonRound),
            To(side.ambient, &AmbientMotion::Stir),
            To(game.ui, &UIController::OnWonRound),
            To(game.sounds, &AudioController::onWonRound),
            To(game.ads, &AdsCoordinator::OnRoundWon),
        }},
        // The profile takes the result first: the upload, the leaderboards and the windows all read it from there.
        {on.wonGameEvent, {
            To(&app.identity, &ClientIdentityManager::updateStats),
            To(game.leaderboards, &LeaderboardManager::UpdateScores),
            To(game.authenticator, &PlayerAuthenticator::UploadIdentity),
            To(&game.online->lobby, &LobbyManager::OnPlayerInfoChanged),
            To(game.analytics, &GameAnalyticsLogger::LogQzGameResult),
            To(side.bat, &BatController::OnWonGAme),
            To(game.ui, &UIController::OnWonGame),
            To(game.sounds, &AudioController::onWonGame),
            To(game.ads, &AdsCoordinator::OnGameWon),
        }},
        {on.wonMatchEvent, {
            To(game.ui, &UIController::OnWonMatch),
            To(game.sounds, &AudioController::onWonMatch),
        }},
        {on.updateMessageBox, {
            To(game.ui, &UIController::OnUpdateInfoBox),
        }},

        {on.cardClickedEvent, {
            To(game.gameController, &GameController::OnCardClicked),
        }},
        {on.BetStartGameEvent, {
            To(game.ui->screen.BetWindow, &BetWindowController::Open),
        }},
        {on.betSetStartGame, {
            To(game.resumeOffer, &LocalResumeGameStartController::OnStartGameRequested),
        }},
        {on.userInfoSetEvent, {
            To(game.authenticator, &PlayerAuthenticator::UploadIdentity),
            To(&game.online->lobby, &LobbyManager::OnPlayerInfoChanged),
            To(game.ui, &UIController::updateUserInfo),
        }},

        {on.debugInfo, {
            To(game.ui->screen.DebugProgressBar, &ProgressBarController::printDebugInfo),
            To(game.ui->screen.DebugText, &DebugInfoController::printDebugInfo),
        }},
        {on.serverStatsLoaded, {
            To(game.director, &APPDirector::onServerStatsLoaded),
        }},
        {on.serverStatsError, {
            To(game.director, &APPDirector::OnServerStatsError),
        }},
        {on.identityUploaded, {
            To(game.ui, &UIController::updateUserInfo),
        }},
        {on.notValidVersionEvent, {
            To(game.director, &APPDirector::OnTooOldVersionDetected),
        }},
        {on.newerVersionDetectedEvent, {
            To(game.director, &APPDirector::OnNewerVersionDetected),
        }},

        {on.ScreenOrientationChangeEvent, {
            To(game.camera, &CameraController::onScreenEvent),
            To(game.ui, &UIController::updateScreenInfo),
        }},
        {on.ScreenResolutionChangeEvent, {
            To(game.camera, &CameraController::onScreenEvent),
            To(game.ui, &UIController::updateScreenInfo),
        }},
        {on.InputOrientationChangeEvent, {
            To(game.camera, &CameraController::onScreenEvent),
            To(game.ui, &UIController::updateScreenInfo),
        }},

        {on.PlayerJoinedEvent, {
            To(game.ui, &UIController::OnLobbyPlayerJoined),
            To(game.sounds, &AudioController::onPlayerJoinedLobby),
        }},
        {on.PlayerLeftEvent, {
            To(game.ui, &UIController::OnLobbyPlayerLeft),
            To(game.sounds, &AudioController::onPLayerLeftLobby),
        }},
        {on.RecievedChallange, {
            To(game.ui, &UIController::OnRecievedChallange),
            To(game.sounds, &AudioController::onChallengeRecieved),
        }},
        {on.UIChallangeAnswer, {
            To(&game.online->challenge, &ChallengeManager::onChallangeUIAnswerRecieved),
        }},
        {on.AcceptedChallenge, {
            To(game.sounds, &AudioController::onChallengeAccepted),
        }},
        {on.DeniedChallange, {
            To(game.sounds, &AudioController::onChallengeDenied),
        }},
        {on.NetworkConnectionEstablished, {
            To(game.ui, &UIController::OnNetworkConnectionEstablished),
            To(game.sounds, &AudioController::onNetworkConnectionEstablished),
            To(game.networkGame, &NetworkGame::onNetworkConnectionEstablished),
        }},
    };
    // clang-format on
}

}  // namespace

// A channel calls its last listener first, so each list is registered back to front.
void BindChannels(App& app) {
    // All listeners hang on one object of the scene, so they belong to the scene and not to the
    // objects they call. App declares its channels before its scene, so the channels are destroyed
    // after it.
    SceneObject& listeners = app.scene.AddObject("Listeners");
    // The table is a temporary that lives until the loop ends. The channel bound here still refers
    // to the App's member, not to a copy in the row.
    for (const auto& [channel, handlers] : Table(app)) {
        // For wonGameEvent with its nine handlers, AdsCoordinator::OnGameWon is registered first
        // and ClientIdentityManager::updateStats ninth. Called from the last listener back,
        // updateStats runs first and the ads come at the end, just as the row reads. A forward
        // loop would upload the profile before the result is in it.
        for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
            listeners.Add<GameEventListener>(channel, *handler);
        }
    }
}

}  // namespace vantor
