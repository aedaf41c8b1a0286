// The signed-in player's keys and values on the server.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonFwd.h"
#include "base/Task.h"
#include "wire/messages/AccessClass.h"

namespace vantor::cloud {

class ServiceConnection;
using wire::AccessClass;

class CloudSaveClient {
public:
    explicit CloudSaveClient(ServiceConnection& connection) : connection_(connection) {}

    // A JSON object of every key of the class.
    Task<Json> LoadAllAsync(AccessClass access = AccessClass::Default);
    // Writes every member of a JSON object, or none; other keys stay. Protected is refused. With `ifRevision` the write
    // fails with ErrorCode::Conflict unless the player's revision still holds it, and then counts it one up; the
    // server notes the revision it produced under the two ids when they are given (see wire::SaveItems).
    Task<> SaveAsync(const Json& items, AccessClass access = AccessClass::Default,
                     std::optional<std::int64_t> ifRevision = std::nullopt, std::string writerId = {},
                     std::string writeId = {});

    // Removes the keys of a class, or none; keys that are not there are passed over. Protected is refused.
    Task<> DeleteAsync(std::vector<std::string> keys, AccessClass access = AccessClass::Default);

private:
    ServiceConnection& connection_;
};

}  // namespace vantor::cloud
