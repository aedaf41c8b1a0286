/*
 * Creates online play and the network game, then ties them to the authenticator, the remote config
 * and the shell. Calls go both ways: the account and the shell reach the lobby through their
 * ports, and online play reaches the shell's boxes through its own. The match, the table, the
 * account and the shell must all be built before.
 */
#include "app/scenes/OnlineArea.h"

#include "account/PlayerAuthenticator.h"
#include "app/App.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/game/NetworkGame.h"
#include "online/lobby/LobbyManager.h"
#include "online/window/LobbyUIController.h"
#include "shell/UIController.h"
#include "shell/dialogs/ChallangeQuestionBoxController.h"

namespace vantor {

void BuildOnlineArea(App& app) {
    Channels& on = app.channels;
    PlayerAuthenticator& authenticator = *app.game.authenticator;
    const OnlineChannels channels{on.PlayerJoinedEvent, on.PlayerLeftEvent, on.RecievedChallange, on.AcceptedChallenge,
                                  on.NetworkConnectionEstablished};
    OnlinePlay& online = app.scene.AddObject("Online").Add<OnlinePlay>(
        OnlineContext{app.services, app.identity, app.preferences, app.device, authenticator, app.push,
                      app.remoteConfig.challengePush, channels});
    app.game.online = &online;
    // The network game sits on a child of the online object and drives the same controller and
    // dealer as a local game.
    app.game.networkGame =
        &online.object()
             .AddChild("NetworkGame")
             .Add<NetworkGame>(*app.game.gameController, *app.game.dealer, app.channels.updateMessageBox, online);

    authenticator.ports.SignInAndJoinLobby = [&online] { return online.lobby.SignInAndJoinLobby(); };
    // Newly applied push settings can change the challenge limit, so its display is refreshed each
    // time.
    app.remoteConfig.onChallengePushApplied.Connect([&online] { online.challenge.RefreshPushChallengeLimitUiState(); })
        .Release();

    UIController& ui = *app.game.ui;
    ui.ports.getTotalLobbyCountAsync = [&online] { return online.lobby.GetTotalLobbyCountAsync(); };
    ui.ports.currentLobbyCount = [&online] { return online.lobby.CurrentLobbyCount(); };
    // The binding holds the address of this UIController and passes the call's arguments on.
    online.context.ports.showInfoBox = std::bind_front(&UIController::showInfoBox, &ui);
    online.context.ports.closeChallengeQuestion = [&ui] { ui.screen.ChallangeQuestionBox->onOkClick(); };

    // The lobby window takes the finished OnlinePlay, and the shell opens it only through the port
    // below.
    LobbyUIController& window = ui.screen.Lobby->Add<LobbyUIController>(online);
    ui.ports.showLobbiesAndPlayers = [&window] { window.ShowLobbiesAndPlayers(); };
}

}  // namespace vantor
