#include "online/OnlineFixture.h"

namespace vantor::test {
namespace {

using LobbyTest = OnlineTest;

TEST_F(LobbyTest, TheFirstPlayerCreatesTheSecondJoinsAndTheThirdCreatesAgain) {
    OnlinePlayer& anna = Arrive("Anna", 812);
    const wire::Lobby created = anna.lobby.CurrentLobby().value();
    const std::string serviceName = anna.run.authenticator.ServicePlayerName();
    EXPECT_EQ(created.name, serviceName + " Lobby");
    EXPECT_EQ(created.data, (wire::LobbyData{{"creatorId", anna.Id()},
                                             {"creatorName", serviceName},
                                             {"creatorElo", "812"},
                                             {"creatorLevel", "4"},
                                             {"creatorStatus", "available"},
                                             {"lobbyStatus", "open"},
                                             {"platform", "LinuxPlayer"},
                                             {"locale", "en-US"},
                                             {"netProto", "1"}}));

    OnlinePlayer& ben = Arrive("Ben", 650);
    EXPECT_EQ(ben.lobby.CurrentLobbyId(), anna.lobby.myLobbyID());
    EXPECT_EQ(ben.lobby.myLobbyID(), "");
    EXPECT_EQ(ben.Published(), (wire::LobbyData{{"sourcePlayerName", "Ben"},
                                                {"sourceElo", "650"},
                                                {"sourceLevel", "4"},
                                                {"status", "available"},
                                                {"platform", "LinuxPlayer"},
                                                {"locale", "en-US"},
                                                {"netProto", "1"}}));
    EXPECT_EQ(ben.lobby.CurrentLobby()->Value("lobbyStatus"), "full");
    EXPECT_EQ(anna.seen.visitors, Lines{"+" + ben.Id()});
    EXPECT_EQ(ben.seen.visitors, Lines{});

    OnlinePlayer& carl = Arrive("Carl");
    EXPECT_NE(carl.lobby.myLobbyID(), "");
    RunFor(120);
    EXPECT_EQ(Await(ben.lobby.GetTotalLobbyCountAsync()), 2);
    EXPECT_EQ(Await(ben.lobby.GetAvailableLobbyCountAsync()), 1);
    EXPECT_EQ(log.Text(LogLevel::Error), "");
}

// The lobby is joined at start-up, before a newcomer has chosen a name in the first dialog.
TEST_F(LobbyTest, ANameChosenInTheLobbyReachesTheOthersAndTheLobbysTitle) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    anna.run.Identity().playerName = "Annabelle";
    Await(anna.lobby.PublishProfileAsync());
    ben.run.Identity().playerName = "Benedict";
    Await(ben.lobby.PublishProfileAsync());
    RunFor(1);

    const wire::Lobby seen = Await(ben.client.services.lobbies.GetLobbyAsync(anna.lobby.myLobbyID()));
    EXPECT_EQ(seen.name, "Annabelle Lobby");
    EXPECT_EQ(seen.Value("creatorName"), "Annabelle");
    EXPECT_EQ(seen.FindPlayer(anna.Id())->Value("sourcePlayerName"), "Annabelle");
    EXPECT_EQ(seen.FindPlayer(ben.Id())->Value("sourcePlayerName"), "Benedict");
    EXPECT_EQ(log.Text(LogLevel::Error), "");
}

// Chosen in another's lobby, the name reaches a lobby of the player's own that is made later: the list shows it at
// once, not only after the player's next game.
TEST_F(LobbyTest, ALobbyMadeAfterANameWasChosenIsListedUnderThatName) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    ASSERT_EQ(ben.lobby.CurrentLobbyId(), anna.lobby.myLobbyID());
    ben.run.Identity().playerName = "Yuri_two";
    Await(ben.run.authenticator.UploadIdentityAsync());
    Await(ben.lobby.PublishProfileAsync());
    Await(ben.lobby.CreateOwnLobbyAsync());

    const std::vector<wire::Lobby> lobbies = Await(anna.lobby.GetLobbies());
    const auto listed = std::ranges::find(lobbies, ben.lobby.myLobbyID(), &wire::Lobby::id);
    ASSERT_NE(listed, lobbies.end());
    EXPECT_EQ(listed->name, "Yuri_two Lobby");
    EXPECT_EQ(listed->Value("creatorName"), "Yuri_two");
    EXPECT_EQ(log.Text(LogLevel::Error), "");
}

