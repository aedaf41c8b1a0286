#include "app/Bindings.h"

#include <type_traits>

#include "account/GameAnalyticsLogger.h"
#include "account/PlayerAuthenticator.h"
#include "app/App.h"
#include "match/GameController.h"
#include "match/resume/LocalResumeGameStartController.h"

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
    // clang-format off
    return {
        {on.startMatchEvent, {
        }},
        {on.startGameEvent, {
            To(game.analytics, &GameAnalyticsLogger::LogQzGameStart),
        }},
        {on.startRoundEvent, {
        }},
        {on.startTrickEvent, {
        }},
        {on.playedCardEvent, {
        }},
        {on.playedBadCardEvent, {
        }},
        {on.timeTickEvent, {
        }},
        {on.timeUpEvent, {
        }},
        {on.wonTrickEvent, {
        }},
        {on.wonRoundEvent, {
        }},
        // The profile takes the result first: the upload, the leaderboards and the windows all read it from there.
        {on.wonGameEvent, {
            To(&app.identity, &ClientIdentityManager::updateStats),
            To(game.authenticator, &PlayerAuthenticator::UploadIdentity),
            To(game.analytics, &GameAnalyticsLogger::LogQzGameResult),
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
        }},
        {on.ScreenResolutionChangeEvent, {
        }},
        {on.InputOrientationChangeEvent, {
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
