// The leaderboard window of one player among several hundred, against the real server.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "online/OnlineFixture.h"
#include "standings/LeaderBoardUIController.h"
#include "standings/LeaderboardManager.h"

namespace vantor::test {
namespace {

using ButtonState = LeaderboardListItem::ButtonState;

constexpr int kOthers = 400;

// Every test starts with 403 rated players on the normal board: the 400 others, Ben, Carl and
// Anna. The boards and the window live in Anna's scene and work through her services and profile,
// so she is the local player throughout.
class LeaderboardTest : public OnlineTest {
protected:
    LeaderboardTest() {
        // Away from Anna, so that she can reach them only by push.
        Await(ben.lobby.CreateOwnLobbyAsync());
        Await(carl.lobby.CreateOwnLobbyAsync());
        // Scores from 1000 to 2197; the first few carry a locale in their names.
        for (int i = 0; i < kOthers; ++i) {
            TestClient& other = server.AddPlayer();
            // This holds for i = 0, 100, 200 and 300, so the renamed players score 1000, 1300,
            // 1600 and 1900.
            if (i % 100 == 0) Await(other.services.authentication.UpdatePlayerNameAsync("Pia_Berg|loc=de-AT"));
            Await(other.services.leaderboards.AddPlayerScoreAsync(LeaderboardManager::EloLeaderboardId, 1000 + 3 * i));
        }
        Await(ben.client.services.leaderboards.AddPlayerScoreAsync(LeaderboardManager::EloLeaderboardId, 1510));
        // The half point puts Carl directly behind Anna, since the nearest of the others below her
        // has 1498, and it also shows how a fraction is displayed.
        Await(carl.client.services.leaderboards.AddPlayerScoreAsync(LeaderboardManager::EloLeaderboardId, 1499.5));
        Await(anna.client.services.leaderboards.AddPlayerScoreAsync(LeaderboardManager::EloLeaderboardId, 1500));
        // A change of the push limit reaches the window through this signal alone, so without the
        // connection the buttons and the limit label would keep their old state after a challenge.
        anna.challenge.onPushChallengeLimitUiState
            .Connect([this] {
                window.RefreshAllChallengeButtonStates();
                window.RefreshPushChallengeLimitLabel();
            })
            .Release();
    }
    // Clearing the scene here destroys the window and the boards while the fixture's members still
    // exist; both hold callbacks that capture this, and the window's one writes to boxes.
    ~LeaderboardTest() override { anna.run.scene.Clear(); }

    // A fatal assertion leaves only the function it stands in, so after a load that runs out of
    // time the calling test still goes on with its own checks.
    void Load(int level) {
        window.FetchAndShowLeaderBoardsAsync(level);
        ASSERT_TRUE(RunUntil([&] { return !window.IsLoading(); }, 60));
        RunFrames(2);
    }
    // Gives the rows a player could scroll to. Rows can stay active themselves while their list is
    // hidden, so the list is checked first, then null and switched-off rows are left out.
    static std::vector<LeaderboardListItem*> Shown(LeaderboardUIList& list) {
        std::vector<LeaderboardListItem*> rows;
        if (!list.object().IsActiveInHierarchy()) return rows;
        for (LeaderboardListItem* row : list.Rows()) {
            if (row && row->object().IsActiveSelf()) rows.push_back(row);
        }
        return rows;
    }
    // Searches the neighbourhood list only, so the player must be within 50 places of Anna;
    // otherwise the exception fails the test.
    LeaderboardListItem& RowOf(const std::string& playerId) {
        for (LeaderboardListItem* row : Shown(window.SurroundingList())) {
            if (row->PlayerId() == playerId) return *row;
        }
        throw std::logic_error("No row for " + playerId);
    }
    // Asks the server directly, so that the window is compared with a rank it did not work out
    // itself. The rank counts from zero, which is why the expected titles add one.
    int AnnasRank() {
        return Await(anna.client.services.leaderboards.GetPlayerScoreAsync(LeaderboardManager::EloLeaderboardId)).rank;
    }

