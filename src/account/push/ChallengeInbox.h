// Reads challenges out of push notifications and hands them to the challenge manager.
//
// A notification may be what opened the app, so the newest one waits here until the manager has started. Everything
// but `OnRemoteNotificationReceived` runs on the main thread, which is why the slot needs no lock.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "account/push/ChallengeNotification.h"
#include "cloud/PushClient.h"

namespace vantor {

namespace cloud {
class AuthenticationClient;
}
class Device;

class ChallengeInbox final : public TaskOwner {
public:
    // Gives null while there is no challenge manager.
    using FindReceiver = std::function<ChallengeNotificationReceiver*()>;

    ChallengeInbox(const cloud::AuthenticationClient& authentication, const Device& device, FindReceiver findReceiver);

    // May be called on any thread.
    void OnRemoteNotificationReceived(const cloud::PushPayload& payload);

    Task<> DeliverPendingChallengeNotificationAsync();

private:
    void PostToMainThread(std::function<void()> action);
    void HandleRemoteNotificationReceivedOnMainThread(const cloud::PushPayload& payload);
    std::optional<PendingChallengeNotification> ReadChallenge(const cloud::PushPayload& payload) const;
    void CachePendingChallengeNotification(PendingChallengeNotification challenge);
    Task<> DeliverChallengeNotificationAsync(ChallengeNotificationReceiver& receiver,
                                             PendingChallengeNotification challenge);
    void Trace(std::string_view what, const PendingChallengeNotification& challenge) const;

    const cloud::AuthenticationClient& authentication_;
    const Device& device_;
    FindReceiver findReceiver_;
    // Taken at construction, because Lifetime() itself belongs to the main thread.
    const std::weak_ptr<void> alive_ = Lifetime();
    std::optional<PendingChallengeNotification> pendingChallengeNotification;
};

}  // namespace vantor
