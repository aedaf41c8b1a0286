// The four calls of the cloud module "ChallengePushModule".
#pragma once

#include <string>
#include <vector>

#include "base/Task.h"
#include "wire/messages/Push.h"

namespace vantor::cloud {

class ServiceConnection;

class ChallengePushClient {
public:
    explicit ChallengePushClient(ServiceConnection& connection) : connection_(connection) {}

    Task<wire::ChallengePushCreateResponse> CreateChallengeRequest(const wire::CreateChallengeRequest& request);
    // These two answer with `success` false for a challenge that is unknown or addressed to someone else.
    Task<wire::PendingChallengeResponse> GetPendingChallengeRequest(const std::string& challengeId);
    Task<wire::MarkChallengeConsumedResponse> MarkChallengeConsumed(const std::string& challengeId,
                                                                    const std::string& status);
    Task<wire::PushAvailabilityResponse> GetPushAvailabilityForPlayers(const std::vector<std::string>& playerIds);

private:
    ServiceConnection& connection_;
};

}  // namespace vantor::cloud
