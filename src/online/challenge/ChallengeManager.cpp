/*
 * Joins the classes that each do one part of a challenge and passes calls on to them. The
 * constructor builds them and hands the lobby a set of callbacks; Start subscribes to the network
 * and to sign-in; OnEnable starts a poll that looks for incoming and accepted challenges until
 * OnDisable stops it. They all work on one record, the public myChallangeStatus, which
 * ChallengeState holds by reference.
 */
#include "online/challenge/ChallengeManager.h"

#include "account/push/PushNotificationRegistrationService.h"
#include "cloud/Services.h"
#include "online/challenge/ChallengeAcceptance.h"
#include "online/challenge/ChallengeBackend.h"
#include "online/challenge/ChallengeConnection.h"
#include "online/challenge/ChallengeExchange.h"
#include "online/challenge/ChallengeState.h"
#include "online/challenge/ChallengerLobby.h"
#include "online/challenge/HandledChallenges.h"
#include "online/challenge/LeaderboardChallenges.h"
#include "online/challenge/OpenedNotifications.h"
#include "online/challenge/PushAllowance.h"
#include "online/lobby/LobbyManager.h"

namespace vantor {

// The order of the members matters: they are built from top to bottom, and later ones take
// references to earlier ones. Moving exchange above acceptance, for example, would hand it a
// reference to an object not yet built. Destruction runs the other way round.
struct ChallengeManager::Jobs {
    Jobs(ChallengeManager& manager, const OnlineContext& online, LobbyManager& lobby, RelayManager& relay)
        : online(online), lobby(lobby), state(manager, online, lobby, relay, manager.myChallangeStatus) {}

