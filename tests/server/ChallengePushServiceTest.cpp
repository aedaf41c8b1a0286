#include <gtest/gtest.h>

#include "base/Json.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace vantor::test {
namespace {

class ChallengePushServiceTest : public testing::Test {
protected:
    ChallengePushServiceTest() {
        ben.services.push.onRemoteNotificationReceived
            .Connect([this](const cloud::PushPayload& payload) { received.push_back(payload); })
            .Release();
        token = test.Await(ben.services.push.RegisterForPushNotificationsAsync());
    }

    Task<wire::ChallengePushCreateResponse> Challenge(const std::string& id, const std::string& receiver) {
        return anna.services.challengePush.CreateChallengeRequest({id, receiver, "Ben", "Anna", "812", "4", "lobby"});
    }
    bool IsPending(TestClient& asker, const std::string& id) {
        return test.Await(asker.services.challengePush.GetPendingChallengeRequest(id)).success;
    }
    bool Mark(TestClient& marker, const std::string& id, const std::string& status) {
        return test.Await(marker.services.challengePush.MarkChallengeConsumed(id, status)).success;
    }

    TestRuntime test;
    TempFolder folder;
    TestServer server{test, {.databasePath = folder.Path() + "/server.db"}};
    TestClient& anna = server.AddPlayer();
    TestClient& ben = server.AddPlayer();
    std::string token;
    std::vector<cloud::PushPayload> received;
};

TEST_F(ChallengePushServiceTest, AChallengeReachesAConnectedPlayerAndOnlyTheyReadOrMarkIt) {
    EXPECT_EQ(test.Await(Challenge("c1", ben.Id())).pushSendStatusCode, "delivered");
    const cloud::PushPayload expected{{"type", "challenge"},     {"challengeId", "c1"}, {"senderPlayerId", anna.Id()},
                                      {"senderName", "Anna"},    {"senderElo", "812"},  {"senderLevel", "4"},
                                      {"senderLobbyId", "lobby"}};
    EXPECT_EQ(received, std::vector{expected});

    const auto probe = test.Await(anna.services.challengePush.GetPendingChallengeRequest("c1"));
    EXPECT_FALSE(probe.success);
    EXPECT_EQ(probe.challenge.challengeId + probe.recordStatus + probe.recordReceiverPlayerId, "");
    EXPECT_FALSE(Mark(anna, "c1", "declined"));

    EXPECT_TRUE(Mark(ben, "c1", "opened"));
    EXPECT_TRUE(IsPending(ben, "c1"));
    EXPECT_TRUE(Mark(ben, "c1", "declined"));
    EXPECT_FALSE(IsPending(ben, "c1"));
    EXPECT_FALSE(Mark(ben, "c1", "opened"));
}

TEST_F(ChallengePushServiceTest, AnAbsentPlayerGetsWhatIsStillValidAtTheNextRegistrationEvenAfterARestart) {
    test.Await(Challenge("opened", ben.Id()));
    ben.link.Cut();
    test.RunFor(1);
    test.Await(Challenge("expired", ben.Id()));
    test.clock.Advance(14 * 60);
    test.RunFor(10);
    EXPECT_EQ(test.Await(Challenge("valid", ben.Id())).pushSendStatusCode, "queued");
    server.Stop();
    server.Start();
    test.RunFor(60);
    received.clear();

    EXPECT_FALSE(IsPending(ben, "expired"));
    test.RunFor(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].at("challengeId"), "valid");

    Mark(ben, "valid", "opened");
    EXPECT_EQ(test.Await(ben.services.push.RegisterForPushNotificationsAsync()), token);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(ChallengePushServiceTest, RefusesChallengesThatAreMalformedRepeatedOrTooMany) {
    EXPECT_EQ(RefusalOf(test, Challenge("", ben.Id())), "BadRequest");
    EXPECT_EQ(RefusalOf(test, Challenge(std::string(300, 'x'), ben.Id())), "BadRequest");
    EXPECT_EQ(RefusalOf(test, Challenge("c", anna.Id())), "BadRequest");
    EXPECT_EQ(RefusalOf(test, Challenge("c", "nobody")), "NotFound");
    EXPECT_EQ(RefusalOf(test, ben.services.challengePush.MarkChallengeConsumed("c", "pending")), "BadRequest");
    test.Await(Challenge("0", ben.Id()));
    EXPECT_EQ(RefusalOf(test, Challenge("0", ben.Id())), "Conflict");
    for (int id = 1; id < 20; ++id) test.Await(Challenge(std::to_string(id), ben.Id()));
    EXPECT_EQ(RefusalOf(test, Challenge("20", ben.Id())), "LimitExceeded");
}

TEST_F(ChallengePushServiceTest, AvailabilityNeedsThePlayersOwnTokenAndNeverShowsIt) {
    const Json saved{{"push_token", token}, {"push_platform", "Android"}};
    test.Await(ben.services.cloudSave.SaveAsync(saved));
    test.Await(anna.services.cloudSave.SaveAsync(saved));

    const auto answer =
        test.Await(anna.services.challengePush.GetPushAvailabilityForPlayers({ben.Id(), anna.Id(), "nobody"}));
    ASSERT_EQ(answer.players.size(), 3u);
    EXPECT_TRUE(answer.players[0].canReceivePush);
    EXPECT_EQ(answer.players[0].platform, "Android");
    EXPECT_FALSE(answer.players[1].canReceivePush);
    EXPECT_FALSE(answer.players[2].canReceivePush);
    EXPECT_FALSE(Contains(DumpJson(ToJson(answer)), token));
}

}  // namespace
}  // namespace vantor::test