// A game, or a push challenge that moves the player elsewhere, comes long after the start-up.
TEST_F(LobbyTest, AJoinAndAPublishCarryTheRatingAndLevelOfNow) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    Await(ben.lobby.CreateOwnLobbyAsync());
    ben.run.Identity().ELOPvP32A = 756;
    ben.run.Identity().playerLevel = 8;
    ASSERT_TRUE(Await(ben.lobby.JoinLobby(anna.lobby.myLobbyID(), "Anna's")));
    anna.run.Identity().ELOPvP32A = 798;
    anna.run.Identity().playerLevel = 5;
    Await(anna.lobby.PublishProfileAsync());

    const wire::Lobby seen = Await(ben.client.services.lobbies.GetLobbyAsync(anna.lobby.myLobbyID()));
    EXPECT_EQ(seen.FindPlayer(ben.Id())->Value("sourceElo"), "756");
    EXPECT_EQ(seen.FindPlayer(ben.Id())->Value("sourceLevel"), "8");
    EXPECT_EQ(seen.FindPlayer(anna.Id())->Value("sourceElo"), "798");
    EXPECT_EQ(seen.FindPlayer(anna.Id())->Value("sourceLevel"), "5");
    // What the lobby list shows.
    EXPECT_EQ(seen.Value("creatorElo"), "798");
    EXPECT_EQ(seen.Value("creatorLevel"), "5");
    EXPECT_EQ(log.Text(LogLevel::Error), "");
}

TEST_F(LobbyTest, StartUpGetsPastRefusalsAndNeverFailsOverALobby) {
    TestClient& other = server.AddPlayer();
    Await(other.services.lobbies.CreateLobbyAsync({"Without a status", 2}));
    OnlinePlayer& anna = Arrive("Anna");
    EXPECT_NE(anna.lobby.myLobbyID(), "");

    OnlinePlayer& refused = Launch("Ben");
    refused.client.Fail("lobby.join");
    EXPECT_NE(Settle(refused).lobby.myLobbyID(), "");

    OnlinePlayer& second = Launch("Carl");
    second.client.Fail("lobby.join", 1);
    EXPECT_EQ(Settle(second).lobby.CurrentLobbyId(), refused.lobby.myLobbyID());

    OnlinePlayer& unlucky = Launch("Dora");
    unlucky.client.Fail("lobby.query");
    unlucky.client.Fail("lobby.create");
    EXPECT_EQ(Settle(unlucky).run.end, "loaded: ServerStats Loaded success");
    EXPECT_EQ(unlucky.lobby.GetSafeLobbyName(), "No Lobby Joined");
    EXPECT_FALSE(unlucky.lobby.LastLobbyQuerySucceeded());
    EXPECT_TRUE(log.Has("LobbyManager error: Simulated failure."));
}

// Every member of a lobby reads the join code of a challenge in it, so start-up keeps away from lobbies for more.
TEST_F(LobbyTest, StartUpJoinsOnlyALobbyThatTheGameCouldHaveMade) {
    OnlinePlayer& anna = Arrive("Anna");
    const wire::LobbyData ours = anna.lobby.CurrentLobby().value().data;
    Await(anna.lobby.LeaveCurrentLobbyAsync(true));
    // Each like the game's own lobby but for one thing.
    const std::pair<int, wire::LobbyDataUpdate> strangers[] = {
        {8, {}},
        {2, {{"creatorId", "somebody else"}}},
        {2, {{"netProto", std::nullopt}}},
    };
    for (const auto& [seats, changes] : strangers) {
        TestClient& stranger = server.AddPlayer();
        wire::LobbyData data = ours;
        data["creatorId"] = stranger.Id();
        for (const auto& [key, value] : changes) {
            if (value) {
                data[key] = *value;
            } else {
                data.erase(key);
            }
        }
        Await(stranger.services.lobbies.CreateLobbyAsync({"Stranger Lobby", seats, data, {}}));
    }

    OnlinePlayer& ben = Arrive("Ben");
    EXPECT_NE(ben.lobby.myLobbyID(), "");
    EXPECT_EQ(Arrive("Carl").lobby.CurrentLobbyId(), ben.lobby.myLobbyID());
}

