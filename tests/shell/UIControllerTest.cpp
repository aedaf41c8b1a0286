/*
 * Exercises the main screen's controller by calling its event handlers with a game model or a
 * network message and then reading what a player would see. Ports stand in for the services, so a
 * test decides what gold, name, lobby count or sign-in state the screen is given. Many checks come
 * in pairs around a moment in simulated time, one just before a text or layer should vanish and
 * one just after. The fixture has already brought the screen to the menu.
 */
#include <set>

#include "account/config/RemoteAppUpdateInfo.h"
#include "online/ChallangeStatus.h"
#include "rules/GameModel.h"
#include "shell/APPDirector.h"
#include "shell/ScreenFixture.h"
#include "wire/Lobby.h"

namespace vantor {
namespace {

using Result = GameModel::RoundWonResult;
using enum GameModel::WonState;

class UIControllerTest : public test::ScreenFixture {
protected:
    float ScaleOf(const char* name) { return scene.Find(name)->LocalScale().x; }

    GameModel model;
};

TEST_F(UIControllerTest, TheHeaderPrefersWhatTheServicesKnowAndShakesWhatChanged) {
    EXPECT_EQ(player.Text("PlayerGold"), "777");
    EXPECT_EQ(ui.screen.PlayerIdLabel->Text(), "LocalID: " + profile.Identity().guid);

    ui.ports.servicePlayerName = [] { return "<b>Anna"; };
    profile.Identity().playerLevel = 9;
    // The updates come 0.3 s apart, each in the middle of the shake that the one before started.
    // The figure must still be enlarged after the last and back at exactly 1 a second later.
    for (int gold : {900, 901, 902}) {
        ui.ports.goldBalance = [gold] { return gold; };
        ui.updateUserInfo();
        RunFor(0.3);
    }
    EXPECT_EQ(player.Text("PlayerName"), "<b>Anna");
    EXPECT_EQ(player.Text("PlayerLevel"), "Level: Extreme");
    EXPECT_EQ(player.Text("PlayerGold"), "902");
    EXPECT_GT(ScaleOf("PlayerGold"), 1);
    EXPECT_EQ(ScaleOf("PlayerELO"), 1);
    RunFor(1);
    EXPECT_EQ(ScaleOf("PlayerGold"), 1);
}

// The shake swings, turns and grows to 3.5 times the rest scale in 0.6 s, then settles in 0.2 s where it was.
TEST_F(UIControllerTest, AChangedFigureShakesTurnsAndGrowsThenComesBackToRest) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {960, 540}}) {
        device.size = size;
        RunFor(1);
        SceneObject& gold = *scene.Find("PlayerGold");
        // The rest state is taken anew for each size, after the layout has had time to follow.
        const Vec3 restScale = gold.LocalScale(), restPosition = gold.LocalPosition();
        const Quat restRotation = gold.LocalRotation();
        // The width serves as an amount that differs in each pass, 540 and then 960; an unchanged
        // figure would not shake.
        ui.ports.goldBalance = [size] { return size.x; };
        ui.updateUserInfo();

        float widestTurn = 0, farthestSwing = 0;
        // The small subtraction keeps rounding in the summed frame times from adding a frame
        // beyond the peak at 0.6 s.
        for (double t = 0; t < 0.6 - 1e-9; t += Loop::kFrameSeconds) {
            RunFrames();
            widestTurn = std::max(widestTurn, std::abs(gold.LocalEulerAngles().z));
            farthestSwing = std::max(farthestSwing, glm::length(gold.LocalPosition() - restPosition));
        }
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        EXPECT_NEAR(gold.LocalScale().x, 3.5f * restScale.x, 0.05f);
        EXPECT_GT(widestTurn, 5);
        EXPECT_LE(widestTurn, 15);
        EXPECT_GT(farthestSwing, 5);
        RunFor(0.25);
        // Compared exactly: the shake has to restore the stored values, not merely come close to
        // them.
        EXPECT_EQ(gold.LocalScale(), restScale);
        EXPECT_EQ(gold.LocalPosition(), restPosition);
        EXPECT_EQ(gold.LocalRotation(), restRotation);
    }
}

