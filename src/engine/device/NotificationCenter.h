// The system's notification channels and its permission to post notifications, in the shape that Android has them.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace vantor {

enum class NotificationImportance { None, Low, Default, High };
enum class LockScreenVisibility { Secret, Private, Public };
enum class PermissionStatus {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    NotificationsBlockedForApp
};

const char* ToString(NotificationImportance importance);
const char* ToString(PermissionStatus status);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool showsBadge = false;
    bool vibrates = false;
    bool showsLights = false;
    bool bypassesDoNotDisturb = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;

    bool IsEnabled() const { return importance != NotificationImportance::None; }
};

class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual std::optional<NotificationChannel> FindChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    virtual PermissionStatus Permission() const = 0;
    // Asks the user and returns at once. `RequestStatus` is RequestPending until they answer.
    virtual void RequestPermission() = 0;
    virtual PermissionStatus RequestStatus() const = 0;
};

// A desktop asks nobody: it keeps the channels and allows everything.
class DesktopNotificationCenter : public NotificationCenter {
public:
    std::optional<NotificationChannel> FindChannel(const std::string& id) const override;
    void RegisterChannel(const NotificationChannel& channel) override { channels_[channel.id] = channel; }

    PermissionStatus Permission() const override { return PermissionStatus::Allowed; }
    void RequestPermission() override {}
    PermissionStatus RequestStatus() const override { return Permission(); }

private:
    std::map<std::string, NotificationChannel> channels_;
};

}  // namespace vantor
