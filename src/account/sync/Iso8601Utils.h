// Comparing the profile's dates, which are kept as ISO 8601 texts.
#pragma once

#include <string>
#include <string_view>

#include "base/Clock.h"

namespace vantor::myIso8601Utils {

// White space and double quotes around the date are ignored. Throws std::invalid_argument.
UtcTime ParseIso8601OrThrow(std::string_view text, std::string_view parameterName);

// The earlier text, unchanged; the first on a tie. Throws std::invalid_argument.
std::string GetEarlierIso8601(const std::string& iso1, const std::string& iso2);

}  // namespace vantor::myIso8601Utils
