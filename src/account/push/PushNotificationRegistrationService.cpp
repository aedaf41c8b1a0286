/*
 * Registers the device in one pass: it prepares Android notifications, connects the open handler,
 * requests a token from the push service and writes that token to the cloud save. The handler is
 * connected before the request, so the inbox can already take a notification that arrives while
 * the token is awaited. Failures end as log lines, and a flag shared by the calls keeps two passes
 * from overlapping.
 */
#include "account/push/PushNotificationRegistrationService.h"

#include "base/Json.h"
#include "base/TimeFormat.h"
#include "cloud/Services.h"
#include "engine/device/Device.h"

namespace vantor {
namespace {

constexpr const char* CloudSaveTokenKey = "push_token";
constexpr const char* CloudSavePlatformKey = "push_platform";
constexpr const char* CloudSavePlayerIdKey = "push_player_id";
constexpr const char* CloudSaveTokenUpdatedUtcKey = "push_token_updated_utc";
constexpr const char* CloudSaveLastTokenUpdateUtcKey = "push_last_token_update_utc";

}  // namespace

PushNotificationRegistrationService::PushNotificationRegistrationService(
    cloud::Services& services, const Device& device, NotificationCenter& center,
    ChallengeInbox::FindReceiver findChallengeManager)
    : TaskOwner(services.runtime.loop),
      services_(services),
      device_(device),
      android_(loop(), center),
      inbox_(services.authentication, device, std::move(findChallengeManager)) {}

Task<> PushNotificationRegistrationService::RegisterDeviceForPushNotificationsAsync() {
    const Log& log = loop().log();
    if (registrationInFlight) {
        log.Info("[PushNotifications] Registration already in flight.");
        co_return;
    }
    if (!services_.authentication.IsSignedIn()) {
        log.Warning("[PushNotifications] Registration skipped because player is not authenticated.");
        co_return;
    }

    // Set before the first wait, so a call that comes in while this one is suspended sees it. The
    // guard below clears it on every way out, exceptions included; otherwise one failure would
    // block later registrations.
    registrationInFlight = true;
    const auto done = Finally([this] { registrationInFlight = false; });
    try {
        co_await Register();
    } catch (const std::logic_error& error) {
        // This handler has to come first: std::logic_error derives from std::exception, and the
        // general handler would take it otherwise.
        log.Warning("[PushNotifications] Could not subscribe/register. {}", error.what());
    } catch (const std::exception& error) {
        log.Warning("[PushNotifications] Registration failed: {}", error.what());
    }
}

Task<> PushNotificationRegistrationService::Register() {
    android_.ConfigureAndroidNotificationsForStartup();
    SubscribeNotificationOpenHandler();

    const std::string token = co_await services_.push.RegisterForPushNotificationsAsync();
    // Without a token nothing is written, so this run does not replace a record stored earlier.
    if (token.empty()) {
        loop().log().Warning("[PushNotifications] Registration returned an empty token.");
        co_return;
    }
    loop().log().Info("[PushNotifications] A device token was registered.");
    co_await StoreTokenInCloudSaveAsync(token);
}

void PushNotificationRegistrationService::SubscribeNotificationOpenHandler() {
    // A repeated registration keeps the connection it already has.
    if (subscription_.IsConnected()) return;
    subscription_ = services_.push.onRemoteNotificationReceived.Connect(
        [this](const cloud::PushPayload& payload) { inbox_.OnRemoteNotificationReceived(payload); });
    loop().log().Info("[PushNotifications] Notification-open handler subscribed.");
}

Task<> PushNotificationRegistrationService::StoreTokenInCloudSaveAsync(std::string token) {
    // Read after the token has arrived, as the sign-in checked at the start may have ended during
    // that wait.
    const std::string playerId = services_.authentication.PlayerId();
    if (playerId.empty()) {
        loop().log().Warning("[PushNotifications] Cloud Save token store skipped because playerId is empty.");
        co_return;
    }
    const std::string now = FormatRoundTrip(loop().clock().UtcNow());
    const Json record = {{CloudSaveTokenKey, token},
                         {CloudSavePlatformKey, device_.application.platform},
                         {CloudSavePlayerIdKey, playerId},
                         {CloudSaveTokenUpdatedUtcKey, now},
                         {CloudSaveLastTokenUpdateUtcKey, now}};
    // A failed save is caught here, so `Register` still completes normally and the failure is
    // logged once.
    try {
        co_await services_.cloudSave.SaveAsync(record);
        loop().log().Info("[PushNotifications] Stored token metadata in Cloud Save for playerId={}", playerId);
    } catch (const std::exception& error) {
        loop().log().Warning("[PushNotifications] Failed to store token in Cloud Save: {}", error.what());
    }
}

}  // namespace vantor
