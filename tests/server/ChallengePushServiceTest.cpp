/*
 * Tests challenges between two players from the request to the push that the receiver gets. Anna
 * sends, Ben has registered for pushes and collects them in a list, and the tests then ask the
 * server what is pending, mark challenges as opened or declined, and let time pass. The server's
 * own records decide who may see a challenge, what the push says about the sender and how long it
 * stays valid.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace vantor::test {
namespace {

class ChallengePushServiceTest : public testing::Test {
protected:
    ChallengePushServiceTest() {
        // Connected before the registration, because registering can itself deliver challenges
        // that were waiting.
        ben.services.push.onRemoteNotificationReceived
            .Connect([this](const cloud::PushPayload& payload) { received.push_back(payload); })
            .Release();
        token = test.Await(ben.services.push.RegisterForPushNotificationsAsync());
    }

    Task<wire::ChallengePushCreateResponse> Send(const std::string& receiver) {
        // The values after the receiver are mere claims by the client. The id "c" is replaced too,
        // which is why the helpers return the id from the answer.
        return anna.services.challengePush.CreateChallengeRequest({"c", receiver, "Ben", "Anna", "812", "4", "lobby"});
    }
    // The id that the server has given it.
    std::string Challenge(const std::string& receiver) { return test.Await(Send(receiver)).challengeId; }
    bool IsPending(TestClient& asker, const std::string& id) {
        return test.Await(asker.services.challengePush.GetPendingChallengeRequest(id)).success;
    }
    bool Mark(TestClient& marker, const std::string& id, const std::string& status) {
        return test.Await(marker.services.challengePush.MarkChallengeConsumed(id, status)).success;
    }

    TestRuntime test;
    // Declared before the server, whose database lies in it, so the folder is also destroyed after
    // the server. A database in a file lets challenges survive a restart.
    TempFolder folder;
    TestServer server{test, {.databasePath = folder.Path() + "/server.db"}};
    TestClient& anna = server.AddPlayer();
    TestClient& ben = server.AddPlayer();
    std::string token;
    std::vector<cloud::PushPayload> received;
};

TEST_F(ChallengePushServiceTest, AChallengeReachesAConnectedPlayerAndOnlyTheyReadOrMarkIt) {
    const auto sent = test.Await(Send(ben.Id()));
    EXPECT_EQ(sent.pushSendStatusCode, "delivered");
    const std::string id = sent.challengeId;
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].at("challengeId"), id);
    EXPECT_EQ(received[0].at("senderPlayerId"), anna.Id());

    const auto probe = test.Await(anna.services.challengePush.GetPendingChallengeRequest(id));
    EXPECT_FALSE(probe.success);
    // Joining the three strings checks them at once: the sender's refused question reveals no id,
    // status or receiver.
    EXPECT_EQ(probe.challenge.challengeId + probe.recordStatus + probe.recordReceiverPlayerId, "");
    EXPECT_FALSE(Mark(anna, id, "declined"));

    EXPECT_TRUE(Mark(ben, id, "opened"));
    // Opening a challenge leaves it pending. Declining ends it, and it cannot be opened again
    // after that.
    EXPECT_TRUE(IsPending(ben, id));
    EXPECT_TRUE(Mark(ben, id, "declined"));
    EXPECT_FALSE(IsPending(ben, id));
    EXPECT_FALSE(Mark(ben, id, "opened"));
}

// Whatever the request says, the receiver learns who the sender is from the server, under an id that nobody guesses.
TEST_F(ChallengePushServiceTest, TheSenderIsWhomTheServerKnowsAndTheIdIsTheServersOwn) {
    test.Await(anna.services.authentication.UpdatePlayerNameAsync("Anna_Berg|loc=de-AT"));
    test.Await(anna.services.cloudSave.SaveAsync({{"ELOPvP32A", 901}, {"playerLevel", 8}}, cloud::AccessClass::Public));
    const std::string lobby = test.Await(anna.services.lobbies.CreateLobbyAsync({"Anna's", 2})).id;
    const std::string forged = "challenge_20260101120000000_1";
    const auto sent = test.Await(anna.services.challengePush.CreateChallengeRequest(
        {forged, ben.Id(), "Somebody", "Ben's friend", "3000", "9", "another lobby"}));

    const std::string name = test.Await(anna.services.authentication.GetPlayerNameAsync(false));
    // Comparing the whole payload also rules out extra fields. The rating 901 and level 8 come
    // from the saved profile, not the 3000 and 9 in the request, and the lobby is the one Anna is
    // really in.
    const cloud::PushPayload expected{{"type", "challenge"},         {"challengeId", sent.challengeId},
                                      {"senderPlayerId", anna.Id()}, {"senderName", name},
                                      {"senderElo", "901"},          {"senderLevel", "8"},
                                      {"senderLobbyId", lobby}};
    EXPECT_TRUE(name.starts_with("Anna_Berg|loc=de-AT#")) << name;
    EXPECT_EQ(received, std::vector{expected});
    EXPECT_EQ(sent.receiverPlayerName, test.Await(ben.services.authentication.GetPlayerNameAsync(false)));
    // The id that the client proposed was not stored, even as an alias.
    EXPECT_FALSE(IsPending(ben, forged));

    // Without a lobby, a profile or a name, the server says nothing of them.
    test.Await(anna.services.lobbies.RemovePlayerAsync(lobby, anna.Id()));
    // A rating saved as text and a level saved as null are not numbers, so they count as missing.
    test.Await(anna.services.cloudSave.SaveAsync({{"ELOPvP32A", "901"}, {"playerLevel", nullptr}},
                                                 cloud::AccessClass::Public));
    const std::string second = Challenge(ben.Id());
    ASSERT_EQ(received.size(), 2u);
    // The fields are still sent, only empty: at() would throw if one were left out.
    EXPECT_EQ(received[1].at("senderLobbyId") + received[1].at("senderElo") + received[1].at("senderLevel"), "");
    EXPECT_NE(second, sent.challengeId);
    // The prefix has 10 characters and the server's own part 32, so an id is 42 long.
    EXPECT_TRUE(second.starts_with("challenge_") && second.size() == 10 + 32) << second;
}

TEST_F(ChallengePushServiceTest, AnAbsentPlayerGetsWhatIsStillValidAtTheNextRegistrationEvenAfterARestart) {
    const std::string opened = Challenge(ben.Id());
    ben.link.Cut();
    test.RunFor(1);
    const std::string expired = Challenge(ben.Id());
    // By the check after the restart, the expired challenge is 14 minutes and 70 seconds old and
    // the valid one about 60 seconds. The lifetime has to lie between the two.
    test.clock.Advance(14 * 60);
    test.RunFor(10);
    const auto valid = test.Await(Send(ben.Id()));
    EXPECT_EQ(valid.pushSendStatusCode, "queued");
    server.Stop();
    server.Start();
    test.RunFor(60);
    // Cleared after the restart, so the single push counted below arrived after this point.
    received.clear();

    EXPECT_FALSE(IsPending(ben, expired));
    test.RunFor(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].at("challengeId"), valid.challengeId);

    Mark(ben, valid.challengeId, "opened");
    // Registering again gives the same token and no second push, since the challenge has been
    // opened.
    EXPECT_EQ(test.Await(ben.services.push.RegisterForPushNotificationsAsync()), token);
    EXPECT_EQ(received.size(), 1u);
    // This one reached Ben at once and was never marked, yet it has run out by now as well.
    EXPECT_FALSE(IsPending(ben, opened));
}

TEST_F(ChallengePushServiceTest, RefusesChallengesThatAreMalformedOrTooMany) {
    EXPECT_EQ(RefusalOf(test, anna.services.challengePush.CreateChallengeRequest({std::string(300, 'x'), ben.Id()})),
              "BadRequest");
    EXPECT_EQ(RefusalOf(test, Send(anna.Id())), "BadRequest");
    EXPECT_EQ(RefusalOf(test, Send("nobody")), "NotFound");
    EXPECT_EQ(RefusalOf(test, ben.services.challengePush.MarkChallengeConsumed("c", "pending")), "BadRequest");
    // Twenty challenges go through although three requests were refused before, so refusals do not
    // use up the limit. The next one exceeds it.
    for (int sent = 0; sent < 20; ++sent) Challenge(ben.Id());
    EXPECT_EQ(RefusalOf(test, Send(ben.Id())), "LimitExceeded");
}

TEST_F(ChallengePushServiceTest, AvailabilityNeedsThePlayersOwnTokenAndNeverShowsIt) {
    const Json saved{{"push_token", token}, {"push_platform", "Android"}};
    test.Await(ben.services.cloudSave.SaveAsync(saved));
    // Anna saves Ben's token as if it were hers. She must still count as unreachable, because the
    // token has to belong to the player who saved it.
    test.Await(anna.services.cloudSave.SaveAsync(saved));

    const auto answer =
        test.Await(anna.services.challengePush.GetPushAvailabilityForPlayers({ben.Id(), anna.Id(), "nobody"}));
    ASSERT_EQ(answer.players.size(), 3u);
    EXPECT_TRUE(answer.players[0].canReceivePush);
    EXPECT_EQ(answer.players[0].platform, "Android");
    EXPECT_FALSE(answer.players[1].canReceivePush);
    // An unknown player gets an entry too, so the answer lines up with the ids that were asked
    // for.
    EXPECT_FALSE(answer.players[2].canReceivePush);
    EXPECT_FALSE(Contains(DumpJson(ToJson(answer)), token));
}

}  // namespace
}  // namespace vantor::test
