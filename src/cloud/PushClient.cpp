/*
 * Passes the payload of each push event on to the game's signal and registers the device with the
 * server.
 */
#include "cloud/PushClient.h"

#include "cloud/Calls.h"
#include "wire/messages/Push.h"

namespace vantor::cloud {

PushClient::PushClient(ServiceConnection& connection)
    : connection_(connection),
      notifications_(OnEvent<wire::PushNotification>(connection, [this](const wire::PushNotification& notification) {
          onRemoteNotificationReceived.Emit(notification.payload);
      })) {}

Task<std::string> PushClient::RegisterForPushNotificationsAsync() {
    // Renewal is a notification because nobody waits for the token then.
    renewal_ = connection_.onReconnected.Connect([this] { Notify(connection_, wire::RegisterForPush{}); });
    return Call(connection_, wire::RegisterForPush{});
}

}  // namespace vantor::cloud