    const OnlineContext& online;
    LobbyManager& lobby;
    ChallengeState state;
    HandledChallenges handled{online.preferences};
    PushAllowance allowance{online.preferences, online.loop().clock(), online.pushConfig};
    ChallengeBackend backend{online};
    ChallengerLobby challengerLobby{state};
    ChallengeAcceptance acceptance{state, challengerLobby, handled, backend};
    ChallengeExchange exchange{state, acceptance};
    ChallengeConnection connection{state};
    LeaderboardChallenges leaderboard{state, exchange, allowance, backend};
    OpenedNotifications notifications{state, challengerLobby, handled, backend};
};

ChallengeManager::ChallengeManager(SceneObject& object, const OnlineContext& online, LobbyManager& lobby,
                                   RelayManager& relay)
    : Component(object), jobs_(std::make_unique<Jobs>(*this, online, lobby, relay)) {
    FollowLobby();
    jobs_->leaderboard.onOutgoingForgotten = [this] { RefreshPushChallengeLimitUiState(); };
}

// Defined here because the unique_ptr needs the complete Jobs to delete it, and the header only
// declares that type.
ChallengeManager::~ChallengeManager() = default;

void ChallengeManager::FollowLobby() {
    ChallengeState& state = jobs_->state;
    // This replaces the whole set of callbacks. They capture this object or its state, so they
    // must not be called after it is gone.
    jobs_->lobby.challenges = {
        // No reset runs outside a lobby, and a guard kept from the last one would swallow the same player's next try.
        .OnLobbyEntered = [&state] { state._lastRaisedFromSourceId.reset(); },
        .ClearMyChallangeStatus = std::bind_front(&ChallengeState::ForgetChallengeOfLobby, &state),
        .ResetMyChallangeStatus = [this] { return ResetMyChallangeStatus(); },
        .ResetChallengeStatusIfRelevantPlayerMissingAsync =
            std::bind_front(&ChallengeState::ResetChallengeStatusIfRelevantPlayerMissingAsync, &state),
        .CheckForIncomingChallenges = [this] { CheckForIncomingChallenges(); },
        .CheckForAcceptedChallenges = [this] { CheckForAcceptedChallenges(); },
        .AcceptOwnChallenge =
            [this] {
                // Only the challenger's own challenge qualifies, and only until it is accepted.
                // Otherwise the lobby gets an empty task.
                const bool isWaiting = myChallangeStatus.sourceId == jobs_->online.PlayerId() &&
                                       myChallangeStatus.challangeStatus != challangeStatusValues::accepted;
                return isWaiting ? AcceptChallenge() : Task<>();
            },
        .IsChallengeUnderWay =
            [this, &state] {
                using enum challangeStatusValues;
                const challangeStatusValues status = myChallangeStatus.challangeStatus;
                // A denied challenge does not count, but a running game or a listening network
                // does, even when the record is already empty.
                return status == challanged || status == challanging || status == accepted || status == inProgress ||
                       state.IsNetworkGameAlreadyActive();
            },
    };
}

void ChallengeManager::OnEnable() {
    _incomingChallengePollingCoroutine = checkForIncomingChallangesCoroutine(IncomingChallengePollSeconds);
}

void ChallengeManager::Start() {
    const OnlineContext& online = jobs_->online;
    signedIn_ = online.services.authentication.onSignedIn.Connect([this] { RefreshPushChallengeLimitUiState(); });
    jobs_->connection.SubscribeToNetworkEvents();
    online.push.DeliverPendingChallengeNotificationAsync();
    // The player may have signed in before the handler above was connected, so the first refresh
    // does not wait for that signal.
    RefreshPushChallengeLimitUiState();
}

// The lobby's events are quicker, but this also works without them.
Routine ChallengeManager::checkForIncomingChallangesCoroutine(double waitTimeSeconds) {
    while (true) {
        loop().Guarded([this] {
            CheckForIncomingChallenges();
            CheckForAcceptedChallenges();
        });
        // Not awaited, so a slow service does not hold up the local checks. If a reading takes
        // three seconds, the rounds in between find it in flight and skip theirs.
        jobs_->exchange.RefreshLobbyAndCheckForIncomingChallengesAsync();
        co_await loop().DelayRealtime(waitTimeSeconds);
    }
}

void ChallengeManager::CheckForIncomingChallenges() {
    if (const auto& lobby = jobs_->lobby.CurrentLobby()) jobs_->exchange.CheckForIncomingChallenges(*lobby);
}

void ChallengeManager::CheckForAcceptedChallenges() {
    if (const auto& lobby = jobs_->lobby.CurrentLobby()) jobs_->exchange.CheckForAcceptedChallenges(*lobby);
}

Task<bool> ChallengeManager::SendChallenge(std::string targetPlayerId, std::string targetName,
                                           std::string challengeId) {
    return jobs_->exchange.SendChallenge(std::move(targetPlayerId), std::move(targetName), std::move(challengeId));
}

void ChallengeManager::onChallangeUIAnswerRecieved(Component*, const EventData& data) {
    // The event must carry a bool; any_cast throws on any other type.
    if (std::any_cast<bool>(data)) {
        AcceptChallenge();
        return;
    }
    // A challenge may have come by push or through the lobby, so a refusal is noted in each place.
    // Deny writes only inside a lobby, while the two marks are made in either case.
    jobs_->handled.MarkChallengePushHandled(myChallangeStatus.challengeId);
    jobs_->backend.MarkChallengeConsumedAsync(myChallangeStatus.challengeId, "declined");
    jobs_->exchange.Deny();
}

// Serves both sides: the receiver comes here from the prompt, the challenger through the lobby's
// AcceptOwnChallenge.
Task<> ChallengeManager::AcceptChallenge() {
    return jobs_->acceptance.AcceptChallenge();
}

// The end of this task does not prove that the record is cleared. When the writes fail,
// ChallengeState keeps the record and goes on retrying in the background.
Task<> ChallengeManager::ResetMyChallangeStatus() {
    return jobs_->state.ResetMyChallangeStatus();
}

Task<ChallengeRequestResult> ChallengeManager::RequestChallengeFromLeaderboardAsync(std::string receiverPlayerId,
                                                                                    std::string receiverPlayerName) {
    return jobs_->leaderboard.RequestChallengeFromLeaderboardAsync(std::move(receiverPlayerId),
                                                                   std::move(receiverPlayerName));
}

bool ChallengeManager::HasPendingOutgoingChallengeForPlayer(const std::string& playerId) const {
    return jobs_->leaderboard.HasPendingOutgoingChallengeForPlayer(playerId);
}

// The answer depends on the current player id and so can change at sign-in, which is why Start
// ties the refresh to that signal.
bool ChallengeManager::IsChallengePushLimitReachedForLocalPlayer() const {
    return jobs_->allowance.IsChallengePushLimitReached(jobs_->online.PlayerId());
}

ChallengePushAllowanceInfo ChallengeManager::GetChallengePushAllowanceInfoForLocalPlayer() const {
    return jobs_->allowance.GetChallengePushAllowanceInfo(jobs_->online.PlayerId());
}

void ChallengeManager::OnChallengePushAnswered(const std::string& challengeId, const std::string& status) {
    jobs_->online.log().Info("[ChallengePush] The receiver answered. challengeId={}, status={}", challengeId, status);
    // Any answer ends the wait, whether accepted or declined; the status is only logged.
    jobs_->leaderboard.ForgetOutgoing(challengeId);
}

Task<> ChallengeManager::HandleChallengePushNotificationOpenedAsync(PendingChallengeNotification challenge) {
    return jobs_->notifications.HandleChallengePushNotificationOpenedAsync(std::move(challenge));
}

}  // namespace vantor
