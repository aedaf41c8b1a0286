// The server's records of challenges. Every call logs its outcome and never fails.
#pragma once

#include <optional>
#include <string>

#include "base/Task.h"
#include "online/ChallangeStatus.h"
#include "wire/messages/Push.h"

namespace vantor {

struct OnlineContext;

class ChallengeBackend final : public TaskOwner {
public:
    explicit ChallengeBackend(const OnlineContext& online);

    // A copy in the challenger's own cloud save, for whoever has to find out why a push went astray.
    Task<> SaveChallengeRequestForBackendDiagnosticsAsync(ChallangeStatus challenge, bool liveLobbyChallengeSent);
    // Removes the copies of challenges that can no longer be answered, so that the cloud save holds no more of them
    // than there are challenges still open. A challenge lasts on the server as long as the one it has just `taken`;
    // a copy is counted from its "createdUtc", which is written after the server has taken its challenge.
    Task<> RemoveExpiredChallengeRecordsAsync(wire::ChallengePushCreateResponse taken);
    // The server's answer once it has taken the challenge: the id it named it by, its own, and when it expires.
    Task<std::optional<wire::ChallengePushCreateResponse>> RequestChallengePushNotificationAsync(
        ChallangeStatus challenge);
    Task<std::optional<wire::PendingChallengeRecord>> GetPendingChallengeRecordFromCloudCodeAsync(
        std::string challengeId);
    // The status is "opened", "accepted", "declined" or "dismissed".
    Task<> MarkChallengeConsumedAsync(std::string challengeId, std::string status = "opened");

private:
    const OnlineContext& online_;
};

}  // namespace vantor
