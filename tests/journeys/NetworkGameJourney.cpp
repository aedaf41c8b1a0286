// Whole network games between two Apps and the real server, played by self-play.
#include <gtest/gtest.h>

#include "cloud/Services.h"
#include "cloud/peer/Packet.h"
#include "journeys/World.h"
#include "match/GameController.h"
#include "online/LobbyKeys.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/game/NetworkGame.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"
#include "profile/ClientIdentityManager.h"
#include "rules/Levels.h"
#include "table/DeckView.h"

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
    // The host finishes first and closes the connection while the client may still be on the last trick.
    anna.app().game.gameController->OnToggleFastPlay();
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

// The host, on fast play, finishes first: the client must still publish the rating it has after the game.
TEST_F(NetworkGameJourney, EveryGameRatesEachSideAtTheOthersCurrentRating) {
    int annaGames = 0, benGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    anna.app().game.gameController->OnToggleFastPlay();
    const auto published = [](const Player& player, const Player& of) {
        const auto& lobby = player.app().game.online->lobby.CurrentLobby();
        const wire::LobbyPlayer* seen = lobby ? lobby->FindPlayer(Id(of)) : nullptr;
        return seen ? seen->Value(KeySourceElo).value_or("") : "";
    };
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        const int annaBefore = Rating(anna), benBefore = Rating(ben);
        Connect();
        ASSERT_TRUE(world.RunUntil([&] { return annaGames == game && benGames == game; }, 3 * 3600));
        ASSERT_TRUE(world.RunUntil([&] { return Idle(anna) && Idle(ben); }, 30));

        const GameModel::PlayerState& annaSaw = anna.app().model.Opponent;
        const GameModel::PlayerState& benSaw = ben.app().model.Opponent;
        EXPECT_EQ(annaSaw.ELO - annaSaw.lastELOChange, benBefore);
        EXPECT_EQ(benSaw.ELO - benSaw.lastELOChange, annaBefore);
        EXPECT_EQ(annaSaw.ELO, Rating(ben));
        EXPECT_EQ(benSaw.ELO, Rating(anna));
        EXPECT_EQ(anna.app().model.Player.lastELOChange, benSaw.lastELOChange);
        EXPECT_EQ(ben.app().model.Player.lastELOChange, annaSaw.lastELOChange);
        // What each will be rated at next time, and what the lobby list shows of Anna, whose lobby it is.
        const auto listed = [&] {
            const auto& lobby = ben.app().game.online->lobby.CurrentLobby();
            return lobby ? lobby->Value(KeyCreatorElo).value_or("") : "";
        };
        EXPECT_TRUE(world.RunUntil(
            [&] {
                return published(anna, ben) == std::to_string(Rating(ben)) &&
                       published(ben, anna) == std::to_string(Rating(anna)) && listed() == published(ben, anna);
            },
            10))
            << "Anna sees Ben at " << published(anna, ben) << ", Ben sees Anna at " << published(ben, anna)
            << ", the list shows Anna at " << listed();
    }
}

TEST_F(NetworkGameJourney, APushChallengeToAnotherLobbyOrToOneWhoStartsLaterLeadsToAGame) {
    // Ben has a lobby of his own, so that Anna reaches him only by a push.
    OnlinePlay& annas = *anna.app().game.online;
    LobbyManager& bens = ben.app().game.online->lobby;
    ASSERT_TRUE(world.RunUntil([&] { return annas.lobby.CurrentLobby()->players.size() == 2; }));
    bens.CreateOwnLobbyAsync();
    ASSERT_TRUE(world.RunUntil(
        [&] { return annas.lobby.CurrentLobby()->players.size() == 1 && bens.CurrentLobbyId() == bens.myLobbyID(); },
        20));
    int annaGames = 0, benGames = 0, carlGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    for (Player* player : {&anna, &ben}) player->app().model.SELFPLAY = true;

    annas.challenge.RequestChallengeFromLeaderboardAsync(Id(ben), "Ben");
    ben->Until("ChallangeQuestionBox/onButtonAccepted", "", 20);
    ben->Tap("ChallangeQuestionBox/onButtonAccepted");
    ASSERT_TRUE(world.RunUntil([&] { return annaGames == 1 && benGames == 1; }, 3 * 3600));
    EXPECT_NE(anna.app().model.PlayerWonLastGame, ben.app().model.PlayerWonLastGame);

    // Carl has played before, but is not running when Anna challenges him.
    const std::string bensId = Id(ben);
    ben.Quit();
    Player& carl = world.AddPlayer();
    world.RunFor(5);
    const std::string carlsId = Id(carl);
    carl.Quit();
    world.RunFor(30);
    ASSERT_TRUE(world.RunUntil([&] { return !annas.challenge.HasPendingOutgoingChallengeForPlayer(bensId); }, 5));
    const auto request = annas.challenge.RequestChallengeFromLeaderboardAsync(carlsId, "Carl");
    ASSERT_TRUE(world.RunUntil([&] { return request.IsDone(); }, 10));
    EXPECT_TRUE(request.Result().Success);

    carl.Launch();
    CountGames(carl, carlGames);
    carl.app().model.SELFPLAY = true;
    carl->Until("ChallangeQuestionBox/onButtonAccepted", "", 60);
    carl->Tap("ChallangeQuestionBox/onButtonAccepted");
    ASSERT_TRUE(world.RunUntil([&] { return annaGames == 2 && carlGames == 1; }, 3 * 3600));
    EXPECT_NE(anna.app().model.PlayerWonLastGame, carl.app().model.PlayerWonLastGame);
}

