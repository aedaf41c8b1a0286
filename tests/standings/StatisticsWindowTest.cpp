// The statistics window on a canvas, over the real explainer of the server.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "cloud/HttpClient.h"
#include "profile/ClientIdentityManager.h"
#include "profile/SimpleEncryption.h"
#include "standings/EloGraphs.h"
#include "standings/StandingsFixture.h"
#include "standings/StatisticsWindowController.h"
#include "support/TestCanvas.h"
#include "support/TestServer.h"
#include "wire/Limits.h"

namespace vantor::test {
namespace {

// The profile gives every tab its own numbers, so a value read from the wrong level shows up. The
// window is declared last because it is built from the profile and the HTTP client before it.
class StatisticsWindowTest : public testing::Test, public TestCanvas {
protected:
    StatisticsWindowTest() {
        ClientIdentity& p = profile.Identity();
        p.ELO = 1198, p.ELOPvP32A = 777, p.ELO_Hard = 777, p.ELO_VeryHard = 779;
        p.StatsWonGames = 3, p.StatsLostGames = 5, p.StatsWonPoints = 40, p.StatsLostPoints = 50;
        p.StatsHardWonGames = 1, p.StatsHardLostGames = 7, p.StatsHardBadMoves = 4;
        // Only 777 and 800 are numbers; the word and the empty piece between them must be skipped
        // and not counted as points.
        p.EloHistoryTotal = "777,abc,,800";
        p.EloHistoryNormal = "1190,1210";
        p.EloHistoryHard = "700,800,900";
        p.EloHistoryVeryHard = "";
    }
    // The windows use the profile and the HTTP client, so they are destroyed while those members
    // still exist.
    ~StatisticsWindowTest() override { scene.Clear(); }

    // Each call adds a further window over the same profile and files, which lets a test see what
    // a later window finds on disk.
    StatisticsWindowController& NewWindow() {
        return canvas.object()
            .AddChild("Statistics")
            .Add<StatisticsWindowController>(profile, StatisticsWindowController::Explainer{http});
    }
    // An index past the last row throws and so fails the test.
    std::string Row(const StatisticsWindowController& window, std::size_t index) { return window.RowTexts().at(index); }

