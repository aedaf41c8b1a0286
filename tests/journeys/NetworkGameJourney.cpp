// Whole network games between two Apps and the real server, played by self-play.
#include <gtest/gtest.h>

#include "journeys/World.h"
#include "match/GameController.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/game/NetworkGame.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"
#include "profile/ClientIdentityManager.h"
#include "rules/Levels.h"

namespace vantor::test {
namespace {

using WonState = GameModel::WonState;

struct NetworkGameJourney : testing::Test {
    // Anna's lobby is the one that Ben finds at start-up; Anna challenges, Ben accepts.
    void Connect() {
        ASSERT_TRUE(world.RunUntil([&] { return anna.app().game.online->lobby.CurrentLobby()->players.size() == 2; }));
        for (Player* player : {&anna, &ben}) player->app().model.SELFPLAY = true;
        anna.app().game.online->challenge.SendChallenge(Id(ben), "Ben");
        ben->Until("ChallangeQuestionBox/onButtonAccepted", "", 10);
        // The end of an earlier game may have brought an ad.
        if (ben->Visible("Interstitial/Close")) ben->Tap("Interstitial/Close");
        ben->Tap("ChallangeQuestionBox/onButtonAccepted");
        ASSERT_TRUE(world.RunUntil([&] { return Playing(anna) && Playing(ben); }, 30));
    }

    static std::string Id(const Player& player) { return player.app().services.authentication.PlayerId(); }
    static bool Playing(const Player& player) {
        return player.app().model.isNetworkGame && player.app().game.gameController->IsMatchRunning();
    }
    static bool Idle(const Player& player) { return !player.app().game.gameController->IsMatchRunning(); }
    static int Rating(const Player& player) { return player.app().identity.Identity().ELOPvP32A; }
    static void CountGames(Player& player, int& games) {
        App& app = player.app();
        app.scene.AddObject("GameCounter")
            .Add<GameEventListener>(app.channels.wonGameEvent, [&games](Component*, const EventData&) { ++games; });
    }

    World world;
    Player& anna = world.AddPlayer();
    Player& ben = [this]() -> Player& {
        world.RunFor(3);
        return world.AddPlayer();
    }();
};

TEST_F(NetworkGameJourney, BothPeersBookTheMirroredResultOnceAndCanPlayAgain) {
    const int annaBefore = Rating(anna), benBefore = Rating(ben);
    int annaGames = 0, benGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    Connect();
    ASSERT_TRUE(world.RunUntil([&] { return annaGames == 1 && benGames == 1; }, 3 * 3600));
    ASSERT_TRUE(world.RunUntil([&] { return Idle(anna) && Idle(ben); }, 30));

    const GameModel& a = anna.app().model;
    const GameModel& b = ben.app().model;
    ASSERT_NE(a.PlayerWonLastGame, WonState::undefined);
    EXPECT_NE(a.PlayerWonLastGame, b.PlayerWonLastGame);
    EXPECT_EQ(a.Player.GamePoints, b.Opponent.GamePoints);
    EXPECT_EQ(a.Opponent.GamePoints, b.Player.GamePoints);
    EXPECT_EQ(a.Stats.WonTricks, b.Stats.LostTricks);
    EXPECT_EQ(a.Stats.WonRounds, b.Stats.LostRounds);
    EXPECT_NE(Rating(anna), annaBefore);
    EXPECT_NE(Rating(ben), benBefore);
    EXPECT_EQ(a.Player.PlayerLevel, kLevelPvP);
    EXPECT_EQ(a.Player.BetGold, 0);

    // Both are back in the lobby, available, and the relay is down.
    for (const Player* player : {&anna, &ben}) {
        OnlinePlay& online = *player->app().game.online;
        EXPECT_TRUE(world.RunUntil([&] { return !online.relay.Network().IsListening(); }, 10));
        EXPECT_TRUE(online.lobby.CurrentLobby().has_value());
        EXPECT_EQ(online.challenge.myChallangeStatus, ChallangeStatus::Empty());
    }
    EXPECT_EQ(annaGames + benGames, 2);

    // And they can play again at once.
    Connect();
    EXPECT_TRUE(world.RunUntil([&] { return annaGames == 2 && benGames == 2; }, 3 * 3600));
    EXPECT_EQ(anna.log.Text(LogLevel::Error) + ben.log.Text(LogLevel::Error), "");
}

// The parameter: whether the host is the one that goes.
struct PeerKilled : NetworkGameJourney, testing::WithParamInterface<bool> {};

TEST_P(PeerKilled, EndsTheOthersGame) {
    Connect();
    world.RunFor(20);
    Player& gone = GetParam() ? anna : ben;
    Player& survivor = GetParam() ? ben : anna;
    gone.Kill();
    ASSERT_TRUE(world.RunUntil([&] { return Idle(survivor); }, 120));
    survivor->Until("InfoBox", NetworkGame::kOpponentLeft, 5);
    EXPECT_FALSE(survivor.app().model.isNetworkGame);
    EXPECT_TRUE(world.RunUntil([&] { return !survivor.app().game.online->relay.Network().IsListening(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(NetworkGameJourney, PeerKilled, testing::Bool());

}  // namespace
}  // namespace vantor::test
