// Makes this device reachable for challenges: registers it with the push service, stores its token in the cloud save
// for the server to find, and passes what then arrives on to the challenge manager.
#pragma once

#include <string>

#include "account/push/AndroidNotificationSetup.h"
#include "account/push/ChallengeInbox.h"

namespace vantor {

namespace cloud {
class Services;
}

class PushNotificationRegistrationService final : public TaskOwner {
public:
    PushNotificationRegistrationService(cloud::Services& services, const Device& device, NotificationCenter& center,
                                        ChallengeInbox::FindReceiver findChallengeManager);

    // Logs its failures and never fails. A call made while another runs does nothing.
    Task<> RegisterDeviceForPushNotificationsAsync();

    // The challenge manager calls this when it starts, for a notification that came before it existed.
    Task<> DeliverPendingChallengeNotificationAsync() { return inbox_.DeliverPendingChallengeNotificationAsync(); }

    // Writes the token and its metadata into the player's cloud save; without a player id, nothing.
    Task<> StoreTokenInCloudSaveAsync(std::string token);

private:
    Task<> Register();
    void SubscribeNotificationOpenHandler();

    cloud::Services& services_;
    const Device& device_;
    AndroidNotificationSetup android_;
    ChallengeInbox inbox_;
    Connection subscription_;
    bool registrationInFlight = false;
};

}  // namespace vantor