TEST_F(UIControllerTest, ASecondShakeCompletesTheFirstSoTheFigureNeverGrowsFromOneToTheNext) {
    SceneObject& points = *scene.Find("PlayerRoundpoints");
    const Vec3 restScale = points.LocalScale();
    const Vec3 restPosition = points.LocalPosition();
    ui.OnStartGame(nullptr, &model);
    model.Player.RoundPoints = 1;
    ui.OnWonTrick(nullptr, &model);
    RunFor(0.3);
    // Without this the rest would prove nothing: the second shake has to arrive while the figure
    // is well enlarged.
    ASSERT_GT(points.LocalScale().x, 2 * restScale.x);

    model.Player.RoundPoints = 2;
    ui.OnWonTrick(nullptr, &model);
    // The first shake is completed inside the call, before any frame runs. Starting from the
    // enlarged figure, more than twice its size, 3.5-fold growth would pass seven times the rest
    // scale; the bound below is four.
    EXPECT_EQ(points.LocalScale(), restScale);
    EXPECT_EQ(points.LocalPosition(), restPosition);
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame, RunFrames()) largest = std::max(largest, points.LocalScale().x);
    EXPECT_LT(largest, 4 * restScale.x);
    EXPECT_GT(largest, 3.5f * restScale.x);
    EXPECT_EQ(points.LocalScale(), restScale);
}

