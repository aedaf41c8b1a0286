/*
 * Sends push challenges from Anna to Ben on a simulated server and follows each one to Ben's
 * prompt, his answer and the move into her lobby. Request sends and lets the push arrive; the
 * tests then compare what Anna's client remembers, what the server's record says and what Ben's
 * client has shown. Anna's client remembers a pending challenge, so a further one to Ben goes
 * through RequestAgain unless the last was declined or has expired. The test at the end checks the
 * stored list of handled ids by itself.
 */
#include <set>

#include "base/TimeFormat.h"
#include "online/OnlineFixture.h"
#include "online/challenge/HandledChallenges.h"
#include "server/services/CloudSaveService.h"

namespace vantor::test {
namespace {

const Lines kLobbyGone{
    "Challenge unavailable: This challenge cannot be accepted because the challenger lobby is no longer available."};

// Anna and Ben each sit alone in a lobby of their own.
class PushChallengeTest : public OnlineTest {
protected:
    // The member initialisers of anna and ben run before this body, Anna first. An arriving player
    // can be given the free seat in a waiting lobby, as happens to Carl further down, so Ben needs
    // a lobby of his own here; sharing Anna's would turn the push into a live challenge.
    PushChallengeTest() {
        Await(ben.lobby.CreateOwnLobbyAsync());
        RunFor(2);
    }

    // The two seconds let the push reach the receiver, so a caller can look at prompts and boxes
    // at once. The name sent is Ben's whichever id is passed.
    ChallengeRequestResult Request(const std::string& receiverId) {
        const auto result = Await(anna.challenge.RequestChallengeFromLeaderboardAsync(receiverId, "Ben"));
        RunFor(2);
        return result;
    }
    // As if the last one had been forgotten.
    ChallengeRequestResult RequestAgain() {
        // While a challenge to the same player is pending, Request returns an empty id. Clearing
        // the local status lifts that block but gives nothing of the allowance back.
        anna.challenge.myChallangeStatus = ChallangeStatus::Empty();
        return Request(ben.Id());
    }
    int Used() const { return anna.challenge.GetChallengePushAllowanceInfoForLocalPlayer().UsedCount; }
    std::string ServerStatus(OnlinePlayer& receiver, const std::string& id) {
        return Await(receiver.client.services.challengePush.GetPendingChallengeRequest(id)).recordStatus;
    }

