// The operations that carry free-form JSON: cloud save, remote config, analytics and cloud functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "wire/messages/AccessClass.h"

namespace vantor::wire {

// The answer is an object of keys and values.
struct LoadItems {
    static constexpr auto kName = "cloudSave.load";
    using Reply = Json;
    AccessClass access = AccessClass::Default;
};
VANTOR_RECORD(LoadItems, access)

// A name under which the server counts a player's conditional writes, in the Protected class. Absent reads as 0.
inline constexpr const char* kCloudSaveRevisionKey = "cloudSaveRevision";

// Where the server notes, in the Protected class, which conditional writes have arrived:
// {writerId: {writeId: the revision that the write produced}}, for a writer's latest writes and the latest writers.
inline constexpr const char* kCloudSaveWritersKey = "cloudSaveWriters";
inline constexpr std::size_t kMaxWriteIdBytes = 64;
inline constexpr std::size_t kWritesKeptPerWriter = 8;
inline constexpr std::size_t kWritersKept = 32;

// With `ifRevision`, the write is refused as a Conflict unless the player's revision still holds that value, and it
// then counts one up. Two devices that both read revision 4 cannot both write over it: the second must read again.
// Without it the write is unconditional and leaves the revision alone, as older clients expect.
//
// A conditional write may also name its device (`writerId`, kept for as long as the device is) and itself
// (`writeId`, new for each upload). The server then notes the revision it produced under both, so that a device
// whose answer was lost can tell at its next read whether the write arrived, even after others have written since.
struct SaveItems {
    static constexpr auto kName = "cloudSave.save";
    using Reply = void;
    AccessClass access = AccessClass::Default;
    Json items;
    std::optional<std::int64_t> ifRevision;
    std::optional<std::string> writerId;
    std::optional<std::string> writeId;
};
VANTOR_RECORD(SaveItems, access, items, ifRevision, writerId, writeId)

// Removes keys of one class, all or none; keys that are not there are passed over. Like a write without `ifRevision`
// it leaves the revision alone. Protected is refused.
struct DeleteItems {
    static constexpr auto kName = "cloudSave.delete";
    using Reply = void;
    AccessClass access = AccessClass::Default;
    std::vector<std::string> keys;
};
VANTOR_RECORD(DeleteItems, access, keys)

// The answer is an object of keys and values.
struct FetchRemoteConfig {
    static constexpr auto kName = "remoteConfig.fetch";
    using Reply = Json;
};
VANTOR_RECORD(FetchRemoteConfig)

struct RecordEvent {
    static constexpr auto kName = "analytics.record";
    using Reply = void;
    std::string name;
    Json parameters = Json::object();
};
VANTOR_RECORD(RecordEvent, name, parameters)

// A script has no module.
struct CallFunction {
    static constexpr auto kName = "functions.call";
    using Reply = Json;
    std::string module;
    std::string function;
    Json arguments = Json::object();
};
VANTOR_RECORD(CallFunction, module, function, arguments)

}  // namespace vantor::wire
