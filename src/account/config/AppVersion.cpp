/*
 * Turns dotted text into two to four non-negative numbers, or throws.
 */
#include "account/config/AppVersion.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "base/Numbers.h"
#include "base/Text.h"

namespace vantor {

AppVersion ParseAppVersion(std::string_view text) {
    AppVersion version;
    // A part that is no number becomes -1, so one check refuses both: "1.x.3" gives {1, -1, 3}.
    for (const std::string& number : Split(text, '.')) version.push_back(ParseInt(number).value_or(-1));
    if (version.size() < 2 || version.size() > 4 || std::ranges::min(version) < 0) {
        throw std::invalid_argument(fmt::format("'{}' is not a version.", text));
    }
    return version;
}

}  // namespace vantor