// Hints need the player's turn and a level below 9, as the last two rows show. The start of a game
// brings the level and the start of a trick the turn, so both are called for every row, and a won
// trick hides the hint again.
TEST_F(UIControllerTest, TheButtonsOfAGameFollowLevelAndTurn) {
    const struct {
        int level;
        bool myTurn, exit, hints;
    } cases[] = {{0, true, true, true},
                 {4, false, false, false},
                 {5, true, false, true},
                 {8, true, false, true},
                 {9, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        model.Player.PlayerLevel = c.level;
        model.Player.isMyTurn = c.myTurn;
        ui.OnStartGame(nullptr, &model);
        ui.OnStartTrick(nullptr, &model);
        EXPECT_EQ(player.Visible("btnExitGame"), c.exit);
        EXPECT_EQ(player.Visible("btnHint"), c.hints);
        EXPECT_EQ(player.Visible("btnShowIndicator"), c.hints);
        ui.OnWonTrick(nullptr, &model);
        EXPECT_FALSE(player.Visible("btnHint"));
    }
}

TEST_F(UIControllerTest, ARoundEndsWithItsReasonAndOnlyAWinWithTheEffect) {
    const std::tuple<GameModel::WonState, Result, const char*> cases[] = {
        {Won, Result::byBadMove, "You won by Bad Move"},
        {Lost, Result::byTimeUpFail, "You lost by Time Up"},
        {Won, Result::by4andLast, "You won by 4 and last"},
        {undefined, Result::undefined, "You lost by Error!"}};
    for (const auto& [state, result, text] : cases) {
        model.Player.WonLastRound = state;
        model.LastRoundResult = result;
        ui.OnWonRound(nullptr, &model);
        EXPECT_EQ(player.Text("InfoBox"), text);
        EXPECT_EQ(player.Text("FlyingText"), text);
        // The winning layer goes between 1.7 and 1.9 s, and the flying text before that.
        RunFor(1.7);
        EXPECT_EQ(player.Visible("WinRoundLayer"), state == Won);
        EXPECT_FALSE(scene.Find("FlyingText"));
        RunFor(0.2);
        EXPECT_FALSE(player.Visible("WinRoundLayer"));
    }
}

TEST_F(UIControllerTest, FlyingTextsInTheAirTogetherLieALineApart) {
    ui.OnWonTrick(nullptr, &model);
    ui.OnUpdateInfoBox(nullptr, std::string("Bad Move"));
    RunFor(0.25);
    std::vector<float> heights;
    for (const auto& text : ui.screen.Banner->Children()) heights.push_back(text->LocalPosition().y);
    ASSERT_EQ(heights.size(), 2U);
    // Both texts are equally old here, so the distance comes from the lines they were given and
    // not from their flight.
    EXPECT_GT(heights[1] - heights[0], 40);
    RunFor(0.3);
    EXPECT_FALSE(scene.Find("FlyingText"));
    // Once they have gone, the next one takes the first line again.
    ui.OnUpdateInfoBox(nullptr, std::string("Your Turn"));
    RunFor(0.25);
    // Measured at the same age as before, the single text is where the newer of the two was. The
    // newest text takes the first line and earlier ones make way.
    EXPECT_EQ(scene.Find("FlyingText")->LocalPosition().y, heights[1]);
}

// At Extreme the turn, the clock's first tick and the other side's turn come within a quarter of a second.
TEST_F(UIControllerTest, TextsThatFlyAtTheSameTimeKeepApart) {
    const auto flying = [&] {
        std::vector<Rect> places;
        for (ui::Label* label : scene.FindAll<ui::Label>()) {
            // A label that has been destroyed can still turn up in the search and must not count
            // as flying.
            if (label->object().Name() == "FlyingText" && !label->object().IsDestroyed())
                places.push_back(label->ScreenRect());
        }
        return places;
    };
    ui.OnUpdateInfoBox(nullptr, std::string("Oponent Turn"));
    RunFor(0.25);
    // Two more texts start in the same frame, while the first is 0.25 s old and still in the air.
    ui.OnUpdateInfoBox(nullptr, std::string("Your Turn"));
    ui.OnTimeTick(nullptr, 7);
    EXPECT_EQ(flying().size(), 3U);
    RunFor(0.12);  // the earlier ones glide out of the way
    for (int frame = 0; frame < 20; ++frame, RunFrames()) {
        const std::vector<Rect> places = flying();
        for (std::size_t a = 0; a < places.size(); ++a) {
            for (std::size_t b = a + 1; b < places.size(); ++b) {
                EXPECT_TRUE(places[a].Intersection(places[b]).IsEmpty()) << "frame " << frame;
            }
        }
    }
    RunFor(0.5);
    EXPECT_TRUE(flying().empty());
}

TEST_F(UIControllerTest, AGameEndsWithTheStatisticsAndThreeSecondsLaterTheLeaderboard) {
    std::string shown;
    ui.ports.showLastGameStatistics = [&](GameModel&) { shown += "statistics"; };
    ui.ports.showLeaderBoardsForCurrentPlayerLevel = [&] { shown += ", leaderboard"; };
    ui.OnWonGame(nullptr, &model);
    // The leaderboard follows after three seconds, so 2.9 s show the statistics alone and 3.1 s
    // both.
    RunFor(2.9);
    EXPECT_EQ(shown, "statistics");
    RunFor(0.2);
    EXPECT_EQ(shown, "statistics, leaderboard");

    // The next game calls the leaderboard off, from its bet window on, so that it never covers the bet or the table.
    ui.OnWonGame(nullptr, &model);
    RunFor(1);
    ui.OnStartGame(nullptr, &model);
    RunFor(5);
    // The record keeps growing through the test: the second game adds its statistics at the end,
    // but no leaderboard.
    EXPECT_EQ(shown, "statistics, leaderboardstatistics");
    ui.OnWonGame(nullptr, &model);
    RunFor(1);
    ui.showBetWindow();
    RunFor(5);
    EXPECT_EQ(shown, "statistics, leaderboardstatisticsstatistics");

    // An exception from the port is caught and logged, so a failing statistics window does not
    // break the end of the game.
    ui.ports.showLastGameStatistics = [](GameModel&) { throw std::runtime_error("broken window"); };
    EXPECT_NO_THROW(ui.OnWonGame(nullptr, &model));
    EXPECT_TRUE(Contains(log.Text(LogLevel::Error), "broken window"));
}

TEST_F(UIControllerTest, TextFromOutsideIsShownLiterallyAndCutToFit) {
    const std::string markup = "<size=99em>x</b>";
    // Markup stands first, so that it survives the cut and can be looked for literally; the line
    // breaks and the long run of letters would otherwise stretch a label in both directions.
    const std::string hostile = markup + std::string(400, '\n') + std::string(5000, 'W');
    const ChallangeStatus challenge{.sourcePlayerName = hostile, .sourceElo = hostile, .sourceLevel = hostile};
    auto& director = scene.Root().Add<APPDirector>(ui, profile.Identity());

    ui.OnNetworkConnectionEstablished(nullptr, challenge);
    // In a network game the start has to keep the opponent's name. A local game would replace it
    // with "Computer", and the check of that label would find no markup.
    model.isNetworkGame = true;
    ui.OnStartGame(nullptr, &model);
    ui.OnRecievedChallange(nullptr, challenge);
    ui.OnLobbyPlayerJoined(nullptr, wire::LobbyPlayer{"id", {{"sourcePlayerName", hostile}}});
    director.OnServerStatsError(nullptr, hostile);
    director.OnNewerVersionDetected(nullptr, RemoteAppUpdateInfo{.storeUrl = hostile});
    ui.OnUpdateInfoBox(nullptr, hostile);

    for (const char* label : {"OpponentName", "InfoBox", "ChallangeQuestionBox/Message", "LobbyJoinedPopup",
                              "MessageBoxSmall/Message", "UpdateMessageBox/Message"}) {
        EXPECT_TRUE(Contains(player.Text(label), markup)) << label;
        EXPECT_LT(player.Text(label).size(), 500U) << label;
    }
    EXPECT_LE(ui.screen.OpponentName->ScreenRect().width, 300);
}

TEST_F(UIControllerTest, AChallengeIsAnsweredAndItsGameClearsTheScreenUntilTheNextLocalOne) {
    const auto answers = Record<bool>(challengeAnswered);
    const ChallangeStatus ben{.sourcePlayerName = "Ben", .sourceElo = "800", .sourceLevel = "5"};
    // Opens the level choice, so that the connection further down has a window to clear away.
    player.Tap("btnStartGame");
    for (const char* button : {"onButtonDeDenied", "onButtonAccepted"}) {
        ui.OnRecievedChallange(nullptr, ben);
        player.Tap(button);
    }
    EXPECT_EQ(*answers, (std::vector{false, true}));

    ui.OnNetworkConnectionEstablished(nullptr, ben);
    EXPECT_FALSE(player.Visible("LevelChoose"));
    EXPECT_EQ(ui.screen.OpponentName->Text(), "Ben");
    ui.OnNetworkGameEnded("Opponent left.");
    EXPECT_EQ(player.Text("InfoBox"), "Opponent left.");
    EXPECT_TRUE(player.CanTap("btnStartGame"));
    // The model is not marked as a network game, so the name of the last opponent gives way to the
    // computer's.
    ui.OnStartGame(nullptr, &model);
    EXPECT_EQ(player.Text("OpponentName"), "Computer");
}

TEST_F(UIControllerTest, ThePopupRestartsWithEachJoinOrLeave) {
    // Without data there is nobody to announce and no popup, whereas the popup for a player who
    // left appears without any.
    ui.OnLobbyPlayerJoined(nullptr, {});
    EXPECT_FALSE(player.Visible("LobbyJoinedPopup"));
    // An empty name and a missing rating both get placeholders.
    ui.OnLobbyPlayerJoined(
        nullptr, wire::LobbyPlayer{"id", {{"sourcePlayerName", ""}, {"sourceLevel", "8"}, {"platform", "Android"}}});
    EXPECT_EQ(player.Text("LobbyJoinedPopup"),
              "A Player joined your lobby\nUnknown player  ELO: Unknown  Mode: Harder");
    EXPECT_TRUE(player.Visible("PlatformIconAndroid"));

    RunFor(1.2);
    ui.OnLobbyPlayerLeft(nullptr, {});
    EXPECT_EQ(player.Text("LobbyJoinedPopup"), "A Player left your lobby");
    EXPECT_EQ(ui.screen.LobbyJoinedPopup->Opacity(), 1);
    // The popup lasts between 1.5 and 1.7 s. It is now 2.7 s since the first event, so it is still
    // visible only because the second one restarted the time.
    RunFor(1.5);
    EXPECT_TRUE(player.Visible("LobbyJoinedPopup"));
    RunFor(0.2);
    EXPECT_FALSE(player.Visible("LobbyJoinedPopup"));
}

TEST_F(UIControllerTest, TheBadgeIsPolledOnceSignedInWithOneRequestAtATime) {
    std::vector<CompletionSource<int>> requests;
    ui.ports.getTotalLobbyCountAsync = [&] { return requests.emplace_back().GetTask(); };
    ui.ports.lobbyCheckIntervalSeconds = [] { return 10; };
    RunFor(30);
    EXPECT_TRUE(requests.empty());

    ui.ports.isSignedIn = [] { return true; };
    RunFor(25);
    // At an interval of ten seconds, 25 s would allow a second request, but the first has not been
    // answered and blocks it. The last entry is therefore the one still pending whenever it is
    // completed below.
    ASSERT_EQ(requests.size(), 1U);
    requests.back().TrySetResult(12);
    RunFor(10);
    EXPECT_EQ(player.Text("btnLobby/txtAmount"), "12");

    ASSERT_EQ(requests.size(), 2U);
    requests.back().TryFail(std::runtime_error("no network"));
    RunFor(10);
    // A failed request resets the badge to 0 instead of leaving the old 12, and polling goes on:
    // the third request has been made.
    EXPECT_EQ(player.Text("btnLobby/txtAmount"), "0");
    EXPECT_TRUE(log.Has("Failed to refresh available lobby count: no network"));
    EXPECT_EQ(requests.size(), 3U);
}

}  // namespace
}  // namespace vantor