// A client that clicks where it must not, asks again after its move has ended the trick, or sends whatever it likes.
TEST_F(NetworkGameJourney, WhatAClientSendsOutOfPlaceIsRejectedAndTheGameGoesOn) {
    int annaGames = 0, benGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    Connect();
    NetworkGame& client = *ben.app().game.networkGame;
    const DeckView& table = *ben.app().game.dealer;
    cloud::PeerNetwork& network = ben.app().game.online->relay.Network();
    Random random(7);
    while (annaGames == 0 && world.RunUntil([&] { return annaGames > 0; }, random.Range(0.05f, 0.6f)) == false) {
        client.SubmitNetworkSelfPlayCard(nullptr);
        const CardObjects hand = table.GetPlayerHandCardsSnapshot();
        if (!hand.empty() && hand.front()) client.SubmitNetworkSelfPlayCard(hand.front());
        if (!network.IsListening()) continue;
        const std::string call = cloud::Pack(random.Range(-3, 10), random.Range(-5, 60));
        const std::string packets[] = {
            cloud::Pack(0, std::string("GameController"), std::optional<cloud::ClientId>{}, std::uint64_t{3198070186},
                        call),
            cloud::Pack(0, std::string("GameController"), std::optional<cloud::ClientId>{}, std::uint64_t{2953391299},
                        cloud::Pack(1, std::optional<std::string>{"x"})),
            random.Guid(),
        };
        for (const std::string& packet : packets) {
            ben.app().services.relay.SendAsync(network.relayServerData.allocationId, 0, packet);
        }
    }
    ASSERT_TRUE(world.RunUntil([&] { return benGames == 1 && Idle(anna) && Idle(ben); }, 60));
    EXPECT_NE(anna.log.Text(LogLevel::Warning).find("Invalid card request"), std::string::npos);
    EXPECT_NE(anna.log.Text(LogLevel::Warning).find("Not this seat's turn."), std::string::npos);
    const GameModel& a = anna.app().model;
    const GameModel& b = ben.app().model;
    EXPECT_NE(a.PlayerWonLastGame, b.PlayerWonLastGame);
    EXPECT_EQ(a.Stats.WonTricks, b.Stats.LostTricks);
    EXPECT_EQ(a.Player.GamePoints, b.Opponent.GamePoints);
}

// The server's lobbies and relays end with it; the players find each other again as at start-up.
TEST_F(NetworkGameJourney, AfterAServerRestartMidGameBothAreInALobbyAgainAndCanPlay) {
    int annaGames = 0, benGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    Connect();
    world.RunFor(20);
    const std::string lostLobbyId = anna.app().game.online->lobby.CurrentLobbyId();
    world.StopServer();
    world.RunFor(2);
    world.StartServer();
    for (Player* player : {&anna, &ben}) {
        ASSERT_TRUE(world.RunUntil([&] { return Idle(*player); }, 120));
        (*player)->Until("InfoBox", NetworkGame::kOpponentLeft, 5);
    }
    const auto together = [&] {
        const auto& lobby = anna.app().game.online->lobby.CurrentLobby();
        return lobby && lobby->id != lostLobbyId && lobby->FindPlayer(Id(ben)) &&
               ben.app().game.online->lobby.CurrentLobbyId() == lobby->id;
    };
    ASSERT_TRUE(world.RunUntil(together, 60)) << anna.log.Text(LogLevel::Warning) << ben.log.Text(LogLevel::Warning);
    Connect();
    EXPECT_TRUE(world.RunUntil([&] { return annaGames == 1 && benGames == 1; }, 3 * 3600));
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