    OnlinePlayer& anna = Arrive("Anna_Berg", 812);
    OnlinePlayer& ben = Arrive("Ben", 650);
};

TEST_F(PushChallengeTest, APlayerInAnotherLobbyIsPromptedMovesOverAndPlays) {
    OnlinePlayer& carl = Arrive("Carl");
    Await(carl.lobby.JoinLobby(ben.lobby.myLobbyID(), "Ben's"));
    RunFor(2);
    ben.client.link.conditions().delaySeconds = 0.1;

    const ChallengeRequestResult result = Request(ben.Id());
    EXPECT_TRUE(result.Success);
    EXPECT_FALSE(result.UsedLiveLobbyChallenge);
    EXPECT_TRUE(anna.challenge.HasPendingOutgoingChallengeForPlayer(ben.Id()));
    // Asking again while the first challenge is pending yields no id and costs nothing.
    EXPECT_EQ(Request(ben.Id()).ChallengeId, "");
    EXPECT_EQ(Used(), 1);
    const Json saved = anna.run.Cloud(cloud::AccessClass::Default);
    EXPECT_EQ(saved.at("challenge_push_latest_request").at("receiverPlayerId"), ben.Id());
    EXPECT_EQ(saved.at("challenge_push_request_" + result.ChallengeId), saved.at("challenge_push_latest_request"));

    ASSERT_EQ(ben.seen.prompts.size(), 1u);
    EXPECT_EQ(ben.seen.prompts[0].sourcePlayerName + ben.seen.prompts[0].sourceElo, "Anna_Berg812");
    EXPECT_EQ(ServerStatus(ben, result.ChallengeId), "opened");
    // Life in his own lobby goes on while the prompt is up.
    carl.Publish({{"sourceElo", "1"}});
    RunFor(2);

    AcceptAndConnect(anna, ben);
    EXPECT_EQ(ben.lobby.CurrentLobbyId(), anna.lobby.myLobbyID());
    EXPECT_EQ(anna.seen.connections.at(0).sourcePlayerName, "Ben");
    EXPECT_EQ(ServerStatus(ben, result.ChallengeId), "accepted");
    EXPECT_EQ(log.Text(LogLevel::Error), "");
}

// The leaderboard shows "Challenge sent" for as long as the challenge may still be played.
TEST_F(PushChallengeTest, TheSenderForgetsAChallengeOnceItIsDeclinedOrHasExpired) {
    int refreshes = 0;
    const Connection counting = anna.challenge.onPushChallengeLimitUiState.Connect([&] { ++refreshes; });
    ASSERT_TRUE(Request(ben.Id()).Success);
    ASSERT_EQ(ben.seen.prompts.size(), 1u);
    ben.Answer(false);
    RunFor(2);
    EXPECT_FALSE(anna.challenge.HasPendingOutgoingChallengeForPlayer(ben.Id()));
    EXPECT_EQ(refreshes, 1);

    // Unanswered, until the server lets it expire.
    ASSERT_TRUE(Request(ben.Id()).Success);
    // Request has already let 2 seconds pass, so this check falls at 842 of the 900 seconds and
    // the next one at 902, on either side of the expiry.
    RunFor(14 * 60);
    EXPECT_TRUE(anna.challenge.HasPendingOutgoingChallengeForPlayer(ben.Id()));
    RunFor(60);
    EXPECT_FALSE(anna.challenge.HasPendingOutgoingChallengeForPlayer(ben.Id()));
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(log.Text(LogLevel::Error), "");
}

// The server holds a challenge for 15 minutes. The challenger's cloud save keeps the copies of those that may still be
// answered, and drops the others at the next push, so that the copies of a long time cannot fill it.
TEST_F(PushChallengeTest, TheCloudSaveKeepsOnlyTheRecordsOfChallengesThatMayStillBeAnswered) {
    const std::string expired = RequestAgain().ChallengeId;
    // Counting the 2 seconds inside each request, the first challenge is 964 seconds old at the
    // last push and the second 362, so against the limit of 900 the second alone is still open.
    RunFor(10 * 60);
    const std::string open = RequestAgain().ChallengeId;
    RunFor(6 * 60);

    // As a year of challenges left it: the save holds all the keys it may.
    std::size_t keys = 0;
    for (const auto access : {cloud::AccessClass::Default, cloud::AccessClass::Public, cloud::AccessClass::Protected})
        keys += anna.run.Cloud(access).size();
    const Json old{{"challengeId", "old"}, {"createdUtc", FormatRoundTrip(clock.UtcNow() - std::chrono::hours(24))}};
    Json items = Json::object();
    for (; keys < server::CloudSaveService::kMaxKeys; ++keys) {
        items["challenge_push_request_old" + std::to_string(keys)] = old;
        // std::exchange hands over a full batch of 500 and leaves an empty object to go on with;
        // the remainder is saved after the loop.
        if (items.size() == 500) Await(anna.client.services.cloudSave.SaveAsync(std::exchange(items, Json::object())));
    }
    Await(anna.client.services.cloudSave.SaveAsync(items));

    // The save is full now, so there is room for this push's own record only if the outdated ones
    // go.
    const ChallengeRequestResult latest = RequestAgain();
    ASSERT_TRUE(latest.Success);
    std::set<std::string> records;
    const Json saved = anna.run.Cloud(cloud::AccessClass::Default);
    for (const auto& [key, record] : saved.items()) {
        // 23 is the length of the prefix, which leaves the bare id. The key
        // challenge_push_latest_request does not start with it and stays out of the set.
        if (key.starts_with("challenge_push_request_")) records.insert(key.substr(23));
    }
    EXPECT_EQ(records, std::set<std::string>({open, latest.ChallengeId}));
    EXPECT_NE(open, expired);
    EXPECT_FALSE(log.Has("[ChallengePush] Failed to save prepared challenge record"));
}

// The challenger waits in a lobby of its own, which a break in the receiver's link does not touch.
TEST_F(PushChallengeTest, AQuestionOutlastsTheLossOfTheReceiversOwnLobby) {
    ASSERT_TRUE(Request(ben.Id()).Success);
    ASSERT_EQ(ben.seen.prompts.size(), 1u);
    const std::string lost = ben.lobby.myLobbyID();
    ben.client.link.Cut();
    // The id may be empty between the two lobbies, so a mere difference from the lost one could
    // end the wait too early.
    ASSERT_TRUE(RunUntil([&] { return !ben.lobby.myLobbyID().empty() && ben.lobby.myLobbyID() != lost; }, 10));
    EXPECT_EQ(ben.seen.closedPrompts, 0);
    AcceptAndConnect(anna, ben);
    EXPECT_EQ(ben.lobby.CurrentLobbyId(), anna.lobby.myLobbyID());
    EXPECT_EQ(ben.seen.boxes, Lines{});
}

TEST_F(PushChallengeTest, APlayerWhoStartsTheGameAfterwardsPlays) {
    Phone& phone = ben.run.phone;
    const std::string benId = ben.Id();
    Kill(ben);
    RunFor(2);
    EXPECT_TRUE(Request(benId).Success);
    RunFor(300);

    OnlinePlayer& later = Settle(Launch("Ben", 650, phone));
    ASSERT_EQ(later.seen.prompts.size(), 1u);
    AcceptAndConnect(anna, later);
}

TEST_F(PushChallengeTest, AReceiverWhoHasFilledTheChallengersLobbyIsStillPrompted) {
    Await(ben.lobby.JoinLobby(anna.lobby.myLobbyID(), "Anna's"));
    RunFor(2);
    // The lobby is full, but with Ben himself in it, which must not count as an obstacle. The push
    // carries an outdated name and the prompt has to show the current one.
    Await(ben.challenge.HandleChallengePushNotificationOpenedAsync(
        {"late", anna.Id(), "Stale name", "1", "1", anna.lobby.myLobbyID()}));
    ASSERT_EQ(ben.seen.prompts.size(), 1u);
    EXPECT_EQ(ben.seen.prompts[0].sourcePlayerName, "Anna_Berg");
}

// Without a lobby to read them from, the prompt shows what the server knows of the challenger.
TEST_F(PushChallengeTest, AChallengerInNoLobbyIsShownAsTheServerKnowsThem) {
    Await(anna.lobby.LeaveCurrentLobbyAsync(true));
    EXPECT_TRUE(Request(ben.Id()).Success);
    ASSERT_EQ(ben.seen.prompts.size(), 1u);
    EXPECT_EQ(ben.seen.prompts[0].sourcePlayerName + ben.seen.prompts[0].sourceElo, "Anna_Berg812");
    EXPECT_EQ(ben.seen.prompts[0].sourceLobbyId, "");
}

TEST_F(PushChallengeTest, AChallengerBeyondTheFirstHundredLobbiesIsFound) {
    for (int i = 0; i < 100; ++i) Await(server.AddPlayer().services.lobbies.CreateLobbyAsync({"Crowd", 2}));
    Await(anna.lobby.CreateOwnLobbyAsync());
    Request(ben.Id());
    AcceptAndConnect(anna, ben);
}

TEST_F(PushChallengeTest, TheAllowanceIsThreeAUtcDayAndLiveChallengesAreFree) {
    for (int sent = 0; sent < 3; ++sent) EXPECT_TRUE(RequestAgain().Success);
    const ChallengeRequestResult fourth = RequestAgain();
    EXPECT_TRUE(!fourth.Success && fourth.PushChallengeLimitReached);
    // Reading through a new Preferences object shows that the count reached the phone's files and
    // is not just held in memory.
    EXPECT_EQ(Preferences(anna.run.phone.files, log).GetInt("challenge_push_count_" + anna.Id() + "_count"), 3);

    OnlinePlayer& carl = Arrive("Carl");
    EXPECT_TRUE(Request(carl.Id()).UsedLiveLobbyChallenge);
    EXPECT_EQ(Used(), 3);

    // Twelve hours are enough to pass midnight UTC here, and the count starts anew: it follows the
    // calendar day, not the last 24 hours.
    clock.Advance(12 * 3600);
    EXPECT_FALSE(anna.challenge.IsChallengePushLimitReachedForLocalPlayer());
    EXPECT_EQ(Used(), 0);
    anna.run.remoteConfig.challengePush.MaxChallengePushNotificationsPerUtcDay = 0;
    EXPECT_TRUE(RequestAgain().PushChallengeLimitReached);
}

TEST_F(PushChallengeTest, APushThatTheServerDoesNotTakeIsAFailureThatCostsNothing) {
    anna.client.Fail("cloudSave.save");
    EXPECT_TRUE(Request(ben.Id()).Success);
    const ChallangeStatus before = anna.challenge.myChallangeStatus;

    const ChallengeRequestResult result = Request("nobody");
    EXPECT_FALSE(result.Success || result.PushChallengeLimitReached);
    EXPECT_EQ(anna.challenge.myChallangeStatus, before);
    EXPECT_EQ(Used(), 1);
    EXPECT_TRUE(log.Has("[ChallengePush] Cloud Code CreateChallengeRequest failed: "));
}

TEST_F(PushChallengeTest, AChallengeFromAFullLobbyIsDismissedOnce) {
    // Carl takes the free seat in Anna's lobby. Ben's client then turns the challenge down by
    // itself, and opening it again must not add a second box.
    Arrive("Carl");
    const std::string id = Request(ben.Id()).ChallengeId;
    EXPECT_EQ(ServerStatus(ben, id), "dismissed");
    EXPECT_EQ(ben.challenge.myChallangeStatus, ChallangeStatus::Empty());
    Await(ben.challenge.HandleChallengePushNotificationOpenedAsync({id}));
    EXPECT_EQ(ben.seen.boxes, kLobbyGone);
    EXPECT_TRUE(log.Has("[ChallengePush] Duplicate challenge ignored. challengeId=" + id));
}

TEST_F(PushChallengeTest, AcceptingTooLateKeepsTheOwnLobbyAndAFailedMoveForgetsIt) {
    Request(ben.Id());
    const std::string own = ben.lobby.CurrentLobbyId();
    // Anna's move ends the lobby that Ben's prompt points to. This has to be noticed before he
    // leaves his own.
    Await(anna.lobby.CreateOwnLobbyAsync());
    Await(ben.challenge.AcceptChallenge());
    EXPECT_EQ(std::exchange(ben.seen.boxes, {}), kLobbyGone);
    EXPECT_EQ(ben.lobby.CurrentLobbyId(), own);

    RequestAgain();
    // Now the lobby exists but joining it fails, when Ben has already left his own, so he ends up
    // in none and must count as available again.
    ben.client.Fail("lobby.join");
    Await(ben.challenge.AcceptChallenge());
    EXPECT_EQ(ben.seen.boxes, kLobbyGone);
    EXPECT_FALSE(ben.lobby.CurrentLobby());
    EXPECT_EQ(ben.LocalStatus(), "available");
}

TEST_F(PushChallengeTest, OtherObstaclesAreExplainedAndOnlyLastingOnesCountAsHandled) {
    // Returns the newest box without its prefix, marked if the id was stored as handled. Each case
    // must show a box, since back() needs a list that is not empty.
    const auto open = [&](OnlinePlayer& player, const std::string& id) {
        Await(player.challenge.HandleChallengePushNotificationOpenedAsync({id, anna.Id()}));
        const bool handled = HandledChallenges(player.preferences).IsChallengePushHandled(id);
        return player.seen.boxes.back().substr(std::string("Challenge unavailable: ").size()) +
               (handled ? " [handled]" : "");
    };
    EXPECT_EQ(open(ben, "unknown"), "This challenge is no longer available.");
    ben.inGame = true;
    EXPECT_EQ(
        open(ben, "busy"),
        "You are already in a network game. Finish the current game before accepting another challenge. [handled]");
    ben.inGame = false;

    // Launch without Settle, and offline at once, leaves the sign-in unfinished. The id is not
    // marked, so the same challenge can be opened again later.
    OnlinePlayer& offline = Launch("Carl");
    offline.client.link.conditions().offline = true;
    EXPECT_EQ(open(offline, "early"), "Sign in is still starting. Please open the challenge again in a moment.");

    // Anna's missing lobby alone still leads to a prompt, as an earlier test shows. Here Ben is in
    // none either, and the challenge is refused with a text of its own.
    Await(anna.lobby.LeaveCurrentLobbyAsync(true));
    Await(ben.lobby.LeaveCurrentLobbyAsync(true));
    Request(ben.Id());
    EXPECT_EQ(ben.seen.boxes.back(),
              "Challenge unavailable: This challenge cannot be accepted because the challenger lobby is missing.");
}

TEST(HandledChallengesTest, KeepsTheFiftyLatestAndSurvivesIdsThatWouldDamageTheList) {
    TestRuntime test;
    Preferences preferences(test.files, test.log);
    HandledChallenges handled(preferences);
    // Fifty ids fill the list. Marking 0 again moves it to the front and makes 1 the oldest, so 50
    // pushes out 1 together with its flag.
    for (int id = 0; id < 50; ++id) handled.MarkChallengePushHandled(std::to_string(id));
    // The id "ids" would turn its flag's key into the key of the list itself, and "a|b" contains
    // the list's separator, so neither may enter.
    for (const char* id : {"0", "ids", "a|b", "50"}) handled.MarkChallengePushHandled(id);

    Preferences reloaded(test.files, test.log);
    EXPECT_TRUE(reloaded.GetString("handled_challenge_push_ids").starts_with("50|0|49|"));
    EXPECT_EQ(reloaded.GetInt("handled_challenge_push_0"), 1);
    EXPECT_FALSE(reloaded.HasKey("handled_challenge_push_1"));
    EXPECT_EQ(handled.LoadHandledChallengePushIds().size(), 50u);
}

}  // namespace
}  // namespace vantor::test
