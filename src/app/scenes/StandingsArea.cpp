/*
 * Creates the leaderboard manager and puts the controllers of the statistics and leaderboard
 * windows on the places the shell keeps for them. The shell opens both through its ports, and the
 * match hands its finished game to the statistics. It comes after the online area because the
 * board works with the challenge manager.
 */
#include "app/scenes/StandingsArea.h"

#include "account/PlayerAuthenticator.h"
#include "app/App.h"
#include "match/GameController.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "shell/UIController.h"
#include "standings/LeaderBoardUIController.h"
#include "standings/LeaderboardManager.h"
#include "standings/StatisticsWindowController.h"

namespace vantor {

void BuildStandingsArea(App& app) {
    GameScene& game = app.game;
    UIController& ui = *game.ui;
    PlayerAuthenticator& authenticator = *game.authenticator;
    // The manager gets the sign-in as a function, so it can start the services itself when they
    // are needed.
    game.leaderboards =
        &app.scene.AddObject("LeaderboardManager")
             .Add<LeaderboardManager>(
                 app.services, [&authenticator] { return authenticator.InitializeServicesWithEnv(); }, app.identity);

    StatisticsWindowController& statistics = ui.screen.Statistics->Add<StatisticsWindowController>(
        app.identity, StatisticsWindowController::Explainer{app.eloExplainerHost});
    game.statistics = &statistics;
    // The window's two views have a port each: one takes no model, the other shows the game it is
    // given.
    ui.ports.showAllTimeStatistics = [&statistics] { statistics.ShowAllTimeStatistics(); };
    ui.ports.showLastGameStatistics = [&statistics](GameModel& model) { statistics.ShowLastGameStatistics(model); };
    // The model is passed on by address for the length of this call; the match keeps ownership of
    // it.
    game.gameController->ports.saveLastGameStatistics = [&statistics](const GameModel& model) {
        statistics.SaveLastGameStatisticsLocal(&model);
    };

    ChallengeManager& challenges = game.online->challenge;
    // The leaderboard manager is dereferenced here, so it must already be stored in game.
    LeaderBoardUIController& board = ui.screen.LeaderBoard->Add<LeaderBoardUIController>(
        LeaderBoardUIController::Dependencies{*game.leaderboards, app.identity, app.services, &challenges,
                                              std::bind_front(&UIController::showInfoBox, &ui)});
    game.leaderBoard = &board;
    ui.ports.showLeaderBoardsForCurrentPlayerLevel = [&board] { board.ShowLeaderBoardsForCurrentPlayerLevel(); };
    // A change of the push limit affects both the buttons and the label, so they are refreshed
    // together and cannot disagree.
    challenges.onPushChallengeLimitUiState
        .Connect([&board] {
            board.RefreshAllChallengeButtonStates();
            board.RefreshPushChallengeLimitLabel();
        })
        .Release();
}

}  // namespace vantor
