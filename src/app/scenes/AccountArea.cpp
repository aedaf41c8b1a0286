/*
 * Places the components that sign the player in, log analytics and load the remote game data, all
 * on one scene object. The authenticator comes first because the logger takes it. Its pointer in
 * app.game is how later areas find it to fill its ports.
 */
#include "app/scenes/AccountArea.h"

#include "account/GameAnalyticsLogger.h"
#include "account/PlayerAuthenticator.h"
#include "account/config/RemoteGameDataLoader.h"
#include "app/App.h"

namespace vantor {

// The areas that own the ads, the economy and the lobby connect the authenticator's ports.
void BuildAccountArea(App& app) {
    Channels& on = app.channels;
    SceneObject& account = app.scene.AddObject("Account");

    // Only the channels are connected here; calls through ports wait for the shop and online
    // areas.
    auto& authenticator = account.Add<PlayerAuthenticator>(
        PlayerAuthenticator::Dependencies{app.identity, app.services, app.gamesSignIn, app.remoteConfig, app.push},
        PlayerAuthenticator::Channels{on.debugInfo, on.serverStatsLoaded, on.serverStatsError, on.identityUploaded});
    app.game.authenticator = &authenticator;

    app.game.analytics = &account.Add<GameAnalyticsLogger>(app.services.analytics, app.identity, authenticator);
    account.Add<RemoteGameDataLoader>(app.gameConfigHost, on.notValidVersionEvent, on.newerVersionDetectedEvent);
}

}  // namespace vantor
