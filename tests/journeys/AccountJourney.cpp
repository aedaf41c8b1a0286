#include <gtest/gtest.h>

#include "account/PlayerAuthenticator.h"
#include "base/Json.h"
#include "base/Text.h"
#include "journeys/Steps.h"
#include "match/GameController.h"
#include "profile/ClientIdentityManager.h"
#include "rules/GameModel.h"
#include "server/core/ServiceContext.h"
#include "wire/Envelope.h"
#include "wire/messages/PlayerData.h"

namespace vantor::test {
namespace {

// The player lets the game play itself, fast, as a tester would.
void PlayAHardGameByItself(World& world, Player& player) {
    const GameController& match = *player.app().game.gameController;
    player->Tap("chkSelfPlay");
    player->Tap("chkFastPlay");
    PlaceBet(player, "Hard");
    const auto endsOrShowsAd = [&] { return !match.IsMatchRunning() || player->Visible("Interstitial/Close"); };
    while (world.RunUntil(endsOrShowsAd) && match.IsMatchRunning()) player->Tap("Interstitial/Close");
    if (player->Visible("Interstitial/Close")) player->Tap("Interstitial/Close");
    CloseGameEndWindows(world, player);
    player->Tap("chkSelfPlay");
    player->Tap("chkFastPlay");
}

// What a game at Hard changes in the profile.
auto HardProgress(const ClientIdentity& identity) {
    return std::tuple(identity.ELO_Hard, identity.StatsHardWonGames + identity.StatsHardLostGames,
                      identity.StatsWonGames + identity.StatsLostGames, identity.EloHistoryHard);
}

// A new player's first device, at the menu and synced with the cloud.
Player& FirstDevice(World& world) {
    Player& phone = world.AddPlayer();
    ReachMenu(phone);
    world.RunFor(5);
    return phone;
}

// The server goes away during a game, and the next start cannot reach it either. Once it is back, the start after
// sends both games, which the cloud's older copy must not roll back.
TEST(AccountJourney, GamesPlayedWhileTheServerIsAwayReachTheCloudOnceItIsBack) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    world.StopServer();
    PlayAHardGameByItself(world, anna);
    EXPECT_TRUE(anna.log.Has("❌ Cloud Save upload failed: "));

    anna.Restart();
    ReachMenu(anna);
    PlayAHardGameByItself(world, anna);
    const auto played = HardProgress(anna.app().identity.Identity());
    EXPECT_EQ(std::get<1>(played), 2);

