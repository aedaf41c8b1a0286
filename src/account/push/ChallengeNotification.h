// A challenge that arrived as a push notification, and the port through which online play takes it.
#pragma once

#include <string>

#include "base/Task.h"

namespace vantor {

// As the payload had it. Only `ChallengeId` is sure not to be empty, and nothing has been checked with the server.
struct PendingChallengeNotification {
    std::string ChallengeId;
    std::string SenderPlayerId;
    std::string SenderName;
    std::string SenderElo;
    std::string SenderLevel;
    std::string SenderLobbyId;

    bool operator==(const PendingChallengeNotification&) const = default;
};

// The challenge manager. The app finds it in the scene as a component that implements this.
class ChallengeNotificationReceiver {
public:
    virtual ~ChallengeNotificationReceiver() = default;

    // Called on the main thread. A failure is logged, and the notification is not offered again.
    virtual Task<> HandleChallengePushNotificationOpenedAsync(PendingChallengeNotification challenge) = 0;
    // The receiver of the player's own challenge has declined or dismissed it, as `status` says.
    virtual void OnChallengePushAnswered(const std::string& challengeId, const std::string& status) = 0;
};

}  // namespace vantor
