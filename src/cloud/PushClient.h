// Push notifications. They come over the service connection, so one that was sent while the game was closed arrives
// at the next registration: connect to the signal before registering.
#pragma once

#include <map>
#include <string>

#include "base/Signal.h"
#include "base/Task.h"

namespace vantor::cloud {

class ServiceConnection;

using PushPayload = std::map<std::string, std::string>;

class PushClient {
public:
    explicit PushClient(ServiceConnection& connection);
    PushClient(const PushClient&) = delete;
    PushClient& operator=(const PushClient&) = delete;

    // Gives the device token. The registration is renewed after a broken connection.
    Task<std::string> RegisterForPushNotificationsAsync();

    // On the main thread. A notification that was not answered may come again.
    Signal<const PushPayload&> onRemoteNotificationReceived;

private:
    ServiceConnection& connection_;
    Connection notifications_;
    Connection renewal_;
};

}  // namespace vantor::cloud