    world.StartServer();
    anna.Restart();
    ReachMenu(anna);
    world.RunFor(5);
    EXPECT_EQ(HardProgress(anna.app().identity.Identity()), played);
    const Json cloud = CloudOf(world, anna);
    EXPECT_EQ(cloud.at("ELO_Hard"), std::get<0>(played));
    EXPECT_EQ(cloud.at("EloHistoryHard"), std::get<3>(played));
}

// A tablet holds a copy of the phone's files, sign-in token and all, from before the phone's win at Hard, and its
// connection drops while it reads the cloud. The tablet's game after that must not take the win away, on either
// device.
TEST(AccountJourney, ADeviceWithAStaleProfileNeverUploadsOverAnotherDevicesWin) {
    World world;
    Player& phone = FirstDevice(world);
    Player& tablet = world.AddDevice();
    tablet.files.contents = phone.files.contents;

    GameModel hard;
    hard.Player = {.PlayerLevel = 8, .ELO = 801};
    hard.Stats.WonGames = 1;
    phone.app().identity.Identity().ELO_Hard = 801;
    phone.app().channels.wonGameEvent.RaiseData(&hard);
    world.RunFor(5);

    bool cut = false;
    tablet.network.intercept = [&](const std::string& text) -> std::optional<std::string> {
        const wire::Request request = wire::DecodeRequest(text);
        if (cut || request.op != wire::LoadItems::kName) return std::nullopt;
        cut = true;
        return wire::EncodeError(request.id.value_or(0), {wire::ErrorCode::Unreachable, "The connection was closed."});
    };
    tablet.Launch();
    ReachMenu(tablet);
    world.RunFor(5);
    EXPECT_TRUE(cut);
    EXPECT_TRUE(tablet.log.Has("❌ Cloud Save sync failed: "));

    GameModel normal;
    normal.Player = {.PlayerLevel = 4, .ELO = 790};
    normal.Stats.WonGames = 1;
    tablet.app().channels.wonGameEvent.RaiseData(&normal);
    world.RunFor(5);

    for (Player* device : {&phone, &tablet}) {
        device->Restart();
        world.RunFor(10);
        const ClientIdentity& identity = device->app().identity.Identity();
        EXPECT_EQ(identity.StatsHardWonGames, 1);
        EXPECT_EQ(identity.StatsNormalWonGames, 1);
        EXPECT_EQ(identity.StatsWonGames, 2);
        EXPECT_EQ(identity.EloHistoryHard, "777,801");
        EXPECT_EQ(identity.EloHistoryNormal, "777,790");
    }
    EXPECT_EQ(CloudOf(world, tablet).at("ELO_Hard"), 801);
}

// A second device of the player who plays on `phone`, signed in as they are. One sign-in holds one connection, so the
// devices run in turn: the phone stops, and the tablet starts and syncs.
Player& TabletOf(World& world, Player& phone) {
    if (phone.IsRunning()) phone.Quit();
    Player& tablet = world.AddDevice();
    for (const auto& [name, content] : phone.files.contents) {
        if (name.starts_with("tokens/")) tablet.files.contents[name] = content;
    }
    tablet.Launch();
    ReachMenu(tablet);
    world.RunFor(5);
    return tablet;
}

// As the end of a game at Hard records it; then the game runs on for a while, unless it is told not to.
void FinishAtHard(World& world, Player& device, int rating, bool won, double secondsAfter = 5) {
    GameModel hard;
    hard.Player = {.PlayerLevel = 8, .ELO = rating};
    (won ? hard.Stats.WonGames : hard.Stats.LostGames) = 1;
    device.app().identity.Identity().ELO_Hard = rating;
    device.app().channels.wonGameEvent.RaiseData(&hard);
    world.RunFor(secondsAfter);
}

void StartAgain(World& world, Player& device) {
    device.Launch();
    world.RunFor(10);
}

auto HardGames(const ClientIdentity& identity) {
    return std::tuple(identity.StatsHardWonGames, identity.StatsHardLostGames, identity.StatsWonGames,
                      identity.StatsLostGames, identity.ELO_Hard, identity.EloHistoryHard);
}

// Phone and tablet share the sign-in and have synced. The tablet loses a game at Hard while the server is away; once
// it is back the phone loses one too, and so reaches the very values that the tablet sent without an answer. Both
// games count, on both devices and in the cloud.
TEST(AccountJourney, AGameOnEachDeviceCountsTwiceThoughBothReachTheSameValues) {
    World world;
    Player& phone = FirstDevice(world);
    Player& tablet = TabletOf(world, phone);

    world.StopServer();
    FinishAtHard(world, tablet, 772, false);
    EXPECT_TRUE(tablet.log.Has("❌ Cloud Save upload failed: "));
    tablet.Quit();
    world.StartServer();
    StartAgain(world, phone);
    FinishAtHard(world, phone, 772, false);
    phone.Quit();

    const auto playedTwice = std::tuple(0, 2, 0, 2, 767, std::string("777,772,767"));
    StartAgain(world, tablet);
    EXPECT_TRUE(tablet.log.Has("🔄 Field 'StatsHardLostGames' is updated to BOTH: "));
    EXPECT_EQ(HardGames(tablet.app().identity.Identity()), playedTwice);
    tablet.Quit();
    StartAgain(world, phone);
    EXPECT_EQ(HardGames(phone.app().identity.Identity()), playedTwice);
    const Json cloud = CloudOf(world, phone);
    EXPECT_EQ(cloud.at("StatsHardLostGames"), 2);
    EXPECT_EQ(cloud.at("EloHistoryHard"), "777,772,767");
}

// The tablet's win reaches the server, but the answer is lost and the tablet dies; the phone then plays on top of
// it. At its next start the tablet finds that its upload arrived, and its win counts once.
// The device wins at Hard, and its upload reaches the server, but the answer is lost and the device dies. Returns
// the id of that write.
std::string WinWithoutAnAnswer(World& world, Player& device) {
    bool sentPublicKeys = false;
    wire::MemoryLink::Conditions& network = device.link().conditions();
    network.delaySeconds = 1;
    network.intercept = [&](const std::string& text) -> std::optional<std::string> {
        const wire::Request request = wire::DecodeRequest(text);
        sentPublicKeys |= request.op == wire::SaveItems::kName && request.args.value("access", -1) == 1;
        return std::nullopt;
    };
    FinishAtHard(world, device, 793, true, 0);
    EXPECT_TRUE(world.RunUntil([&] { return sentPublicKeys; }, 30));
    // There, and halfway back.
    world.RunFor(1.5);
    const std::string writeId = device.app().identity.LastSynced().value().unconfirmedWriteId;
    device.Kill();
    device.network = {};
    return writeId;
}

// The server's record of arrived writes, as the cloud save holds it.
std::string RecordOfWrites(World& world) {
    return world.Server()
        ->context()
        .database.FindText("SELECT value FROM saves WHERE key = ?", wire::kCloudSaveWritersKey)
        .value_or("");
}

TEST(AccountJourney, AnUploadWhoseAnswerWasLostCountsOnceThoughAnotherDeviceWroteSince) {
    World world;
    Player& phone = FirstDevice(world);
    Player& tablet = TabletOf(world, phone);
    WinWithoutAnAnswer(world, tablet);

    StartAgain(world, phone);
    EXPECT_EQ(phone.app().identity.Identity().StatsHardWonGames, 1);
    FinishAtHard(world, phone, 788, false);
    phone.Quit();
    const auto playedOnEach = std::tuple(1, 1, 1, 1, 788, std::string("777,793,788"));
    StartAgain(world, tablet);
    EXPECT_EQ(HardGames(tablet.app().identity.Identity()), playedOnEach);
    EXPECT_EQ(CloudOf(world, tablet).at("StatsHardWonGames"), 1);
}

// As above, against a server that keeps no record of arrived writes, as an earlier version does not: the cloud holds
// what the tablet sent, and its win counts once.
TEST(AccountJourney, AnUploadWhoseAnswerWasLostCountsOnceWhereTheServerKeepsNoRecordOfWrites) {
    World world;
    Player& phone = FirstDevice(world);
    Player& tablet = TabletOf(world, phone);
    WinWithoutAnAnswer(world, tablet);
    world.Server()->context().database.Execute("DELETE FROM saves WHERE key = ?", wire::kCloudSaveWritersKey);

    StartAgain(world, tablet);
    EXPECT_EQ(HardGames(tablet.app().identity.Identity()), std::tuple(1, 0, 1, 0, 793, std::string("777,793")));
    EXPECT_EQ(CloudOf(world, tablet).at("StatsHardWonGames"), 1);
}

// A copy of the phone's data folder, restored on a second machine, writes under the phone's writer id. The phone's win
// arrives without an answer, and the copy then plays so many games that the server's record of the writer no longer
// reaches back to the phone's write. The phone's win still counts once, on the phone and in the cloud.
TEST(AccountJourney, AnUnansweredUploadCountsOnceThoughACopiedInstallationWroteItOutOfTheRecord) {
    World world;
    Player& phone = FirstDevice(world);
    phone.Quit();
    Player& copy = world.AddDevice();
    copy.files.contents = phone.files.contents;
    phone.Launch();
    world.RunFor(5);
    const std::string write = WinWithoutAnAnswer(world, phone);
    ASSERT_TRUE(Contains(RecordOfWrites(world), write));

    copy.Launch();
    ReachMenu(copy);
    world.RunFor(5);
    for (int game = 1; game <= 12 && Contains(RecordOfWrites(world), write); ++game) {
        FinishAtHard(world, copy, 793 + game, true);
    }
    ASSERT_FALSE(Contains(RecordOfWrites(world), write));
    const auto played = HardGames(copy.app().identity.Identity());
    copy.Quit();

    StartAgain(world, phone);
    EXPECT_EQ(HardGames(phone.app().identity.Identity()), played);
    EXPECT_EQ(CloudOf(world, phone).at("StatsHardWonGames"), std::get<0>(played));
}

// The phone is killed after its Hard game's finished save and before its profile, and the tablet loses a game at
// Hard meanwhile. The phone's next start takes the tablet's rating from the cloud; its own game, booked when Hard is
// chosen, then adds what it earned to that rating.
TEST(AccountJourney, AGameBookedAfterAMergeAddsWhatItEarnedToTheRatingAsItStandsThen) {
    World world;
    Player& phone = FirstDevice(world);
    int earned = 0;
    bool won = false;
    int bet = 0;
    PlayAGameKilledAtItsEnd(world, phone, "Hard", FileChange{ClientIdentityManager::IdentityFileName}, std::nullopt,
                            [&] {
                                const GameModel& model = phone.app().model;
                                earned = model.Player.lastELOChange;
                                won = model.PlayerWonLastGame == GameModel::WonState::Won;
                                bet = model.Player.BetGold;
                            });
    Player& tablet = TabletOf(world, phone);
    FinishAtHard(world, tablet, 772, false);
    tablet.Quit();

    StartAgain(world, phone);
    ReachMenu(phone);
    EXPECT_EQ(phone.app().identity.Identity().ELO_Hard, 772);
    PlaceBet(phone, "Hard");
    AwaitTheEnd(world, phone);
    CloseGameEndWindows(world, phone);
    world.RunFor(5);

    const int rating = 772 + earned;
    const auto bothGames =
        std::tuple(won ? 1 : 0, won ? 1 : 2, won ? 1 : 0, won ? 1 : 2, rating, "777,772," + std::to_string(rating));
    EXPECT_EQ(HardGames(phone.app().identity.Identity()), bothGames);
    const Json cloud = CloudOf(world, phone);
    EXPECT_EQ(cloud.at("ELO_Hard"), rating);
    EXPECT_EQ(cloud.at("EloHistoryHard"), std::get<5>(bothGames));
    EXPECT_EQ(ServerGold(world, phone), 777 + (won ? bet : -bet));
}

// The name and the game reach the cloud through their channels, and come back from it at the next start.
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

// Closing the game at once after its end waits for the upload.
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
