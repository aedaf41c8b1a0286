// The JSON type by name only, for headers. Source files include Json.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vantor {

using Json = nlohmann::ordered_json;

}  // namespace vantor
