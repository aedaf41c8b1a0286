#include <gtest/gtest.h>

#include "journeys/Steps.h"
#include "match/GameController.h"

namespace vantor::test {
namespace {

void AskForANormalGame(Player& player, bool expectMark) {
    player->Until("btnStartGame");
    player->Wait(3);
    if (player->Visible("InputBox")) {
        player->Type("AnnaPlays");
        player->Tap("InputBox/onOkClick");
    }
    if (player->Visible("MessageBox")) player->Tap("MessageBox/onOkClick");
    player->Tap("btnStartGame");
    EXPECT_EQ(player->Visible("ButtonLevel_Normal/statusLabel"), expectMark);
    player->Tap("ButtonLevel_Normal");
    player->Tap("BetWindow/DoBet");
}

// Takes the trick when it may, and otherwise plays the first card it holds.
void MakeAMove(Player& player, DueMove move) {
    if (move.mayEndTrick) return player->Tap("Trick0");
    for (const char* place : {"Hand0", "Hand1", "Hand2", "Hand3"}) {
        if (player->Visible(place)) return player->Tap(place);
    }
    FAIL() << "A move is due, but the hand is empty.";
}

TEST(ResumeJourney, AGameKilledInTheMiddleOfATrickIsResumedAndPlayedToItsEndByTapping) {
    World world;
    Player& anna = world.AddPlayer();
    AskForANormalGame(anna, false);
    anna->Until("InfoBox", "Your Turn");
    const std::string led = anna->Text("Trick0");
    const std::string held = anna->Text("Hand3");
    const int bet = anna.app().model.Player.BetGold;
    anna->Tap("btnZoomIn");
    anna.Kill();

    anna.Launch();
    AskForANormalGame(anna, true);
    anna->Tap("ResumeWindow/OnResumeClicked");
    anna->Until("InfoBox", "Your Turn");
    anna->Wait(2);
    EXPECT_EQ(anna->Text("Trick0"), led);
    EXPECT_EQ(anna->Text("Hand3"), held);
    EXPECT_EQ(anna.app().model.Player.BetGold, bet);

    const GameController& match = *anna.app().game.gameController;
    anna->Tap("chkFastPlay");
    while (match.IsMatchRunning()) {
        ASSERT_TRUE(world.RunUntil([&] { return match.AwaitedMove() || !match.IsMatchRunning(); }));
        if (const auto move = match.AwaitedMove()) ASSERT_NO_FATAL_FAILURE(MakeAMove(anna, *move));
    }
    const int rating = anna.app().model.Player.ELO;
    EXPECT_FALSE(anna.files.Exists("game_state_level_4.json"));

    anna.Restart();
    const ClientIdentity& profile = anna.app().identity.Identity();
    EXPECT_EQ(profile.ELO, rating);
    EXPECT_EQ(profile.StatsWonGames + profile.StatsLostGames, 1);
}

// The camera glides back to the table after a resume, and the cards cannot be reached before it is there.
TEST(ResumeJourney, AResumedExtremeMoveIsTimedFromTheMomentTheTableIsInView) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    PlaceBet(anna, "Extreme");
    ASSERT_TRUE(AwaitMyMove(world, anna));
    anna.Kill();

    anna.Launch();
    ReachMenu(anna);
    PlaceBet(anna, "Extreme");
    anna->Tap("ResumeWindow/OnResumeClicked");
    ASSERT_TRUE(AwaitMyMove(world, anna));
    EXPECT_EQ(anna->Text("InfoBox"), "Your Turn");
    anna->Wait(7.5);  // more than the clock's seven seconds, less than those and the glide
    EXPECT_EQ(anna.app().model.Stats.TimeUpFails, 0);
    const GameController& match = *anna.app().game.gameController;
    anna->Tap(match.AwaitedMove()->mayEndTrick ? "Trick0" : "Hand0");
    EXPECT_FALSE(match.AwaitedMove());  // the move has its card
    anna->Wait(1);
    EXPECT_EQ(anna.app().model.Stats.TimeUpFails, 0);
}

}  // namespace
}  // namespace vantor::test
