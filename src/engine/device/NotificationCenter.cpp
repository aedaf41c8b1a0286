/*
 * Turns the notification enums into text through tables indexed by the enumerator's value, and
 * looks up stored channels by id.
 */
#include "engine/device/NotificationCenter.h"

namespace vantor {

const char* ToString(NotificationImportance importance) {
    // The names keep the order of the enumerators: Low is 1 and gives "Low".
    constexpr const char* kNames[] = {"None", "Low", "Default", "High"};
    return kNames[static_cast<int>(importance)];
}

const char* ToString(PermissionStatus status) {
    constexpr const char* kNames[] = {"NotRequested",       "Allowed",        "Denied",
                                      "DeniedDontAskAgain", "RequestPending", "NotificationsBlockedForApp"};
    return kNames[static_cast<int>(status)];
}

std::optional<NotificationChannel> DesktopNotificationCenter::FindChannel(const std::string& id) const {
    const auto found = channels_.find(id);
    if (found == channels_.end()) return std::nullopt;
    return found->second;
}

}  // namespace vantor