TEST_F(LobbyTest, AGuestWhoLeavesReopensTheLobbyAndAnOwnerWhoLeavesEndsIt) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    const std::string lobbyId = anna.lobby.CurrentLobbyId();

    Await(ben.lobby.LeaveCurrentLobbyAsync(true));
    RunFor(2);
    EXPECT_EQ(ben.seen.title, "No Lobby Joined");
    EXPECT_EQ(anna.seen.visitors.back(), "-" + ben.Id());
    EXPECT_EQ(anna.lobby.CurrentLobby()->Value("lobbyStatus"), "open");

    EXPECT_FALSE(Await(ben.lobby.JoinLobby("nowhere", "Nowhere")));
    EXPECT_TRUE(Await(ben.lobby.JoinLobby(lobbyId, "Anna's")));
    Challenge(anna, ben);
    Await(anna.lobby.LeaveCurrentLobbyAsync(true));
    RunFor(2);
    EXPECT_TRUE(anna.lobby.IsLobbyLocallyRemoved(lobbyId));
    EXPECT_EQ(anna.lobby.myLobbyID(), "");
    for (OnlinePlayer* player : {&anna, &ben}) {
        EXPECT_FALSE(player->lobby.CurrentLobby());
        EXPECT_EQ(player->challenge.myChallangeStatus, ChallangeStatus::Empty());
    }

    // The prompt that died with the lobby must not swallow the next one.
    Await(anna.lobby.CreateOwnLobbyAsync());
    Await(ben.lobby.JoinLobby(anna.lobby.myLobbyID(), "Anna's"));
    RunFor(1);
    Challenge(anna, ben);
    EXPECT_EQ(ben.seen.prompts.size(), 2u);
}

TEST_F(LobbyTest, ChangesOfPlayersRefreshTheirListAtOnceAndABurstOfOthersCostsOneQuery) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    ben.seen.window.clear();
    anna.Publish({{"sourceElo", "900"}});
    RunFor(0.1);
    EXPECT_EQ(std::exchange(ben.seen.window, {}), Lines{"players"});

    for (const char* name : {"One", "Two", "Three"}) {
        Await(anna.client.services.lobbies.UpdateLobbyAsync({anna.lobby.myLobbyID(), {}, name}));
    }
    RunFor(0.5);
    EXPECT_EQ(ben.seen.title, "Three");
    EXPECT_EQ(ben.seen.window, Lines{});
    RunFor(1);
    EXPECT_EQ(ben.seen.window, (Lines{"lobbies", "players"}));
}

TEST_F(LobbyTest, ALateNoticeFromALobbyThatWasLeftIsIgnored) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    OnlinePlayer& carl = Arrive("Carl");
    const ChallangeStatus carried{.challangeStatus = challangeStatusValues::challanged, .sourceId = carl.Id()};
    // The server still counts him in, so its notices keep coming after he has left.
    ben.client.Fail("lobby.removePlayer");
    Await(ben.lobby.LeaveCurrentLobbyAsync(false));
    ben.challenge.myChallangeStatus = carried;

    ben.client.link.conditions().delaySeconds = 0.5;
    const Task<bool> join = ben.lobby.JoinLobby(carl.lobby.myLobbyID(), "Carl's");
    Await(anna.lobby.LeaveCurrentLobbyAsync(true));
    EXPECT_TRUE(Await(join));
    RunFor(5);
    EXPECT_EQ(ben.lobby.CurrentLobbyId(), carl.lobby.myLobbyID());
    EXPECT_EQ(ben.challenge.myChallangeStatus, carried);
}

// A break in the connection costs the place in the lobby, as a restart of the server costs the lobby itself.
TEST_F(LobbyTest, APlayerWhoLosesTheLobbyFindsOneAgainAndPrefersTheOneOfTheSameOwner) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    OnlinePlayer& carl = Arrive("Carl");
    const std::string annas = anna.lobby.myLobbyID();
    ASSERT_NE(carl.lobby.myLobbyID(), "");
    const auto together = [&](OnlinePlayer& guest, const std::string& lobbyId) {
        return guest.lobby.CurrentLobbyId() == lobbyId && anna.lobby.GetOtherPlayers().size() == 2;
    };

    ben.client.link.Cut();
    ASSERT_TRUE(RunUntil([&] { return !ben.lobby.CurrentLobby(); }, 3));
    ASSERT_TRUE(RunUntil([&] { return together(ben, annas); }, 10)) << log.Text(LogLevel::Warning);
    RunFor(2);

    // Carl's lobby is open, but Ben waits for Anna's new one.
    anna.client.link.Cut();
    ASSERT_TRUE(RunUntil([&] { return anna.lobby.myLobbyID() != annas && !anna.lobby.myLobbyID().empty(); }, 10));
    EXPECT_TRUE(RunUntil([&] { return together(ben, anna.lobby.myLobbyID()); }, 10)) << log.Text(LogLevel::Warning);
    EXPECT_EQ(carl.lobby.GetOtherPlayers().size(), 1u);
}

