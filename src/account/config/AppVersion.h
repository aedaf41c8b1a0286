// Version numbers: major.minor[.build[.revision]].
#pragma once

#include <string_view>
#include <vector>

namespace vantor {

// Two of them compare as versions do: from the left, and a missing number ranks below any other, so 1.2 < 1.2.0.
using AppVersion = std::vector<int>;

// Throws std::invalid_argument.
AppVersion ParseAppVersion(std::string_view text);

}  // namespace vantor