    // Members are built in the order of their declaration: Anna has to exist before the canvas,
    // the boards and the window that are added to her scene.
    OnlinePlayer& anna = Arrive("Anna_Berg", 812);
    OnlinePlayer& ben = Arrive("Ben_Olsen", 650);
    OnlinePlayer& carl = Arrive("Carl_Moss", 700);
    Lines boxes;
    ui::Canvas& canvas = anna.run.scene.AddObject("Canvas").Add<ui::Canvas>();
    LeaderboardManager& boards =
        anna.run.scene.AddObject("Leaderboards")
            .Add<LeaderboardManager>(
                anna.client.services, [this] { return anna.client.services.InitializeAsync(); }, anna.run.profile);
    LeaderBoardUIController& window =
        canvas.object()
            .AddChild("LeaderBoard")
            .Add<LeaderBoardUIController>(LeaderBoardUIController::Dependencies{
                boards, anna.run.profile, anna.client.services, &anna.challenge,
                [this](auto& title, auto& text) { boxes.push_back(title + ": " + text); }});
};

TEST_F(LeaderboardTest, TheBestPlayersAndTheNeighbourhoodOfTheLocalOne) {
    window.object().SetActive(true);
    window.ShowLeaderBoardsForCurrentPlayerLevel();
    // The title and the loading message are checked before the loop runs again, so the call itself
    // has to set them and not the answer that comes later.
    EXPECT_EQ(window.TitleText(), "Leaderboard Level Normal");
    EXPECT_EQ(window.Info().PlainText(), LeaderBoardUIController::LoadingMessage);
    ASSERT_TRUE(RunUntil([&] { return !window.IsLoading(); }, 60));

    const int rank = AnnasRank();
    // The others with i from 167 to 399 score 1501 or more, which makes 233, and Ben comes on top,
    // so Anna's rank is 234. With more than 50 players above her, the neighbourhood is not cut off
    // at the top of the board.
    ASSERT_GT(rank, 50);
    EXPECT_EQ(window.TitleText(), "Your Rank: " + std::to_string(rank + 1) + " on Level Normal");
    const std::vector<LeaderboardListItem*> top = Shown(window.TopList());
    // 403 players have a score, so this is the cap of the list and not the size of the board.
    ASSERT_EQ(top.size(), 250u);
    EXPECT_EQ(top[0]->ShownText(), "1 Anonymous 2197");
    EXPECT_EQ(top[249]->ShownText().substr(0, 4), "250 ");
    // The local player's row carries an arrow in place of its place number; rank 234 still falls
    // within the 250 rows, so she shows up in both lists.
    EXPECT_EQ(top[rank]->ShownText(), "-> Anna_Berg 1500");

    const std::vector<LeaderboardListItem*> around = Shown(window.SurroundingList());
    // Fifty players above, Anna herself and fifty below.
    ASSERT_EQ(around.size(), 101u);
    EXPECT_EQ(around[50]->ShownText(), "-> Anna_Berg 1500");
    // The first row has the zero-based rank 234 - 50 = 184 and is therefore shown as 185.
    EXPECT_EQ(around[0]->ShownText().substr(0, 4), std::to_string(rank - 49) + " ");
    EXPECT_FALSE(window.Info().object().IsActiveSelf());
    // Scores are cut to whole numbers, and names lose their locale.
    EXPECT_EQ(RowOf(carl.Id()).ShownText(), std::to_string(rank + 2) + " Carl_Moss 1499");
    EXPECT_EQ(window.LimitLabelText(), "Push challenges: 0 / 3");
    int pias = 0;
    for (LeaderboardListItem* row : top) pias += row->ShownText().find(" Pia_Berg ") != std::string::npos ? 1 : 0;
    // The top list reaches down to 1459, which takes in the renamed players with 1900 and 1600 but
    // not those with 1300 and 1000.
    EXPECT_EQ(pias, 2);
}

TEST_F(LeaderboardTest, APlayerWithoutAScoreIsToldSoAndTheBoardStillShows) {
    // Ben gets the only score on this board, so the top list has something to show while Anna has
    // no rank there.
    Await(ben.client.services.leaderboards.AddPlayerScoreAsync(LeaderboardManager::HardEloLeaderboardId, 1942));
    window.object().SetActive(true);
    window.ShowHardLeaderBoard();
    EXPECT_EQ(window.TitleText(), "Leaderboard Level Harder");
    ASSERT_TRUE(RunUntil([&] { return !window.IsLoading(); }, 60));
    EXPECT_EQ(window.TitleText(), "Leaderboard Level Harder");
    ASSERT_EQ(Shown(window.TopList()).size(), 1u);
    EXPECT_EQ(Shown(window.TopList())[0]->ShownText(), "1 Ben_Olsen 1942");
    EXPECT_TRUE(Shown(window.SurroundingList()).empty());
    EXPECT_EQ(window.Info().PlainText(), "No score submitted.\nYou haven't finished a game yet....");
    // Having no score is an ordinary answer of the server and must not be logged as a failed
    // request.
    EXPECT_FALSE(log.Has("Error fetching player score"));

    // The second press shows what was kept.
    const int calls = anna.client.CountCalls("leaderboards.scores");
    window.ShowHardLeaderBoard();
    EXPECT_EQ(anna.client.CountCalls("leaderboards.scores"), calls);
}

TEST_F(LeaderboardTest, AFailedLoadShowsItsFailureAndNeverAnotherLevelsBoard) {
    window.object().SetActive(true);
    Load(4);
    ASSERT_EQ(Shown(window.TopList()).size(), 250u);

    anna.client.Fail("leaderboards.scores");
    window.ShowHardLeaderBoard();
    ASSERT_TRUE(RunUntil([&] { return !window.IsLoading(); }, 60));
    EXPECT_EQ(window.TitleText(), "Leaderboard Level Harder");
    EXPECT_TRUE(Shown(window.TopList()).empty());
    EXPECT_TRUE(Shown(window.SurroundingList()).empty());
    EXPECT_NE(window.Info().PlainText().find("LeaderboardUnavailable"), std::string::npos) << window.Info().PlainText();
    // The manager has to drop its entries too, or the 250 rows of the normal level would remain
    // under the title of the harder one.
    EXPECT_TRUE(boards.LeaderBoard().empty());

    // Nothing was kept for the level, so the next press asks the server again, and gets the board of that level.
    anna.client.StopFailing();
    window.ShowHardLeaderBoard();
    ASSERT_TRUE(RunUntil([&] { return !window.IsLoading(); }, 60));
    EXPECT_TRUE(Shown(window.TopList()).empty());
    // Nobody has a score on this board, so the successful load is also empty; only the changed
    // message tells it apart from the failure before.
    EXPECT_EQ(window.Info().PlainText(), LeaderBoardUIController::NoScoreMessage);

    // The kept board of the first level is still its own.
    window.ShowNormalLeaderBoard();
    // The loop does not run between the press and this check, so the rows must come from what was
    // kept.
    EXPECT_EQ(Shown(window.TopList()).size(), 250u);
    EXPECT_EQ(window.TitleText(), "Your Rank: " + std::to_string(AnnasRank() + 1) + " on Level Normal");
}

TEST_F(LeaderboardTest, ChallengeButtonsFollowPushAvailabilityThePendingChallengeAndTheLimit) {
    window.object().SetActive(true);
    Load(4);
    // Ben and Carl have registered for push; the others have never run the game on a device.
    EXPECT_EQ(RowOf(ben.Id()).State(), ButtonState::Action);
    EXPECT_EQ(RowOf(carl.Id()).State(), ButtonState::Action);
    EXPECT_EQ(RowOf(anna.Id()).State(), ButtonState::Hidden);
    EXPECT_EQ(Shown(window.TopList())[0]->State(), ButtonState::Hidden);
    // One query covers both lists, although Anna, Ben and Carl appear in each of them.
    EXPECT_EQ(anna.client.CountCalls("GetPushAvailabilityForPlayers"), 1);

    // Lowering the limit from 3 to 1 after the load lets a single challenge use it up.
    anna.run.remoteConfig.challengePush.MaxChallengePushNotificationsPerUtcDay = 1;
    LeaderboardListItem& benRow = RowOf(ben.Id());
    Await(benRow.OnChallengeClicked());
    RunFor(2);
    EXPECT_EQ(benRow.State(), ButtonState::Sent);
    EXPECT_EQ(benRow.ButtonCaption(), "Challenge sent");
    ASSERT_EQ(ben.seen.prompts.size(), 1u);
    // Carl's row changes without a new load, through the signal that the fixture connected. It
    // keeps the normal caption, since only Ben was challenged.
    EXPECT_EQ(RowOf(carl.Id()).State(), ButtonState::LimitReached);
    EXPECT_EQ(RowOf(carl.Id()).ButtonCaption(), "Challenge");
    EXPECT_EQ(window.LimitLabelText(), "Push challenges: 1 / 1");

    // A press on a disabled button does nothing.
    Await(RowOf(carl.Id()).OnChallengeClicked());
    Await(benRow.OnChallengeClicked());
    // Carl's button is blocked by the limit and Ben's by the challenge already sent; neither press
    // may reach the server.
    EXPECT_EQ(anna.client.CountCalls("CreateChallengeRequest"), 1);

    // The kept answers hold for five minutes.
    window.RefreshCurrentLeaderBoard();
    ASSERT_TRUE(RunUntil([&] { return !window.IsLoading(); }, 60));
    EXPECT_EQ(anna.client.CountCalls("GetPushAvailabilityForPlayers"), 1);
    // Moves the clock past the lifetime of the answers, so the next load has to ask once more.
    RunFor(5 * 60);
    Load(4);
    EXPECT_EQ(anna.client.CountCalls("GetPushAvailabilityForPlayers"), 2);
}

TEST_F(LeaderboardTest, WithoutAnAnswerOnPushNobodyCanBeChallengedAndOneLoadRunsAtATime) {
    window.object().SetActive(true);
    anna.client.Fail("GetPushAvailabilityForPlayers");
    // The loop does not run between these three calls, so the second and the third meet a load
    // under way and are dropped: the level stays 4 and no query for the harder board goes out.
    window.FetchAndShowLeaderBoardsAsync(4);
    window.RefreshCurrentLeaderBoard();
    window.ShowHardLeaderBoard();
    ASSERT_TRUE(RunUntil([&] { return !window.IsLoading(); }, 60));
    // One top query and one of the neighbourhood.
    EXPECT_EQ(anna.client.CountCalls("leaderboards.scores"), 2);
    EXPECT_TRUE(log.Has("[ChallengePush] Push availability query failed: "));
    // Ben is registered and would otherwise have a button, so a failed query counts as no push.
    EXPECT_EQ(RowOf(ben.Id()).State(), ButtonState::Hidden);
    EXPECT_EQ(window.CurrentLevel(), 4);
}

TEST(LeaderboardBoards, EachLevelHasItsBoardAndItsRating) {
    ClientIdentity profile;
    // Four different ratings make it visible when a level reads the wrong field.
    profile.ELO = 1, profile.ELOPvP32A = 2, profile.ELO_Hard = 3, profile.ELO_VeryHard = 4;
    // Levels 5, 8 and 9 have boards of their own; the rest of the table, a negative level
    // included, falls back to the normal board.
    for (const auto& [level, board, rating] : {std::tuple(0, "KorvelElo", 1),
                                               {4, "KorvelElo", 1},
                                               {6, "KorvelElo", 1},
                                               {7, "KorvelElo", 1},
                                               {5, "PvP32Assisted", 2},
                                               {8, "KorvelEloHard", 3},
                                               {9, "KorvelEloVeryHard", 4},
                                               {-3, "KorvelElo", 1}}) {
        EXPECT_STREQ(LeaderboardManager::LeaderboardIdForLevel(level), board) << level;
        EXPECT_EQ(LeaderboardManager::getCurrentElo(profile, level), rating) << level;
    }
}

TEST_F(LeaderboardTest, UpdateScoresWritesTheRatingOfTheLevelAndTheLevelAndReadsTheBoardAgain) {
    ClientIdentity& profile = anna.run.Identity();
    profile.playerLevel = 8;
    profile.ELO_Hard = 1944;
    // No level is passed in: it comes from the profile, and 8 selects both the KorvelEloHard board
    // and the ELO_Hard rating.
    Await(boards.UpdateScoresAsync());
    EXPECT_EQ(boards.CurrentLeaderboardId(), "KorvelEloHard");
    // The fixture's 403 scores are on the normal board, so Anna is alone here and first, with rank
    // 0.
    ASSERT_EQ(boards.LeaderBoard().size(), 1u);
    EXPECT_EQ(boards.LeaderBoard()[0].Score, 1944);
    EXPECT_TRUE(boards.LeaderBoard()[0].isLocalPlayer);
    EXPECT_EQ(boards.MyScore()->Rank, 0);
    const auto levels = Await(anna.client.services.leaderboards.GetPlayerScoreAsync("PlayerLevels"));
    EXPECT_EQ(levels.score, 8);

    // A refused rating leaves the level board alone; the views are read all the same.
    profile.playerLevel = 9;
    anna.client.Fail("leaderboards.addScore");
    const int reads = anna.client.CountCalls("leaderboards.scores");
    Await(boards.UpdateScoresAsync());
    EXPECT_TRUE(log.Has("Failed to submit user score: "));
    // The profile already says 9, so an 8 here proves that the level was not written after the
    // rating had been refused.
    EXPECT_EQ(Await(anna.client.services.leaderboards.GetPlayerScoreAsync("PlayerLevels")).score, 8);
    EXPECT_EQ(anna.client.CountCalls("leaderboards.scores"), reads + 1);
    EXPECT_EQ(boards.CurrentLeaderboardId(), "KorvelEloVeryHard");
    // The refused score was Anna's first for this board, so there is none of hers to read back.
    EXPECT_FALSE(boards.MyScore());
}

}  // namespace
}  // namespace vantor::test
