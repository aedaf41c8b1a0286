/*
 * Plays challenges between lobby players against a simulated server, from the prompt and the
 * answer through the relay connection to the game and back to being available. A challenge travels
 * as fields of the challenger's published player data, which the other side sees through lobby
 * events or its poll. Once it is accepted, one side allocates a relay session and publishes the
 * join code, and the other connects with it. The tests move time on with Await, RunFor and
 * RunUntil, then compare published fields, prompts, message boxes and counted calls. Before a
 * player can be challenged afresh, the status must be reset and the relay session left.
 */
#include "online/OnlineFixture.h"
#include "online/relay/NetworkPlayerState.h"

namespace vantor::test {
namespace {

// A member of the host's lobby who has read the relay's ids and connects again as soon as each try is answered. It
// counts the answers by their refusal ("" when the relay let it in).
Task<> KeepConnecting(Loop&, cloud::RelayClient* relay, std::string allocationId, int times,
                      std::map<std::string, int>* answers) {
    // The id is copied into the coroutine, but `relay` and `answers` are pointers and must outlive
    // the task. One try follows the other, so there is never more than one under way.
    for (int i = 0; i < times; ++i) {
        std::string answer;
        try {
            co_await relay->ConnectAsync(allocationId, "1");
        } catch (const wire::ServiceError& error) {
            answer = ToString(error.code);
        }
        ++(*answers)[answer];
    }
}

class LiveChallengeTest : public OnlineTest {
protected:
    // Available means three things together: the local status is empty, the published data has
    // lost its challenge fields, and no connection is left open. The count of 7 catches a field
    // that was left behind.
    void ExpectAvailable(OnlinePlayer& player) {
        EXPECT_EQ(player.challenge.myChallangeStatus, ChallangeStatus::Empty());
        EXPECT_EQ(player.Published().at("status"), "available");
        EXPECT_EQ(player.Published().size(), 7u);
        EXPECT_FALSE(player.network.IsListening());
    }

    // Anna's lobby of three seats, where a third player who is no opponent can read the join code; Ben accepts
    // Anna's challenge, and Anna hosts. Gives the third player.
    TestClient& HostWithAStrangerInTheLobby() {
        // The third seat is for the stranger, who joins before Ben so as to be there when the code
        // is published.
        anna.lobby.maxPlayerSlots = 3;
        Await(anna.lobby.CreateOwnLobbyAsync());
        TestClient& stranger = server.AddPlayer();
        Await(stranger.services.lobbies.JoinLobbyByIdAsync(anna.lobby.myLobbyID(), {}));
        Await(ben.lobby.JoinLobby(anna.lobby.myLobbyID(), "Anna's"));
        Challenge(anna, ben);
        ben.Answer(true);
        // Returns as soon as Anna hosts, when Ben may not have connected yet, so a test can act
        // before he arrives. A function that returns a value cannot use ASSERT_TRUE, which is why
        // the callers check again.
        EXPECT_TRUE(RunUntil([&] { return anna.network.IsServer(); }, 10));
        return stranger;
    }

