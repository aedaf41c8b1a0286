/*
 * Prepares challenge notifications at startup: the channel is looked up or registered first, then
 * the permission is requested if its status calls for that. The startup call returns without the
 * user's answer; a separate task polls for it and writes it to the log. Exceptions end in a
 * warning in whichever step they occur, so they do not reach the caller.
 */
#include "account/push/AndroidNotificationSetup.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "base/Text.h"

namespace vantor {
namespace {

constexpr double kPermissionPollSeconds = 0.25;
// 40 polls of 0.25 seconds make the wait for an answer about 10 seconds at most.
constexpr int kMaxPermissionPolls = 40;

}  // namespace

void AndroidNotificationSetup::ConfigureAndroidNotificationsForStartup() {
    // The flag is set before the work, so an attempt that fails is not repeated by a later call,
    // which only logs the current status.
    if (std::exchange(androidNotificationsConfigured, true)) {
        LogAndroidNotificationPermissionStatus("startup already configured");
        return;
    }
    try {
        // Both steps share one try: if the channel cannot be set up, the permission is not
        // requested either.
        EnsureChannel();
        RequestPermission();
    } catch (const std::exception& error) {
        loop().log().Warning("[AndroidNotifications] Android notification startup configuration failed: {}",
                             error.what());
    }
}

// An existing channel is left alone: its settings are the user's.
void AndroidNotificationSetup::EnsureChannel() {
    if (const auto channel = center_.FindChannel(ChallengeNotificationChannelId)) {
        loop().log().Info("[AndroidNotifications] Channel exists. id={}, importance={}, enabled={}", channel->id,
                          ToString(channel->importance), BoolText(channel->IsEnabled()));
        return;
    }
    // Changed values here reach only devices without this channel, because the lookup above
    // returns early on the others. A new id would be needed to give them a channel with other
    // settings.
    center_.RegisterChannel({.id = ChallengeNotificationChannelId,
                             .name = "Challenge Invitations",
                             .description = "Notifications for player challenge invitations.",
                             .importance = NotificationImportance::High,
                             .showsBadge = true,
                             .vibrates = true,
                             .lockScreenVisibility = LockScreenVisibility::Public});
    loop().log().Info("[AndroidNotifications] Channel created. id={}", ChallengeNotificationChannelId);
}

void AndroidNotificationSetup::RequestPermission() {
    const Log& log = loop().log();
    const PermissionStatus status = center_.Permission();
    log.Info("[AndroidNotifications] Permission status before request: {}", ToString(status));
    // These two statuses end the step without asking; any other goes on to the request.
    if (status == PermissionStatus::Allowed || status == PermissionStatus::NotificationsBlockedForApp) {
        log.Info("[AndroidNotifications] Permission request skipped. status={}", ToString(status));
        return;
    }
    center_.RequestPermission();
    log.Info("[AndroidNotifications] Permission request started. status={}", ToString(center_.RequestStatus()));
    // Not awaited, so startup goes on while the user decides. The status from before the request
    // is passed along for comparison in the log.
    LogAndroidNotificationPermissionResultAsync(status);
}

void AndroidNotificationSetup::LogAndroidNotificationPermissionStatus(std::string_view reason) const {
    // Has its own try, because the repeated startup call reaches it outside the try of its caller.
    try {
        loop().log().Info("[AndroidNotifications] Permission status ({}): {}", reason, ToString(center_.Permission()));
    } catch (const std::exception& error) {
        loop().log().Warning("[AndroidNotifications] Permission status check failed: {}", error.what());
    }
}

Task<> AndroidNotificationSetup::LogAndroidNotificationPermissionResultAsync(PermissionStatus before) {
    try {
        for (int poll = 0; poll < kMaxPermissionPolls; ++poll) {
            // Checked before each wait, so a request that is already settled is logged without
            // delay. After the last poll the status is logged even if it is still pending.
            if (center_.RequestStatus() != PermissionStatus::RequestPending) break;
            co_await loop().DelayRealtime(kPermissionPollSeconds);
        }
        loop().log().Info("[AndroidNotifications] Permission status after request: before={}, request={}, current={}",
                          ToString(before), ToString(center_.RequestStatus()), ToString(center_.Permission()));
    } catch (const std::exception& error) {
        loop().log().Warning("[AndroidNotifications] Permission result logging failed: {}", error.what());
    }
}

}  // namespace vantor
