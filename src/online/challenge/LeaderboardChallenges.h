// Challenges a player from the leaderboard: live if they are in this lobby, and otherwise by a push notification,
// which costs one unit of the daily allowance.
#pragma once

#include <functional>
#include <string>

#include "base/Task.h"
#include "online/ChallangeStatus.h"

namespace vantor {

class ChallengeBackend;
class ChallengeExchange;
class ChallengeState;
class PushAllowance;

class LeaderboardChallenges final : public TaskOwner {
public:
    LeaderboardChallenges(ChallengeState& state, ChallengeExchange& exchange, PushAllowance& allowance,
                          ChallengeBackend& backend);

    // A push that the server does not take costs nothing and changes nothing.
    Task<ChallengeRequestResult> RequestChallengeFromLeaderboardAsync(std::string receiverPlayerId,
                                                                      std::string receiverPlayerName);
    bool HasPendingOutgoingChallengeForPlayer(const std::string& playerId) const;
    // The push challenge will not be played: its receiver has said so, or it has expired. Nothing, if it is not the
    // one pending.
    void ForgetOutgoing(const std::string& challengeId);

    // The leaderboard's buttons have to be looked at again.
    std::function<void()> onOutgoingForgotten = [] {};

private:
    Task<> ForgetAtExpiry(std::string challengeId, std::string expiresUtc);
    bool MayChallenge(const std::string& receiverPlayerId) const;
    Task<ChallengeRequestResult> Push(std::string receiverPlayerId, std::string receiverPlayerName,
                                      std::string challengeId);

    ChallengeState& state_;
    ChallengeExchange& exchange_;
    PushAllowance& allowance_;
    ChallengeBackend& backend_;
};

}  // namespace vantor
