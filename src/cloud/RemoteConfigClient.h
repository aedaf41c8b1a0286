// The operating values that the server's config file sets.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "base/Signal.h"
#include "base/Task.h"

namespace vantor::cloud {

class ServiceConnection;

enum class ConfigOrigin { Default, Cached, Remote };

const char* ToString(ConfigOrigin origin);

struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
};

class RemoteConfigClient final : public TaskOwner {
public:
    explicit RemoteConfigClient(ServiceConnection& connection);

    // Raises onFetchCompleted before it completes. A failed fetch raises nothing and keeps the earlier values.
    Task<> FetchConfigsAsync();

    // The fallback stands in for a key that is absent or of another type.
    bool GetBool(const std::string& key, bool fallback) const { return Get(key, fallback); }
    int GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }

    Signal<const ConfigResponse&> onFetchCompleted;

private:
    template <class T>
    T Get(const std::string& key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    ServiceConnection& connection_;
    std::map<std::string, std::variant<bool, int>> values_;
};

}  // namespace vantor::cloud