// A break in either link ends the challenge: the owner's ends its lobby, the guest's costs it its place. The pair meets
// again at once, and an Accept of the old question would find no challenge; it goes away, and the next one comes.
TEST_F(LobbyTest, AChallengeQuestionGoesWithTheLobbyOrTheChallengerThatABreakTookAway) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    const auto together = [&] {
        return !anna.lobby.myLobbyID().empty() && ben.lobby.CurrentLobbyId() == anna.lobby.myLobbyID() &&
               anna.lobby.GetOtherPlayers().size() == 2 && ben.lobby.GetOtherPlayers().size() == 2;
    };
    struct Case {
        OnlinePlayer& challenger;
        OnlinePlayer& challenged;
        OnlinePlayer& cut;
    };
    const Case cases[] = {{anna, ben, anna}, {anna, ben, ben}, {ben, anna, anna}, {ben, anna, ben}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.challenger.Id() + " challenges, the link is cut of " + test.cut.Id());
        const std::size_t prompts = test.challenged.seen.prompts.size();
        Challenge(test.challenger, test.challenged);
        ASSERT_EQ(test.challenged.seen.prompts.size(), prompts + 1);
        test.cut.client.link.Cut();
        ASSERT_TRUE(RunUntil([&] { return !together(); }, 5));
        ASSERT_TRUE(RunUntil(together, 15)) << log.Text(LogLevel::Warning);
        RunFor(2);
        EXPECT_EQ(std::exchange(test.challenged.seen.closedPrompts, 0), 1);
        EXPECT_EQ(test.challenged.LocalStatus(), "available");
        Challenge(test.challenger, test.challenged);
        EXPECT_EQ(test.challenged.seen.prompts.size(), prompts + 2);
        test.challenged.Answer(false);
        RunFor(3);
    }
    EXPECT_EQ(anna.seen.boxes, Lines{});
    EXPECT_EQ(ben.seen.boxes, Lines{});
}

// The owner stops for longer than the server waits for it, or answers late and loses its connection. Either way its
// new lobby comes too late for the guest's first look, and the two must still end up in one lobby.
TEST_F(LobbyTest, APairWhoseOwnerWasGoneAWhileMeetsAgainInOneLobby) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    const auto together = [&] {
        return !anna.lobby.myLobbyID().empty() && ben.lobby.CurrentLobbyId() == anna.lobby.myLobbyID() &&
               anna.lobby.GetOtherPlayers().size() == 2;
    };
    const auto apart = [&] { return ben.lobby.CurrentLobby() && !ben.lobby.myLobbyID().empty(); };

    wire::MemoryLink::Conditions& annas = anna.client.link.conditions();
    annas.silent = true;
    ASSERT_TRUE(RunUntil(apart, 60));
    RunFor(30);
    annas.silent = false;
    EXPECT_TRUE(RunUntil(together, 60)) << log.Text(LogLevel::Warning);

    annas.delaySeconds = 1.5;
    RunFor(20);
    anna.client.link.Cut();
    EXPECT_TRUE(RunUntil([&] { return !together(); }, 10));
    EXPECT_TRUE(RunUntil(together, 60)) << log.Text(LogLevel::Warning);
    RunFor(120);
    EXPECT_TRUE(together());
    EXPECT_EQ(Await(ben.lobby.GetTotalLobbyCountAsync()), 1);
}

