#include "app/Bindings.h"

#include <type_traits>

#include "account/GameAnalyticsLogger.h"
#include "account/PlayerAuthenticator.h"
#include "app/App.h"
#include "match/GameController.h"
#include "match/resume/LocalResumeGameStartController.h"
#include "shell/camera/CameraController.h"
#include "shell/creatures/AmbientMotion.h"
#include "shell/creatures/CreatureControllers.h"
#include "shell/creatures/TrickFireController.h"

namespace vantor {
namespace {

struct Binding {
    GameEvent& channel;
    // In the order in which they run.
    std::vector<CustomGameEvent> handlers;
};

// A handler takes (sender, data) or nothing.
template <class Target, class Method>
CustomGameEvent To(Target* target, Method method) {
    return [=]([[maybe_unused]] Component* sender, [[maybe_unused]] const EventData& data) {
        if constexpr (std::is_invocable_v<Method, Target*>) {
            (target->*method)();
        } else {
            (target->*method)(sender, data);
        }
    };
}

std::vector<Binding> Table(App& app) {
    Channels& on = app.channels;
    const GameScene& game = app.game;
    const TableSide& side = game.tableSide;
    // clang-format off
    return {
        {on.startMatchEvent, {
        }},
        {on.startGameEvent, {
            To(game.analytics, &GameAnalyticsLogger::LogQzGameStart),
            To(game.camera, &CameraController::onStartGameEvent),
            To(side.ambient, &AmbientMotion::Stir),
        }},
        {on.startRoundEvent, {
            To(game.camera, &CameraController::onStartRoundEvent),
        }},
        {on.startTrickEvent, {
            To(side.fires, &TrickFireController::onStartTrick),
            To(side.ambient, &AmbientMotion::Stir),
        }},
        {on.playedCardEvent, {
            To(side.bat, &BatController::OnPlayedCard),
            To(side.wizard, &WizardController::OnPlayedCard),
            To(side.fires, &TrickFireController::onUpdateTrick),
            To(side.ambient, &AmbientMotion::Stir),
        }},
        {on.playedBadCardEvent, {
            To(game.camera, &CameraController::onBadMove),
        }},
        {on.timeTickEvent, {
        }},
        {on.timeUpEvent, {
        }},
        {on.wonTrickEvent, {
            To(side.bat, &BatController::OnWonTrick),
            To(side.wizard, &WizardController::OnWonTrick),
        }},
        {on.wonRoundEvent, {
            To(side.wizard, &WizardController::OnWonRound),
            To(side.ambient, &AmbientMotion::Stir),
        }},
        // The profile takes the result first: the upload, the leaderboards and the windows all read it from there.
        {on.wonGameEvent, {
            To(&app.identity, &ClientIdentityManager::updateStats),
            To(game.authenticator, &PlayerAuthenticator::UploadIdentity),
            To(game.analytics, &GameAnalyticsLogger::LogQzGameResult),
            To(side.bat, &BatController::OnWonGAme),
        }},
        {on.wonMatchEvent, {
        }},
        {on.updateMessageBox, {
        }},

        {on.cardClickedEvent, {
            To(game.gameController, &GameController::OnCardClicked),
        }},
        {on.BetStartGameEvent, {
        }},
        {on.betSetStartGame, {
            To(game.resumeOffer, &LocalResumeGameStartController::OnStartGameRequested),
        }},
        {on.userInfoSetEvent, {
            To(game.authenticator, &PlayerAuthenticator::UploadIdentity),
        }},

        {on.debugInfo, {
        }},
        {on.serverStatsLoaded, {
        }},
        {on.serverStatsError, {
        }},
        {on.notValidVersionEvent, {
        }},
        {on.newerVersionDetectedEvent, {
        }},

        {on.ScreenOrientationChangeEvent, {
            To(game.camera, &CameraController::onScreenEvent),
        }},
        {on.ScreenResolutionChangeEvent, {
            To(game.camera, &CameraController::onScreenEvent),
        }},
        {on.InputOrientationChangeEvent, {
            To(game.camera, &CameraController::onScreenEvent),
        }},

        {on.PlayerJoinedEvent, {
        }},
        {on.PlayerLeftEvent, {
        }},
        {on.RecievedChallange, {
        }},
        {on.UIChallangeAnswer, {
        }},
        {on.AcceptedChallenge, {
        }},
        {on.DeniedChallange, {
        }},
        {on.NetworkConnectionEstablished, {
        }},
    };
    // clang-format on
}

}  // namespace

// A channel calls its last listener first, so each list is registered back to front.
void BindChannels(App& app) {
    SceneObject& listeners = app.scene.AddObject("Listeners");
    for (const auto& [channel, handlers] : Table(app)) {
        for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
            listeners.Add<GameEventListener>(channel, *handler);
        }
    }
}

}  // namespace vantor
