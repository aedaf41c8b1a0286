#include <gtest/gtest.h>

#include "account/PlayerAuthenticator.h"
#include "journeys/World.h"
#include "rules/GameModel.h"

namespace vantor::test {
namespace {

// The cloud wins the merge at the next start, so these survive only if their channels upload them.
TEST(AccountJourney, AChosenNameAndAFinishedGameOutliveTheNextStart) {
    World world;
    Player& anna = world.AddPlayer();
    world.RunFor(5);

    anna.app().identity.SetPlayerInfo("Anna_Berg", "");
    anna.app().channels.userInfoSetEvent.RaiseData(std::string("Anna_Berg"));
    world.RunFor(5);
    anna.Restart();
    world.RunFor(5);
    EXPECT_EQ(anna.app().identity.CurrentPlayerName(), "Anna_Berg");
    EXPECT_EQ(anna.app().game.authenticator->ServicePlayerName(), "Anna_Berg");

    GameModel game;
    game.Player = {.PlayerLevel = 4, .ELO = 800};
    game.Stats.WonGames = 1;
    anna.app().channels.wonGameEvent.RaiseData(&game);
    world.RunFor(5);
    anna.Restart();
    world.RunFor(5);
    const ClientIdentity& identity = anna.app().identity.Identity();
    EXPECT_EQ(identity.StatsWonGames, 1);
    EXPECT_EQ(identity.EloHistoryNormal, "777,800");
    EXPECT_EQ(identity.LaunchesCount, 3);
    EXPECT_EQ(anna.log.Text(LogLevel::Error), "");
}

// Closing the game at once after its end waits for the upload, since the cloud copy wins the next start.
TEST(AccountJourney, AGameFinishedJustBeforeQuittingOutlivesTheNextStart) {
    World world;
    Player& anna = world.AddPlayer();
    world.RunFor(5);

    GameModel game;
    game.Player = {.PlayerLevel = 4, .ELO = 812};
    game.Stats.WonGames = 1;
    anna.app().channels.wonGameEvent.RaiseData(&game);
    anna.Restart();
    world.RunFor(5);
    EXPECT_EQ(anna.app().identity.Identity().StatsWonGames, 1);
    EXPECT_EQ(anna.app().identity.Identity().EloHistoryNormal, "777,812");
}

}  // namespace
}  // namespace vantor::test