// The guest's look for the owner's new lobby waits while a push challenge of its own is on its way, which may be
// longer than the look itself; the time the guest was held does not count.
TEST_F(LobbyTest, APairPartedWhileAPushChallengeHeldTheGuestMeetsOnceItHasExpired) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    OnlinePlayer& carl = Arrive("Carl");
    const std::string carlsId = carl.Id();
    Await(carl.lobby.LeaveCurrentLobbyAsync(true));
    Kill(carl);
    const auto together = [&] {
        return !anna.lobby.myLobbyID().empty() && ben.lobby.CurrentLobbyId() == anna.lobby.myLobbyID() &&
               anna.lobby.GetOtherPlayers().size() == 2;
    };

    anna.client.link.conditions().silent = true;
    ASSERT_TRUE(RunUntil([&] { return ben.lobby.CurrentLobby() && !ben.lobby.myLobbyID().empty(); }, 60));
    ASSERT_TRUE(Await(ben.challenge.RequestChallengeFromLeaderboardAsync(carlsId, "Carl")).Success);
    RunFor(60);
    anna.client.link.conditions().silent = false;
    ASSERT_TRUE(RunUntil([&] { return !anna.lobby.myLobbyID().empty(); }, 60));
    RunFor(11 * 60);
    EXPECT_FALSE(together());
    EXPECT_TRUE(ben.challenge.HasPendingOutgoingChallengeForPlayer(carlsId));
    EXPECT_TRUE(RunUntil(together, 5 * 60)) << log.Text(LogLevel::Warning);
    EXPECT_FALSE(ben.challenge.HasPendingOutgoingChallengeForPlayer(carlsId));
}

TEST_F(LobbyTest, TwoWhoStartAtTheSameMomentMeetInOneLobby) {
    OnlinePlayer& anna = Launch("Anna");
    OnlinePlayer& ben = Launch("Ben");
    anna.run.Finish();
    ben.run.Finish();
    ASSERT_NE(anna.lobby.CurrentLobbyId(), ben.lobby.CurrentLobbyId());
    EXPECT_TRUE(RunUntil([&] { return anna.lobby.CurrentLobbyId() == ben.lobby.CurrentLobbyId(); }, 10));
    RunFor(60);
    EXPECT_EQ(anna.lobby.GetOtherPlayers().size(), 2u);
    EXPECT_EQ(Await(anna.lobby.GetTotalLobbyCountAsync()), 1);
}

// The receiver of a push challenge comes to the sender's lobby, so a sender who came second at start-up stays there
// until the challenge is answered: to play, or to look on when it is declined.
class LookOnTest : public OnlineTest, public testing::WithParamInterface<bool> {};

TEST_P(LookOnTest, APlayerWithAChallengeOnItsWayStaysInItsLobbyUntilItIsAnswered) {
    OnlinePlayer& carl = Arrive("Carl");
    Await(carl.lobby.LeaveCurrentLobbyAsync(true));
    OnlinePlayer& anna = Launch("Anna");
    OnlinePlayer& ben = Launch("Ben");
    anna.run.Finish();
    ben.run.Finish();
    const std::vector<wire::Lobby> lobbies = Await(anna.lobby.GetLobbies());
    ASSERT_EQ(lobbies.size(), 2u);
    OnlinePlayer& mover = lobbies[1].id == ben.lobby.myLobbyID() ? ben : anna;
    const std::string own = mover.lobby.myLobbyID();

    ASSERT_TRUE(Await(mover.challenge.RequestChallengeFromLeaderboardAsync(carl.Id(), "Carl")).Success);
    RunFor(2);
    ASSERT_EQ(carl.seen.prompts.size(), 1u);
    RunFor(6);
    EXPECT_EQ(mover.lobby.CurrentLobbyId(), own);
    if (GetParam()) {
        AcceptAndConnect(mover, carl);
        EXPECT_EQ(carl.lobby.CurrentLobbyId(), own);
        EXPECT_EQ(carl.seen.boxes, Lines{});
    } else {
        carl.Answer(false);
        EXPECT_TRUE(RunUntil([&] { return anna.lobby.CurrentLobbyId() == ben.lobby.CurrentLobbyId(); }, 6));
    }
}

INSTANTIATE_TEST_SUITE_P(AcceptedOrDeclined, LookOnTest, testing::Bool());

TEST_F(LobbyTest, QuittingLeavesTheLobbyEvenIfAStepFails) {
    OnlinePlayer& anna = Arrive("Anna");
    OnlinePlayer& ben = Arrive("Ben");
    ben.client.Fail("lobby.updatePlayer");
    ben.run.scene.AnnounceQuit();
    RunFor(2);
    EXPECT_EQ(anna.lobby.GetOtherPlayers().size(), 1u);
    anna.run.scene.AnnounceQuit();
    RunFor(2);
    EXPECT_EQ(Await(ben.lobby.GetTotalLobbyCountAsync()), 0);
}

}  // namespace
}  // namespace vantor::test
