/*
 * Fetches the server's values and replaces the whole set, so keys that are gone fall back again.
 */
#include "cloud/RemoteConfigClient.h"

#include "base/Numbers.h"
#include "cloud/Calls.h"
#include "wire/messages/PlayerData.h"

namespace vantor::cloud {

// The table must follow the order of the enum.
const char* ToString(ConfigOrigin origin) {
    constexpr const char* kNames[] = {"Default", "Cached", "Remote"};
    return kNames[static_cast<int>(origin)];
}

RemoteConfigClient::RemoteConfigClient(ServiceConnection& connection)
    : TaskOwner(connection.loop()), connection_(connection) {}

Task<> RemoteConfigClient::FetchConfigsAsync() {
    const Json fetched = co_await Call(connection_, wire::FetchRemoteConfig{});
    values_.clear();
    for (const auto& item : fetched.items()) {
        // Texts, lists, objects and nulls are skipped, so their keys read as absent.
        if (item.value().is_boolean()) values_[item.key()] = item.value().get<bool>();
        // Every number is stored as an int; a value of 1 is thus no bool, and GetBool gives its
        // fallback.
        if (item.value().is_number()) values_[item.key()] = TruncateToInt(item.value().get<double>());
    }
    onFetchCompleted.Emit({ConfigOrigin::Remote});
}

}  // namespace vantor::cloud
