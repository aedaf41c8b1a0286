/*
 * Emits push payloads on a launched game's client and checks which challenges reach a recording
 * receiver, and when. A challenge waits in `run.push` until a delivery finds
 * `run.challengeManager` set, so the tests vary the order of arrival, start and delivery. The
 * fixture launches a run without finishing its start, which lets each test choose what is set up
 * before `Finish`.
 */
#include <thread>

#include "support/AccountFixture.h"

namespace vantor::test {
namespace {

struct RecordingReceiver final : ChallengeNotificationReceiver {
    Task<> HandleChallengePushNotificationOpenedAsync(PendingChallengeNotification challenge) override {
        received.push_back(challenge);
        // Checks that delivery happens on the thread that built the receiver, even when the
        // payload arrived on another one.
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        // The challenge is recorded before this, so a failed delivery still counts in `received`.
        // This is no coroutine, so the exception leaves the call itself rather than its task.
        if (fails) throw std::runtime_error("out of order");
        return {};
    }
    void OnChallengePushAnswered(const std::string& challengeId, const std::string& status) override {
        answers.push_back(challengeId + " " + status);
    }

    std::vector<PendingChallengeNotification> received;
    std::vector<std::string> answers;
    std::thread::id mainThread = std::this_thread::get_id();
    bool fails = false;
};

class Push : public AccountTest {
protected:
    void Arrive(const cloud::PushPayload& payload) {
        run.client.services.push.onRemoteNotificationReceived.Emit(payload);
    }

    GameRun& run = Launch();
    RecordingReceiver manager;
};

TEST_F(Push, TheNewestEarlyChallengeFromAnotherThreadIsDeliveredOnce) {
    run.Finish();
    std::thread([this] {
        Arrive({{"type", "challenge"}, {"challengeId", "older"}});
        Arrive({{"type", "challenge"},
                {"challengeId", "c"},
                {"senderPlayerId", "p"},
                {"senderName", "Bo"},
                {"senderElo", "812"},
                {"senderLevel", "5"},
                {"senderLobbyId", "l"}});
    }).join();
    // Both payloads have been raised once the thread is joined, yet nothing is logged: payloads
    // from another thread wait for the next frames.
    EXPECT_FALSE(log.Has("Remote notification received."));
    RunFrames();
    // No receiver is set yet, so this delivery must leave the challenge in place for the loop
    // below.
    Await(run.push.DeliverPendingChallengeNotificationAsync());

    run.challengeManager = &manager;
    // The first pass hands over "c", which has replaced "older"; the second must find nothing
    // left.
    for (int i = 0; i < 2; ++i) Await(run.push.DeliverPendingChallengeNotificationAsync());
    EXPECT_EQ(manager.received, (std::vector<PendingChallengeNotification>{{"c", "p", "Bo", "812", "5", "l"}}));
}

TEST_F(Push, OnlyAChallengeWithAnIdIsDeliveredAndAFailedOneIsNotKept) {
    run.Finish().challengeManager = &manager;
    manager.fails = true;
    Arrive({});
    Arrive({{"type", "news"}, {"challengeId", "a"}});
    Arrive({{"type", "challenge"}});
    Arrive({{"type", "CHALLENGE"}, {"challengeId", "b"}});
    // A challenge kept after its failure would be recorded a second time here. "b" also shows that
    // the type is compared without regard to case.
    Await(run.push.DeliverPendingChallengeNotificationAsync());

    EXPECT_EQ(manager.received, (std::vector<PendingChallengeNotification>{{"b"}}));
    EXPECT_TRUE(log.Has("[ChallengePush] Challenge notification delivery failed: out of order"));
}

TEST_F(Push, RegistrationNeedsAPlayerAndDoesNotOverlapOrSubscribeTwice) {
    run.push.RegisterDeviceForPushNotificationsAsync();
    EXPECT_FALSE(phone.notifications.FindChannel("vantor_challenges"));

    run.Finish().challengeManager = &manager;
    // `Finish` has registered once already. This call is the second and is still under way when
    // the next one returns at once, hence two calls on the server.
    const Task<> again = run.push.RegisterDeviceForPushNotificationsAsync();
    EXPECT_TRUE(run.push.RegisterDeviceForPushNotificationsAsync().IsDone());
    Await(again);
    EXPECT_EQ(run.client.CountCalls("push.register"), 2);
    EXPECT_EQ(log.Count("Channel created. id=vantor_challenges"), 1);

    // Two subscriptions would deliver this payload twice.
    Arrive({{"type", "challenge"}, {"challengeId", "c"}});
    EXPECT_EQ(manager.received.size(), 1u);
}

TEST_F(Push, ATokenIsNotStoredWithoutAPlayerId) {
    Await(run.push.StoreTokenInCloudSaveAsync("token"));
    EXPECT_EQ(log.Count("[PushNotifications] Cloud Save token store skipped because playerId is empty."), 1);
    EXPECT_EQ(run.client.CountCalls("cloudSave.save"), 0);
}

TEST_F(Push, TheUsersChannelIsKeptAndTheirAnswerIsNotWaitedFor) {
    phone.notifications.RegisterChannel({.id = "vantor_challenges", .importance = NotificationImportance::None});
    phone.notifications.permission = PermissionStatus::Denied;
    run.Finish();
    EXPECT_TRUE(log.Has("Channel exists. id=vantor_challenges, importance=None, enabled=False"));
    EXPECT_TRUE(log.Has("Stored token metadata in Cloud Save"));

    // The token is stored while the permission request is still open; the wait for the answer ends
    // only between 9 and 11.
    RunFor(9);
    EXPECT_FALSE(log.Has("Permission status after request"));
    RunFor(2);
    EXPECT_TRUE(log.Has("after request: before=Denied, request=RequestPending, current=RequestPending"));
}

}  // namespace
}  // namespace vantor::test