    TestServer server{*this};
    TestClient& client = server.AddClient(&files);
    cloud::HttpClient http{client.link};
    ClientIdentityManager profile{runtime, device};
    StatisticsWindowController& window = NewWindow();
};

TEST_F(StatisticsWindowTest, TheTotalAndLevelTabsReadTheProfile) {
    window.ShowAllTimeStatistics();
    EXPECT_TRUE(window.object().IsActiveSelf());
    EXPECT_EQ(window.SelectedTab(), StatisticsTab::Total);
    EXPECT_FALSE(window.PanelShown());
    // (1198 + 777 + 777 + 779) / 4 = 882.75
    EXPECT_EQ(window.CardTexts(), (std::vector<std::string>{"ELO 883", "ELO CHANGE 0", "GAMES 3 / 5", "WIN RATE 38%"}));
    ASSERT_EQ(window.RowTexts().size(), 19u);
    EXPECT_EQ(Row(window, 2), "Level: Total");
    EXPECT_EQ(Row(window, 6), "Points Won / Lost: 40 / 50");
    // No single game stands behind the totals, so this row repeats the points won and lost; for a
    // last game it shows that game's points.
    EXPECT_EQ(Row(window, 8), "Round Points: 40 / 50");
    EXPECT_EQ(Row(window, 18), "Win Rate: 38%");
    EXPECT_EQ(window.BlockGraph().ShownPoints(), 2);
    // The first label belongs to the reference line at 777, the other two to the lowest and the
    // highest point of the history.
    EXPECT_EQ(window.LineGraph().LabelTexts(), (std::vector<std::string>{"777", "777", "800"}));

    window.SelectTab(StatisticsTab::Hard);
    // 1 of 8 games is 12.5 percent and is shown as 12, while 3 of 8 on the total tab is 37.5 and
    // becomes 38: halves go to the even number.
    EXPECT_EQ(window.CardTexts(), (std::vector<std::string>{"ELO 777", "ELO CHANGE 0", "GAMES 1 / 7", "WIN RATE 12%"}));
    EXPECT_EQ(Row(window, 2), "Level: Hard");
    EXPECT_EQ(Row(window, 3), "Bad Moves: 4");
    // 700 to 900 takes in only the first of the three rules.
    EXPECT_EQ(window.LineGraph().ReferenceLines(), std::vector<int>{777});
    EXPECT_EQ(window.BlockGraph().ShownPoints(), 3);
    EXPECT_EQ(window.BlockGraph().ShownLines(), 2);
    // The lowest value is the first and the highest the last, so each has one label; the one at the top goes below.
    RunFrames(2);
    const auto labels = window.LineGraph().PlacedLabels();
    // One label for the reference line, then the lowest and the highest value; the 800 between
    // them gets none.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1].text, "700");
    // Y grows upwards here, so the label of the lowest point sits above it and that of the highest
    // below, which keeps both inside the graph.
    EXPECT_GT(labels[1].labelY, labels[1].pointY);
    EXPECT_EQ(labels[2].text, "900");
    EXPECT_LT(labels[2].labelY, labels[2].pointY);

    window.SelectTab(StatisticsTab::VeryHard);
    EXPECT_EQ(Row(window, 2), "Level: Extreme");
    // An empty history text means no points at all, not a single one of zero, and without points
    // the reference lines go unlabelled too.
    EXPECT_EQ(window.BlockGraph().ShownPoints(), 0);
    EXPECT_EQ(window.LineGraph().LabelTexts(), std::vector<std::string>{});
}

TEST_F(StatisticsWindowTest, WithoutALastGameTheLastGameTabShowsTheTotalsAndSaysSo) {
    window.SelectTab(StatisticsTab::LastGame);
    // A default GameModel has no finished game in it, so the window falls back to the totals. The
    // panel with the headline stays open, unlike on the total tab.
    window.ShowLastGameStatistics(GameModel{});
    EXPECT_EQ(window.SelectedTab(), StatisticsTab::LastGame);
    EXPECT_TRUE(window.PanelShown());
    EXPECT_EQ(window.HeadlineText(), "No completed game available.");
    EXPECT_EQ(Row(window, 2), "Level: Total");
    // Nothing may be saved for it, or the next window would find a last game that was not played.
    EXPECT_FALSE(files.Exists(LastGameStatisticsFile::kFileName));
}

TEST_F(StatisticsWindowTest, AFinishedGameIsShownExplainedAndFoundAgainByTheNextWindow) {
    const GameModel gm = FinishedGame();
    // The cards now come from the game itself: one loss makes 0 / 1 and 0%, not the 3 / 5 of the
    // profile.
    window.ShowLastGameStatistics(gm);
    RunFrames(2);
    EXPECT_EQ(window.CardTexts(),
              (std::vector<std::string>{"ELO 1198", "ELO CHANGE -12", "GAMES 0 / 1", "WIN RATE 0%"}));
    EXPECT_EQ(Row(window, 2), "Level: Normal");
    EXPECT_EQ(Row(window, 8), "Round Points: 3 / 7");
    // The change is worked out anew from the game's inputs.
    EXPECT_TRUE(window.HeadlineText().starts_with("You lost against a stronger opponent.\n Your real ELO change is -"));
    // The Normal history, with the new rating after it.
    EXPECT_EQ(window.Shown().EloHistory, (std::vector<int>{1190, 1210, 1198}));
    const std::string saved = files.Read(LastGameStatisticsFile::kFileName).value();
    // What is stored carries a prefix and is not plain JSON.
    EXPECT_TRUE(saved.starts_with("ENC:"));

    const LastGameEloEvolutionSnapshot& elo = window.HeldLastGame()->eloEvolution;
    // The old ratings are worked back from the new ones and their changes: 1198 + 12 = 1210 for
    // the player and 1566 - 12 = 1554 for the opponent.
    EXPECT_EQ(elo.PlayerOldElo, 1210);
    EXPECT_EQ(elo.PlayerNewElo, 1198);
    EXPECT_EQ(elo.PlayerEloChange, -12);
    EXPECT_EQ(elo.OpponentOldElo, 1554);
    // The game counts from the player's side, so LostBy24er and LostBy4AndLast turn up here as
    // wins of the opponent.
    EXPECT_EQ(elo.OpponentWonBy24er, 1);
    EXPECT_EQ(elo.OpponentWonBy4AndLast, 1);
    EXPECT_FALSE(elo.PlayerWon);

    StatisticsWindowController& later = NewWindow();
    // No game is handed to this window, so the one it holds can only come from the saved file.
    later.ShowAllTimeStatistics();
    later.SelectTab(StatisticsTab::LastGame);
    ASSERT_TRUE(later.HasLastGame());
    EXPECT_EQ(later.HeldLastGame()->eloEvolution, elo);
    EXPECT_EQ(later.CardTexts(), window.CardTexts());
}

TEST_F(StatisticsWindowTest, AGameWhoseFileCouldNotBeWrittenIsStillTheOneShown) {
    GameModel earlier = FinishedGame(GameModel::WonState::Won);
    // The earlier game differs in rating and result, so cards filled from the old file would show
    // 1222 and 1 / 0.
    earlier.Player.ELO = 1222, earlier.Stats.WonGames = 1, earlier.Stats.LostGames = 0;
    LastGameStatisticsFile(files, log).SaveLastGameStatisticsLocal(&earlier);
    const std::string before = files.Read(LastGameStatisticsFile::kFileName).value();

    files.failWrites = true;
    const GameModel gm = FinishedGame();
    // Both this call and the window's own attempt to save fail, which makes the two log lines
    // counted at the end.
    LastGameStatisticsFile(files, log).SaveLastGameStatisticsLocal(&gm);
    window.ShowLastGameStatistics(gm);
    RunFrames(2);
    files.failWrites = false;
    EXPECT_EQ(window.CardTexts(),
              (std::vector<std::string>{"ELO 1198", "ELO CHANGE -12", "GAMES 0 / 1", "WIN RATE 0%"}));
    EXPECT_EQ(window.HeldLastGame()->eloEvolution.PlayerNewElo, 1198);
    // The failed writes must leave the earlier content as it was, byte for byte.
    EXPECT_EQ(files.Read(LastGameStatisticsFile::kFileName), before);
    EXPECT_EQ(log.Count("Failed to save last-game statistics locally: Cannot write"), 2);
}

TEST_F(StatisticsWindowTest, TheExportIsWrittenAndTheExplainersPageOpened) {
    // Without a held game the export stops before it writes a file or sends a request.
    window.ExportEloJsonPostAndOpenExplainer();
    EXPECT_TRUE(files.List(StatisticsWindowController::kExportFolder).empty());
    EXPECT_TRUE(log.Has("ELO explainer upload skipped because there is no completed last-game ELO snapshot."));

    window.ShowLastGameStatistics(FinishedGame(GameModel::WonState::Won));
    window.ExportEloJsonPostAndOpenExplainer();
    ASSERT_TRUE(RunUntil([&] { return !device.openedUrls.empty(); }, 60));
    const std::vector<std::string> exports = files.List(StatisticsWindowController::kExportFolder);
    ASSERT_EQ(exports.size(), 1u);
    EXPECT_TRUE(exports[0].starts_with("elo_evolution_2") && exports[0].ends_with(".json")) << exports[0];
    const std::string exported = files.Read(std::string("EloExports/") + exports[0]).value();
    // The file on disk begins with a UTF-8 byte order mark, which the posted body must not have.
    EXPECT_TRUE(exported.starts_with("\xEF\xBB\xBF{\n"));
    // The rating before the game, 1198 + 12, is what goes into the calculation.
    EXPECT_NE(exported.find("\"ratingA\": 1210"), std::string::npos);

    const std::string& page = device.openedUrls[0];
    EXPECT_EQ(device.clipboard, page);
    const std::string prefix = http.Url("/elo-calculations/?id=");
    ASSERT_TRUE(page.starts_with(prefix)) << page;
    // Get takes a path, so the host part is cut off again. Fetching the page shows that the server
    // kept the posted game under the id in the address.
    const wire::HttpResponse shown = Await(http.Get(page.substr(http.Url("").size())));
    EXPECT_EQ(shown.status, 200);
    EXPECT_NE(shown.body.find("1210"), std::string::npos);
}

TEST_F(StatisticsWindowTest, AnExplainerThatRefusesOrAnswersBadlyOpensNoPage) {
    // Host, link and client are built in this order because each one is handed to the next.
    CannedWebHost host(loop);
    wire::MemoryLink link(loop, &host, {});
    cloud::HttpClient canned(link);
    StatisticsWindowController& cannedWindow = canvas.object().AddChild("Canned").Add<StatisticsWindowController>(
        profile, StatisticsWindowController::Explainer{canned});
    cannedWindow.ShowLastGameStatistics(FinishedGame());

    struct Case {
        wire::HttpResponse answer;
        const char* logged;
    };
    // With success, id and 3000 different names the object has 3002 members, over the limit of
    // 2048. The closing brace is added where the case is listed, so only the width is wrong with
    // it.
    std::string wide = R"({"success":true,"id":"wide")";
    for (int i = 0; i < 3000; ++i) wide += fmt::format(R"(,"m{}":0)", i);
    // The log is not emptied between the cases, so each expected text must differ from the lines
    // before it. The wide object therefore has to be matched with its Error part, since the broken
    // JSON has already logged the same beginning.
    for (const Case& c :
         {Case{{500, "text/plain", "down"}, "ELO explainer POST failed. Error=HTTP status 500"},
          Case{{200, "application/json", ""}, "ELO explainer response JSON is invalid or empty."},
          Case{{200, "application/json", "{\"success\":"}, "ELO explainer response JSON is invalid."},
          Case{{200, "application/json", R"({"success":false,"message":"no"})"},
               "ELO explainer POST returned success=false. Message=no"},
          Case{{200, "application/json", R"({"success":true,"id":""})"}, "ELO explainer response is missing id."},
          Case{{200, "application/json", wide + "}"},
               "ELO explainer response JSON is invalid. Error=An object has more than 2048 members."}}) {
        host.answer = c.answer;
        cannedWindow.ExportEloJsonPostAndOpenExplainer();
        EXPECT_TRUE(RunUntil([&] { return log.Has(c.logged); }, 60)) << c.logged;
    }
    // A hostile host's megabytes: the log line quotes their start.
    host.answer = {502, "text/html", std::string(wire::kMaxQueuedBytes, 'x')};
    cannedWindow.ExportEloJsonPostAndOpenExplainer();
    EXPECT_TRUE(RunUntil([&] { return log.Has("xxx... (4194304 bytes in all)"); }, 60));
    // Goes through the whole log, so the short quote must not be accompanied by another line that
    // carries the full body.
    for (const auto& line : log.lines) EXPECT_LT(line.text.size(), 2048U) << line.text.substr(0, 80);

    // Seven bad answers so far, and none of them may have opened a page.
    EXPECT_TRUE(device.openedUrls.empty());
    ASSERT_FALSE(host.requests.empty());
    EXPECT_EQ(host.requests[0].target, "/wp-json/brightdeck/v1/elo/explain");
    EXPECT_EQ(host.requests[0].contentType, "application/json");
    EXPECT_FALSE(host.requests[0].body.starts_with("\xEF\xBB\xBF"));

    host.answer = {200, "application/json", R"({"success":true,"id":"a b/c","expiresInSeconds":60})"};
    cannedWindow.ExportEloJsonPostAndOpenExplainer();
    ASSERT_TRUE(RunUntil([&] { return !device.openedUrls.empty(); }, 60));
    // The id is escaped before it goes into the address: the space becomes %20 and the slash %2F,
    // so both stay part of the query value.
    EXPECT_EQ(device.openedUrls[0], "http://vantor.invalid/elo-calculations/?id=a%20b%2Fc");

    // Closing the window while the request runs opens nothing.
    host.answer.body = R"({"success":true,"id":"late"})";
    // The answer is a good one and would open a page, but it arrives five seconds late, when the
    // window is already closed. Running for 30 seconds gives it ample time, and the count stays at
    // the one page opened before.
    link.conditions().delaySeconds = 5;
    cannedWindow.ExportEloJsonPostAndOpenExplainer();
    cannedWindow.object().SetActive(false);
    RunFor(30);
    EXPECT_EQ(device.openedUrls.size(), 1u);
}

}  // namespace
}  // namespace vantor::test
