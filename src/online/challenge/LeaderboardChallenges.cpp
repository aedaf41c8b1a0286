/*
 * Sends a challenge over one of two routes and keeps the shared local record in step with it.
 * After the checks in MayChallenge, a receiver in the current lobby is challenged through the
 * exchange; for others, Push spends a unit of the allowance, writes the record and asks the
 * backend, then either gives the unit back or adopts the server's id. An accepted push also starts
 * a wait for its expiry, which ends in the same ForgetOutgoing that can be called sooner from
 * outside.
 */
#include "online/challenge/LeaderboardChallenges.h"

#include <algorithm>
#include <cstdint>
#include "account/config/RemoteConfig.h"

#include "base/Text.h"
#include "base/TimeFormat.h"
#include "online/challenge/ChallengeBackend.h"
#include "online/challenge/ChallengeExchange.h"
#include "online/challenge/ChallengeRules.h"
#include "online/challenge/ChallengeState.h"
#include "online/challenge/PushAllowance.h"
#include "online/lobby/LobbyManager.h"

namespace vantor {

LeaderboardChallenges::LeaderboardChallenges(ChallengeState& state, ChallengeExchange& exchange,
                                             PushAllowance& allowance, ChallengeBackend& backend)
    : TaskOwner(state.loop()), state_(state), exchange_(exchange), allowance_(allowance), backend_(backend) {}

// Status and target must both match, so a challenge that was received, or sent to somebody else,
// does not count as pending for this player.
bool LeaderboardChallenges::HasPendingOutgoingChallengeForPlayer(const std::string& playerId) const {
    const ChallangeStatus& mine = state_.myChallangeStatus;
    return !playerId.empty() && mine.challangeStatus == challangeStatusValues::challanging &&
           mine.targetPlayerId == playerId;
}

void LeaderboardChallenges::ForgetOutgoing(const std::string& challengeId) {
    ChallangeStatus& mine = state_.myChallangeStatus;
    // The expiry wait may end long after the record has moved on to another status or another
    // challenge, and must then leave it alone.
    if (challengeId.empty() || mine.challangeStatus != challangeStatusValues::challanging ||
        mine.challengeId != challengeId) {
        return;
    }
    state_.online.log().Info("[ChallengePush] The challenge {} will not be played.", challengeId);
    mine = ChallangeStatus::Empty();
    // Called after the record is emptied, so a listener that asks
    // HasPendingOutgoingChallengeForPlayer gets false.
    onOutgoingForgotten();
}

Task<> LeaderboardChallenges::ForgetAtExpiry(std::string challengeId, std::string expiresUtc) {
    const std::optional<UtcTime> expires = ParseIso8601(expiresUtc);
    // Without a readable time there is no wait, and the challenge stays in the record until
    // something else changes it.
    if (!expires) co_return state_.online.log().Warning("[ChallengePush] The expiry {} is no time.", expiresUtc);
    const std::int64_t seconds = ToUnixSeconds(*expires) - loop().clock().UnixSeconds();
    // An expiry 60 seconds ahead waits 60 seconds. One that passed 10 seconds ago gives -10, which
    // is raised to 0, so the challenge is forgotten without a further wait.
    co_await loop().DelayRealtime(static_cast<double>(std::max<std::int64_t>(seconds, 0)));
    ForgetOutgoing(challengeId);
}

bool LeaderboardChallenges::MayChallenge(const std::string& receiverPlayerId) const {
    const Log& log = state_.online.log();
    if (receiverPlayerId.empty()) {
        log.Warning("[ChallengePush] Cannot request a challenge without a receiver.");
    } else if (state_.online.PlayerId().empty()) {
        log.Warning("[ChallengePush] Cannot request a challenge before authentication.");
    } else if (receiverPlayerId == state_.online.PlayerId()) {
        log.Warning("[ChallengePush] Cannot challenge yourself.");
    } else if (HasPendingOutgoingChallengeForPlayer(receiverPlayerId)) {
        log.Info("[ChallengePush] A challenge is pending already. receiverPlayerId={}, challengeId={}",
                 receiverPlayerId, state_.myChallangeStatus.challengeId);
    } else {
        return true;
    }
    return false;
}

Task<ChallengeRequestResult> LeaderboardChallenges::RequestChallengeFromLeaderboardAsync(
    std::string receiverPlayerId, std::string receiverPlayerName) {
    if (!MayChallenge(receiverPlayerId)) co_return ChallengeRequestResult{};
    // Both routes start with this id. A live challenge keeps it, while an accepted push is renamed
    // to the id that the server returns.
    const std::string id = CreateChallengeId(loop().clock().UtcNow(), state_.online.PlayerId(), receiverPlayerId);
    const std::optional<wire::Lobby>& lobby = state_.lobby.CurrentLobby();
    if (!lobby || !lobby->FindPlayer(receiverPlayerId))
        co_return co_await Push(receiverPlayerId, receiverPlayerName, id);

    const bool sent = co_await exchange_.SendChallenge(receiverPlayerId, receiverPlayerName, id);
    state_.online.log().Info(
        "[ChallengePush] The receiver is already in the current lobby; the push challenge is skipped. "
        "receiverPlayerId={}, challengeId={}, liveLobbyChallengeSent={}",
        receiverPlayerId, id, BoolText(sent));
    co_return ChallengeRequestResult{.Success = sent, .ChallengeId = id, .UsedLiveLobbyChallenge = sent};
}

Task<ChallengeRequestResult> LeaderboardChallenges::Push(std::string receiverPlayerId, std::string receiverPlayerName,
                                                         std::string challengeId) {
    const OnlineContext& online = state_.online;
    // Player and day are both held across the request, so a refund goes to the account and the day
    // that paid, even if the date changes meanwhile.
    const std::string myId = online.PlayerId();
    const std::optional<std::string> day = allowance_.TryConsumeChallengePushAllowance(myId);
    if (!day) {
        online.log().Warning("[ChallengePush] Push challenge limit reached. max={}",
                             online.pushConfig.MaxChallengePushNotificationsPerUtcDay);
        co_return ChallengeRequestResult{.ChallengeId = challengeId, .PushChallengeLimitReached = true};
    }

    // Kept for the rollback, because the record shows the new challenge while the request is still
    // under way.
    const ChallangeStatus before = state_.myChallangeStatus;
    state_.BeginOutgoing(receiverPlayerId, receiverPlayerName, challengeId);
    // A copy of what BeginOutgoing wrote. It is sent to the backend and, after the wait, compared
    // with the record to see whether that has been replaced.
    ChallangeStatus challenge = state_.myChallangeStatus;
    const std::optional<wire::ChallengePushCreateResponse> stored =
        co_await backend_.RequestChallengePushNotificationAsync(challenge);
    // Whatever has replaced it meanwhile is newer.
    const bool current = state_.myChallangeStatus == challenge;
    if (!stored) {
        // The unit goes back in either case, but the earlier record only returns if nothing has
        // replaced this challenge during the wait.
        allowance_.GiveBack(myId, *day);
        if (current) state_.myChallangeStatus = before;
        co_return ChallengeRequestResult{.ChallengeId = challengeId};
    }
    // The server names the challenge, so that nobody else can guess its name; the receiver knows it by that.
    challenge.challengeId = stored->challengeId;
    // ForgetOutgoing compares ids, so the record must carry the server's id, or neither the expiry
    // nor a refusal by the receiver would match it. A newer record is left as it is.
    if (current) state_.myChallangeStatus = challenge;
    // First, so that a save that the old ones have filled takes the new one.
    co_await backend_.RemoveExpiredChallengeRecordsAsync(*stored);
    co_await backend_.SaveChallengeRequestForBackendDiagnosticsAsync(challenge, false);
    // Not awaited, since it lasts as long as the challenge does and the caller needs the result
    // now. It is started even if the record has been replaced, as the id test in ForgetOutgoing
    // then makes it do nothing.
    ForgetAtExpiry(stored->challengeId, stored->expiresUtc);
    online.log().Info(
        "[ChallengePush] Leaderboard challenge prepared. receiverPlayerId={}, challengeId={}, "
        "liveLobbyChallengeSent=False",
        receiverPlayerId, stored->challengeId);
    co_return ChallengeRequestResult{.Success = true, .ChallengeId = stored->challengeId};
}

}  // namespace vantor
