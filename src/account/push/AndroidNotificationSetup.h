// Sets up the notification channel for challenges and asks for the permission to use it. The outcome is only logged.
#pragma once

#include <string_view>

#include "base/Task.h"
#include "engine/device/NotificationCenter.h"

namespace vantor {

class AndroidNotificationSetup final : public TaskOwner {
public:
    static constexpr const char* ChallengeNotificationChannelId = "vantor_challenges";

    AndroidNotificationSetup(Loop& loop, NotificationCenter& center) : TaskOwner(loop), center_(center) {}

    // Does its work once a run, does not wait for the user's answer, and never throws.
    void ConfigureAndroidNotificationsForStartup();

private:
    void EnsureChannel();
    void RequestPermission();
    void LogAndroidNotificationPermissionStatus(std::string_view reason) const;
    Task<> LogAndroidNotificationPermissionResultAsync(PermissionStatus before);

    NotificationCenter& center_;
    bool androidNotificationsConfigured = false;
};

}  // namespace vantor
