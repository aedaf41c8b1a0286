// The operations that carry free-form JSON: cloud save, remote config, analytics and cloud functions.
#pragma once

#include <string>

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

struct SaveItems {
    static constexpr auto kName = "cloudSave.save";
    using Reply = void;
    AccessClass access = AccessClass::Default;
    Json items;
};
VANTOR_RECORD(SaveItems, access, items)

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
