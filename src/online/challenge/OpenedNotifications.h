// Turns an opened push notification into the ordinary challenge prompt, or tells the player why it cannot.
//
// The server's record counts for more than the payload, and the challenger's lobby data for more than either.
#pragma once

#include <string>

#include "account/push/ChallengeNotification.h"
#include "base/Task.h"

namespace vantor {

class ChallengeBackend;
class ChallengeState;
class ChallengerLobby;
class HandledChallenges;

class OpenedNotifications final : public TaskOwner {
public:
    static constexpr int ChallengePushAuthenticationWaitMilliseconds = 20000;

    OpenedNotifications(ChallengeState& state, ChallengerLobby& challengerLobby, HandledChallenges& handled,
                        ChallengeBackend& backend);

    Task<> HandleChallengePushNotificationOpenedAsync(PendingChallengeNotification notification);

private:
    Task<bool> WaitForAuthenticationReadyAsync(int timeoutMilliseconds);
    Task<> Prompt(PendingChallengeNotification challenge);
    void Explain(const std::string& challengeId, const char* message) const;
    void Dismiss(const std::string& challengeId, const char* message);

    ChallengeState& state_;
    ChallengerLobby& challengerLobby_;
    HandledChallenges& handled_;
    ChallengeBackend& backend_;
};

}  // namespace vantor