    OnlinePlayer& anna = Arrive("Anna", 812);
    OnlinePlayer& ben = Arrive("Ben", 650);
};

TEST_F(LiveChallengeTest, AnAcceptedChallengeConnectsBothOnceAndTheyCanPlayAgainAtOnce) {
    // Ben's slower link stretches the hand-off, so a step done twice or too early would show in
    // the counts below.
    ben.client.link.conditions().delaySeconds = 0.2;
    Challenge(anna, ben);
    ASSERT_EQ(ben.seen.prompts.size(), 1u);
    EXPECT_EQ(ben.seen.prompts[0].sourcePlayerName + ben.seen.prompts[0].sourceElo, "Anna812");
    EXPECT_TRUE(ben.seen.prompts[0].challengeId.starts_with("challenge_202601011200"));

    AcceptAndConnect(anna, ben);
    EXPECT_TRUE(anna.network.IsServer());
    // One acceptance must lead to one allocation, however often the accepted status is seen.
    EXPECT_EQ(anna.client.CountCalls("relay.allocate"), 1);
    ASSERT_EQ(anna.seen.connections.size() + ben.seen.connections.size(), 2u);
    EXPECT_EQ(anna.seen.connections[0].sourcePlayerName + anna.seen.connections[0].sourceElo, "Ben650");
    EXPECT_EQ(ben.seen.connections[0].sourcePlayerName + ben.seen.connections[0].sourceElo, "Anna812");
    EXPECT_EQ(anna.Published().at("relayWs"), "0");
    // Once both are connected the target is withdrawn, so the challenge cannot be read again.
    EXPECT_FALSE(anna.Published().contains("targetPlayerId"));

    // Changed between the games: the next connection must show 830 and not the 812 remembered from
    // the first.
    anna.run.Identity().ELOPvP32A = 830;
    for (OnlinePlayer* player : {&anna, &ben}) {
        player->inGame = false;
        // What each side does after a game: the status is reset first, then the relay session is
        // left.
        Await(player->challenge.ResetMyChallangeStatus());
        Await(player->online.relay.LeaveRelaySessionAsync(false));
    }
    RunFor(3);
    ExpectAvailable(anna);
    ExpectAvailable(ben);
    StartGame(ben, anna);
    // This time Ben challenges, and he hosts: the role goes with the challenge and is not kept
    // from the first game.
    EXPECT_TRUE(ben.network.IsServer());
    EXPECT_EQ(ben.seen.connections.back().sourceElo, "830");
    EXPECT_EQ(log.Text(LogLevel::Error), "");
}

TEST_F(LiveChallengeTest, ADeclinedChallengeResetsBothAndMayBeRepeated) {
    Challenge(anna, ben);
    ben.Answer(false);
    RunFor(3);
    ExpectAvailable(anna);
    ExpectAvailable(ben);
    // The same pair again, so Ben's memory of the declined challenge must not swallow the new
    // prompt.
    Challenge(anna, ben);
    EXPECT_EQ(ben.seen.prompts.size(), 2u);
}

TEST_F(LiveChallengeTest, ThePollCarriesAChallengeWhenTheLobbyEventsHaveFailed) {
    const std::string lobbyId = anna.lobby.myLobbyID();
    Await(ben.lobby.LeaveCurrentLobbyAsync(true));
    // Ben joins all the same, but without lobby events, so only the poll can bring him the
    // challenge.
    ben.client.Fail("lobby.subscribe");
    EXPECT_TRUE(Await(ben.lobby.JoinLobby(lobbyId, "Anna's")));
    RunFor(1);
    StartGame(anna, ben);
}

TEST_F(LiveChallengeTest, ThePlayerWhoIsNotOnTheWebHostsOverWebSockets) {
    anna.run.phone.device.application.platform = "WebGLPlayer";
    // The platform is set on the device and published too, since Ben can only go by what the lobby
    // shows.
    anna.Publish({{"platform", "WebGLPlayer"}});
    StartGame(anna, ben);
    // Anna is the challenger, yet Ben hosts, because a web player takes the part of the client.
    EXPECT_TRUE(ben.network.IsServer());
    EXPECT_EQ(anna.network.relayServerData.connectionType, "wss");
}

TEST_F(LiveChallengeTest, NobodyChallengesThemselvesAStrangerOrAnotherVersion) {
    ben.Publish({{"netProto", "2"}});
    RunFor(1);
    // In turn: the player herself, no id, somebody who is not in the lobby, and a lobby member
    // with another protocol version. A stranger has no published version, hence "missing" in the
    // log.
    for (const std::string& target : {anna.Id(), std::string(), std::string("stranger"), ben.Id()}) {
        EXPECT_FALSE(Await(anna.challenge.SendChallenge(target, "Them")));
    }
    ExpectAvailable(anna);
    EXPECT_TRUE(log.Has("targetId=stranger, Network protocol mismatch. Local=1, Remote=missing."));
    EXPECT_TRUE(log.Has("Local=1, Remote=2."));
}

TEST_F(LiveChallengeTest, AChallengeThatNamesAnotherSenderOrVersionIsIgnored) {
    // Ben is named as the sender of data that Anna published, so sender and owner do not match.
    anna.Publish({{"status", "challanging"}, {"targetPlayerId", ben.Id()}, {"sourceId", ben.Id()}});
    RunFor(3);
    anna.Publish({{"sourceId", anna.Id()}, {"netProto", "2"}});
    RunFor(3);
    EXPECT_EQ(ben.seen.prompts.size(), 0u);
    // A blank and a plus sign before the number are accepted, so this counts as version 1 and the
    // prompt appears.
    anna.Publish({{"netProto", " +1"}});
    RunFor(3);
    EXPECT_EQ(ben.seen.prompts.size(), 1u);
}

// The poll sees it every second and every rewrite of the status brings a lobby event; neither is a new entry.
TEST_F(LiveChallengeTest, AnIgnoredChallengeIsLoggedOncePerEntry) {
    const auto forge = [&](const std::string& sourceId, const char* version, const char* challengeId) {
        // Ten rewrites, three seconds apart, give both the lobby events and the poll many chances
        // to report the same entry.
        for (int i = 0; i < 10; ++i) {
            anna.Publish({{"status", "challanging"},
                          {"targetPlayerId", ben.Id()},
                          {"sourceId", sourceId},
                          {"netProto", version},
                          {"challengeId", challengeId}});
            RunFor(3);
        }
    };
    const char* otherSender = "names another sender.";
    const char* otherVersion = "Ignoring incompatible incoming challenge";
    forge(ben.Id(), "1", "c1");
    EXPECT_EQ(log.Count(otherSender), 1);
    // The same id with another reason counts as a new entry, and so does another id with an
    // earlier reason. The sender message thus comes to 2 after "c2", while the version message
    // stays at 1.
    forge(ben.Id(), "2", "c1");
    EXPECT_EQ(log.Count(otherVersion), 1);
    forge(ben.Id(), "1", "c2");
    EXPECT_EQ(log.Count(otherSender), 2);
    EXPECT_EQ(log.Count(otherVersion), 1);
    EXPECT_EQ(ben.seen.prompts.size(), 0u);
}

TEST_F(LiveChallengeTest, AChallengerWhoLeavesTakesTheChallengeAlong) {
    Challenge(ben, anna);
    Await(ben.lobby.LeaveCurrentLobbyAsync(true));
    // Anna is available again before she answers, so the accept that follows finds no challenger
    // and must explain why.
    RunFor(1);
    ExpectAvailable(anna);
    Await(anna.challenge.AcceptChallenge());
    EXPECT_EQ(anna.seen.boxes, Lines{"Challenge unavailable: This challenge cannot be started because the opponent is "
                                     "no longer in the lobby."});
    ExpectAvailable(anna);
}

TEST_F(LiveChallengeTest, EachFailedStepOfTheHandOffIsExplainedAndBothEndUpAvailable) {
    const std::string failed = "Challenge failed: ";
    const std::string tooLate = failed + "The challenger did not start the network game in time. Please try again.";
    struct Case {
        OnlinePlayer& player;
        const char* operation;
        Lines annaSees;
        Lines benSees;
    };
    const Case cases[] = {
        {anna, "relay.allocate", {failed + "The network game could not be started. Please try again."}, {tooLate}},
        {anna,
         "lobby.updatePlayer",
         {failed + "The network challenge could not be completed. Please try again."},
         {tooLate}},
        // Here the host is left waiting, until its allocation ends.
        {ben, "relay.join", {}, {failed + "The network game could not be joined. Please try again."}},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.operation);
        Challenge(anna, ben);
        // The fault is set only after the challenge has gone out; otherwise the failing update
        // could hit the challenge itself instead of the hand-off.
        fault.player.client.Fail(fault.operation, 1);
        ben.Answer(true);
        // Long enough for the slowest case, in which the host waits until its allocation ends.
        RunFor(65);
        // Taking the boxes empties them, so the next case sees only its own messages.
        EXPECT_EQ(std::exchange(anna.seen.boxes, {}), fault.annaSees);
        EXPECT_EQ(std::exchange(ben.seen.boxes, {}), fault.benSees);
        ExpectAvailable(anna);
        ExpectAvailable(ben);
    }
    // After three failed hand-offs nothing may be left over that stops a normal game.
    StartGame(anna, ben);
}

TEST_F(LiveChallengeTest, ARelayThatDoesNotAnswerFailsTheStartAfterEightSeconds) {
    // A blank join code is refused while the link is still working, so this result does not come
    // from a timeout.
    EXPECT_FALSE(Await(anna.online.relay.JoinRelayClientAsync(" ", false)));
    anna.client.link.conditions().silent = true;
    // The limit of 8.2 seconds leaves little room beyond the eight after which the start must give
    // up by itself.
    EXPECT_EQ(Await(anna.online.relay.StartRelayHostAsync(4, false), 8.2), std::nullopt);
    EXPECT_FALSE(anna.network.IsListening());
}

TEST_F(LiveChallengeTest, AResetThatFailsHalfwayKeepsTheLocalRecord) {
    Challenge(anna, ben);
    // The cleanup removes key by key, and the failure falls in between: sourceId is already gone
    // and challengeId is still there. As the others can still see part of the challenge, the local
    // status must not claim that it is over.
    anna.client.Fail("lobby.updatePlayer", 1, 2);
    Await(anna.challenge.ResetMyChallangeStatus());
    EXPECT_EQ(anna.LocalStatus(), "challanging");
    EXPECT_FALSE(anna.Published().contains("sourceId"));
    EXPECT_TRUE(anna.Published().contains("challengeId"));
    EXPECT_TRUE(log.Has("❌ Failed to reset player status after per-key cleanup attempt: Simulated failure."));
}

// As the server refuses a connection that has sent too much for a minute. Until the reset lands, everybody else sees
// the player "accepted", and the next challenge of the same opponent would be taken for the one already prompted.
TEST_F(LiveChallengeTest, AResetThatTheServerRefusesAfterAGameIsTriedAgainUntilItLands) {
    StartGame(anna, ben);
    // Enough failures to defeat the first reset together with its key by key cleanup, as the log
    // line below shows.
    ben.client.Fail("lobby.updatePlayer", 4);
    anna.inGame = false;
    Await(anna.challenge.ResetMyChallangeStatus());
    Await(anna.online.relay.LeaveRelaySessionAsync(false));
    // Ben does nothing himself: his game ends because the host has left, and that starts his
    // reset.
    ASSERT_TRUE(RunUntil([&] { return !ben.inGame; }, 10));
    EXPECT_TRUE(log.Has("❌ Failed to reset player status after per-key cleanup attempt: Simulated failure."));
    EXPECT_EQ(ben.Published().at("status"), "accepted");

    RunFor(60);
    ExpectAvailable(ben);
    Challenge(anna, ben);
    EXPECT_EQ(ben.seen.prompts.size(), 2u);
    // The retries must be spaced out, as rapid ones would add to the traffic for which the server
    // refuses the connection.
    EXPECT_LE(ben.client.CountCalls("lobby.updatePlayer"), 40);
}

TEST_F(LiveChallengeTest, ALostPeerEndsTheGameForTheOneWhoStays) {
    StartGame(ben, anna);
    // Accepting during a game must change nothing but show the message; the game goes on until Ben
    // is gone.
    Await(anna.challenge.AcceptChallenge());
    EXPECT_EQ(anna.seen.boxes, Lines{"Challenge unavailable: You are already in a network game. Finish the current "
                                     "game before accepting another challenge."});
    Kill(ben);
    RunFor(3);
    EXPECT_EQ(anna.seen.gameEnds, Lines{"Opponent left the network game."});
    ExpectAvailable(anna);

    OnlinePlayer& carl = Arrive("Carl");
    StartGame(anna, carl);
    // Leaving the lobby ends the game on both sides: Carl gets the reason for his own exit, and
    // Anna her second game end.
    Await(carl.lobby.LeaveCurrentLobbyAsync(true));
    RunFor(3);
    EXPECT_EQ(carl.seen.gameEnds, Lines{"Lobby exit"});
    EXPECT_EQ(anna.seen.gameEnds.size(), 2u);
    ExpectAvailable(anna);
}

// Anybody in the lobby may read the join code; the seat is the challenged player's, in this protocol's version. The
// relay turns the others away, and the host's approval would, were the relay to let them through (as older ones do).
TEST_F(LiveChallengeTest, TheHostApprovesOnlyItsOpponentOfItsOwnVersion) {
    TestClient& other = HostWithAStrangerInTheLobby();
    ASSERT_TRUE(anna.network.IsServer());
    // The intruder uses the stranger's own relay service with Anna's connection data, so it is
    // known to the relay as the stranger.
    cloud::PeerNetwork intruder(loop, other.services.relay);
    intruder.relayServerData = {anna.network.relayServerData};
    const auto refusal = [&](const char* payload) {
        // Each try begins from a closed connection, so the reason read at the end belongs to this
        // payload.
        intruder.Shutdown();
        intruder.connectionData = payload;
        intruder.StartClient();
        RunUntil([&] { return !intruder.IsListening(); }, 1);
        return intruder.DisconnectReason();
    };
    const auto approval = [&](const char* payload) {
        cloud::ConnectionApprovalResponse response;
        // Raises the approval event directly, past the relay that would have turned the stranger
        // away, so the host's own check is tested.
        anna.network.onConnectionApproval.Emit({7, payload, other.Id()}, response);
        return response.approved ? std::string("approved") : response.reason;
    };

    for (const char* payload : {"1", "2", ""}) EXPECT_EQ(refusal(payload), "The allocation is for another player.");
    EXPECT_EQ(approval("1"), "The game is for another player.");
    // The version is checked before the player: with "2" the stranger is told of the mismatch,
    // with "1" that the game is for somebody else.
    EXPECT_EQ(approval("2"), "Network protocol mismatch. Local=1, Remote=2.");
    // Only a whole number counts as a version here. "1.0" is not read as 1, and text that is no
    // number, or not even valid UTF-8, is reported as missing like an empty payload.
    for (const char* payload : {"", "0", "1.0", "one", "\xff"}) {
        EXPECT_EQ(approval(payload), "Network protocol mismatch. Local=1, Remote=missing.");
    }
    ASSERT_TRUE(RunUntil([&] { return anna.inGame && ben.inGame; }, 20));
    EXPECT_EQ(refusal("1"), "The allocation is for another player.");
    EXPECT_EQ(approval("1"), "The game is for another player.");
    // The host and its opponent; the stranger is in neither this list nor the connections shown to
    // Anna.
    EXPECT_EQ(anna.network.ConnectedClientIds().size(), 2u);
    EXPECT_EQ(anna.seen.connections.size(), 1u);
    EXPECT_EQ(anna.client.CountCalls("relay.dismiss"), 0);
}

// Each try used to cost the host a dismissal from its own allowance, until the server refused the host and the game
// under way ended; the relay now refuses the stranger itself, before and after the opponent has come.
TEST_F(LiveChallengeTest, AStrangerWhoKeepsConnectingCostsTheHostNothingAndTheGameGoesOn) {
    TestClient& stranger = HostWithAStrangerInTheLobby();
    ASSERT_TRUE(anna.network.IsServer());

    std::map<std::string, int> answers;
    // The task runs on while the game connects, so tries arrive both before and after Ben has
    // taken his seat.
    const Task<> flood =
        KeepConnecting(loop, &stranger.services.relay, anna.network.relayServerData.allocationId, 1300, &answers);
    ASSERT_TRUE(RunUntil([&] { return anna.inGame && ben.inGame; }, 20));
    // Reading the published code does not help either: joining by it is refused just like
    // connecting by id.
    EXPECT_EQ(RefusalOf(*this, stranger.services.relay.JoinAllocationAsync(anna.Published().at("relayCode"))),
              "Forbidden");
    Await(flood);
    RunFor(5);

    // No try was let in. Asking for a missing key adds a zero, so this also holds if "" was never
    // counted.
    EXPECT_EQ(answers[""], 0);
    EXPECT_GT(answers["Forbidden"], 1000);
    EXPECT_EQ(anna.client.CountCalls("relay.dismiss"), 0);
    EXPECT_EQ(anna.seen.gameEnds, Lines{});
    EXPECT_EQ(ben.seen.gameEnds, Lines{});
    EXPECT_EQ(anna.network.ConnectedClientIds().size(), 2u);
    // Anna's own calls are still answered, so the flood has not used up what the server allows
    // her.
    EXPECT_EQ(RefusalOf(*this, anna.client.services.lobbies.GetLobbyAsync(anna.lobby.myLobbyID())), "");
}

TEST_F(LiveChallengeTest, BothPeersSeeBothNamesCutToWholeCharacters) {
    // In UTF-8 the last letter takes two bytes, which makes 62 in all. Expecting exactly 60
    // letters below means that a character which does not fit is dropped whole, not cut in half.
    ben.run.Identity().playerName = std::string(60, 'b') + "ö";
    StartGame(anna, ben);
    for (OnlinePlayer* peer : {&anna, &ben}) {
        const auto nameOf = [&](OnlinePlayer& owner) {
            // Each peer looks up the other's object by the client id that its owner has, so both
            // names are read from both sides, four in all.
            cloud::NetworkObject* object = peer->network.PlayerObject(owner.network.LocalClientId());
            return dynamic_cast<NetworkPlayerState&>(*object).DisplayName.Get();
        };
        EXPECT_EQ(nameOf(anna), "Anna");
        EXPECT_EQ(nameOf(ben), std::string(60, 'b'));
    }
}

}  // namespace
}  // namespace vantor::test
