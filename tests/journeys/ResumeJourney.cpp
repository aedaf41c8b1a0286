#include <gtest/gtest.h>

#include <utility>

#include "base/Text.h"
#include "journeys/Steps.h"
#include "match/GameController.h"
#include "profile/ClientIdentityManager.h"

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

// How a finished game at Hard stands on the device, on the server and in the cloud.
struct HardBooking {
    int games = 0;
    int overall = 0;
    int rating = 0;
    std::string history;
    std::int64_t gold = 0;

    bool operator==(const HardBooking&) const = default;
};

std::ostream& operator<<(std::ostream& out, const HardBooking& booking) {
    return out << booking.games << " Hard games of " << booking.overall << ", " << booking.rating << " \""
               << booking.history << "\", gold " << booking.gold;
}

HardBooking OnTheDevice(Player& player) {
    const ClientIdentity& profile = player.app().identity.Identity();
    return {profile.StatsHardWonGames + profile.StatsHardLostGames, profile.StatsWonGames + profile.StatsLostGames,
            profile.ELO_Hard, profile.EloHistoryHard, profile.GoldOwned};
}

// The device, the server and the cloud agree with what the game booked.
void ExpectBookedOnce(World& world, Player& player, const HardBooking& booked) {
    world.RunFor(5);
    EXPECT_EQ(OnTheDevice(player), booked);
    EXPECT_EQ(ServerGold(world, player), booked.gold);
    const Json cloud = CloudOf(world, player);
    EXPECT_EQ(cloud.value("StatsHardWonGames", 0) + cloud.value("StatsHardLostGames", 0), booked.games);
    EXPECT_EQ(cloud.value("EloHistoryHard", ""), booked.history);
}

// The Hard game of a player who starts with 777 gold, as its end booked it.
HardBooking AsBooked(const Player& player, int overall) {
    const GameModel& model = player.app().model;
    const bool won = model.PlayerWonLastGame == GameModel::WonState::Won;
    return {1, overall, model.Player.ELO, "777," + std::to_string(model.Player.ELO),
            777 + (won ? model.Player.BetGold : -model.Player.BetGold)};
}

// The player chooses Hard again, and resumes whatever is offered.
void ChooseHardAgain(World& world, Player& player) {
    PlayByItself(player, false);
    PlaceBet(player, "Hard");
    if (!player->Visible("ResumeWindow/OnResumeClicked")) return;
    player->Tap("ResumeWindow/OnResumeClicked");
    AwaitTheEnd(world, player);
}

// A Hard game played to its end, where the write `failing` fails and the game is killed at `killedAt`: what it booked,
// and what the player was told.
std::pair<HardBooking, std::string> PlayAHardGameWhoseWriteFails(World& world, Player& anna,
                                                                 const std::optional<FileChange>& killedAt,
                                                                 const FileChange& failing) {
    HardBooking booked;
    std::string told;
    PlayAGameKilledAtItsEnd(world, anna, "Hard", killedAt, failing, [&] {
        booked = AsBooked(anna, 1);
        if (anna->Visible("MessageBox")) told = anna->Text("MessageBox/Message");
    });
    return {booked, told};
}

// A kill while the finished save is deleted leaves a save whose game is booked. A Normal game comes between, and then
// Hard is chosen again: the save is no game to resume.
TEST(ResumeJourney, AGameBookedBeforeAKillIsNeverBookedAgainThoughAnotherLevelIsPlayedBetween) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    HardBooking booked;
    PlayAGameKilledAtItsEnd(world, anna, "Hard", FileChange{"game_state_level_8.json", 2}, std::nullopt,
                            [&] { booked = AsBooked(anna, 2); });
    ASSERT_TRUE(anna.files.Exists("game_state_level_8.json"));
    anna.Launch();
    ReachMenu(anna);
    PlayByItself(anna, true);
    PlaceBet(anna, "Normal");
    AwaitTheEnd(world, anna);
    CloseGameEndWindows(world, anna);
    booked.gold = ServerGold(world, anna);

    ChooseHardAgain(world, anna);
    ExpectBookedOnce(world, anna, booked);
}

// The finished save cannot replace the one before it, as on a full disk, and the game is killed as that one is
// deleted. The player is told, and the next start finds the save of the move before: booked under the same id.
TEST(ResumeJourney, AFinishedGameWhoseSaveCannotBeWrittenIsBookedOnceAndThePlayerIsTold) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    const auto [booked, told] = PlayAHardGameWhoseWriteFails(world, anna, FileChange{"game_state_level_8.json", 2},
                                                             FileChange{"game_state_level_8.json"});
    EXPECT_TRUE(Contains(told, "could not be saved to " + anna.files.PathOf("game_state_level_8.json"))) << told;
    anna.Launch();
    ReachMenu(anna);
    ChooseHardAgain(world, anna);
    ExpectBookedOnce(world, anna, booked);
}

// The profile cannot be written as the game ends, as on a full disk, and the game is killed after it. The save,
// which holds the game, stays for the next start, and the player is told.
TEST(ResumeJourney, AFinishedGameWhoseProfileCannotBeWrittenKeepsItsSaveAndIsBookedOnce) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    const auto [booked, told] =
        PlayAHardGameWhoseWriteFails(world, anna, std::nullopt, FileChange{ClientIdentityManager::IdentityFileName});
    EXPECT_TRUE(Contains(told, anna.files.PathOf(ClientIdentityManager::IdentityFileName))) << told;
    anna.Launch();
    ReachMenu(anna);
    ChooseHardAgain(world, anna);
    if (anna.app().game.gameController->State() == GameModel::GameProgessionState::wonGame) {
        AwaitTheEnd(world, anna);
        CloseGameEndWindows(world, anna);
    }
    ExpectBookedOnce(world, anna, booked);
}

// Killed after the finished save and before the profile: the game is booked at the next choice of Hard, though the
// player asks for a new game there, and its bet is paid once.
TEST(ResumeJourney, AFinishedGameNotYetBookedIsBookedWhenItsLevelIsChosenAgainAndNeverThrownAway) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    HardBooking booked;
    PlayAGameKilledAtItsEnd(world, anna, "Hard", FileChange{ClientIdentityManager::IdentityFileName}, std::nullopt,
                            [&] { booked = AsBooked(anna, 1); });
    anna.Launch();
    ReachMenu(anna);
    EXPECT_EQ(OnTheDevice(anna).games, 0);
    PlayByItself(anna, true);
    PlaceBet(anna, "Hard");
    if (anna->Visible("ResumeWindow/OnNewGameClicked")) anna->Tap("ResumeWindow/OnNewGameClicked");
    AwaitTheEnd(world, anna);
    CloseGameEndWindows(world, anna);
    EXPECT_FALSE(anna.files.Exists("game_state_level_8.json"));
    ExpectBookedOnce(world, anna, booked);
}

}  // namespace
}  // namespace vantor::test
