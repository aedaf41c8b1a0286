/*
 * Plays one game at Normal through the real client and server and checks that its figures agree
 * wherever they appear: the statistics window, the headline, the app's identity, the leaderboard
 * of the level, the same window after a restart, and the page that the export opens. The model is
 * copied once, right after the game, and the later steps are compared with that copy or with texts
 * read in the first session.
 */
#include <gtest/gtest.h>

#include "journeys/Steps.h"
#include "standings/LeaderBoardUIController.h"
#include "standings/StandingsFormats.h"
#include "standings/StatisticsWindowController.h"

namespace vantor::test {
namespace {

std::string Pair(int a, int b) {
    return std::to_string(a) + " / " + std::to_string(b);
}

TEST(StandingsJourney, AFinishedGameIsExplainedRankedFoundAgainAfterARestartAndExplainedOnline) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna, "Anna_Banana");
    PlaceBet(anna, "Normal");
    PlayToTheEnd(world, anna);

    // The figures of the game, as the game has them.
    anna->Until("TabLastGame");
    // Copied by value, because the restart below destroys the app that holds the model. `window`
    // is a reference into that app, so it must not be used after the restart.
    const GameModel game = anna.app().model;
    const StatisticsWindowController& window = *anna.app().game.statistics;
    const std::vector<std::string> cards = window.CardTexts();
    EXPECT_EQ(cards, (std::vector<std::string>{
                         "ELO " + std::to_string(game.Player.ELO),
                         "ELO CHANGE " + standings::FormatSigned(game.Player.lastELOChange),
                         "GAMES " + Pair(game.Stats.WonGames, game.Stats.LostGames),
                         "WIN RATE " + standings::FormatWinRate(game.Stats.WonGames, game.Stats.LostGames)}));
    const std::vector<std::string> rows = window.RowTexts();
    // Fatal, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[2], "Level: Normal");
    EXPECT_EQ(rows[5], "Tricks Won / Lost: " + Pair(game.Stats.WonTricks, game.Stats.LostTricks));
    EXPECT_EQ(rows[8], "Round Points: " + Pair(game.Player.GamePoints, game.Opponent.GamePoints));
    EXPECT_EQ(anna.app().identity.Identity().ELO, game.Player.ELO);
    const std::string headline = anna->Text("eloEvolutionText");
    EXPECT_NE(headline.find(game.PlayerWonLastGame == GameModel::WonState::Won ? "You won" : "You lost"),
              std::string::npos);
    EXPECT_NE(headline.find("Your real ELO change is " + standings::FormatSigned(game.Player.lastELOChange)),
              std::string::npos);

    // Three seconds later the board of the level, with the new rating on it.
    anna->Until("LeaderBoard/Title", "Your Rank: 1 on Level Normal");
    EXPECT_EQ(anna->Text("LeaderBoard/NameText"), "Anna_Banana");
    EXPECT_EQ(anna->Text("LeaderBoard/ScoreText"), std::to_string(game.Player.ELO));
    anna->Tap("LeaderBoard/onOkClick");

    anna.Restart();
    ReachMenu(anna);
    anna->Tap("btnStats");
    anna->Tap("TabLastGame");
    // This app has played no game, so the texts must come from what outlived the restart.
    EXPECT_EQ(anna.app().game.statistics->CardTexts(), cards);
    EXPECT_EQ(anna->Text("eloEvolutionText"), headline);

    anna->Tap("Button_ExportJSON");
    ASSERT_TRUE(world.RunUntil([&] { return !anna.device.openedUrls.empty(); }, 60));
    EXPECT_EQ(anna.files.List("EloExports").size(), 1u);
    const std::string page = anna.device.openedUrls.at(0);
    const std::string base = anna.link().BaseUrl();
    ASSERT_TRUE(page.starts_with(base + "/elo-calculations/?id=")) << page;
    // The link takes a path, so the base is cut off: what is fetched begins with
    // `/elo-calculations/?id=`.
    const Task<wire::HttpResponse> shown = anna.link().Fetch({"GET", page.substr(base.size())});
    ASSERT_TRUE(world.RunUntil([&] { return shown.IsDone(); }, 60));
    EXPECT_EQ(shown.Result().status, 200);
    // The page must show the rating from before the game: 790 after a change of +13 means 777.
    EXPECT_NE(shown.Result().body.find(std::to_string(game.Player.ELO - game.Player.lastELOChange)), std::string::npos);
    // The log belongs to the player and not to the running app, so this covers both sessions.
    EXPECT_EQ(anna.log.Text(LogLevel::Error), "");
}

}  // namespace
}  // namespace vantor::test
