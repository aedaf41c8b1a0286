// Times as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Clock.h"

namespace vantor {

// Replaces yyyy, MM, dd, HH, mm, ss and a run of one to seven f (fractions of a second); the rest stands as it is.
std::string FormatTime(UtcTime time, std::string_view pattern);

// 2025-01-31T12:00:00.0000000Z
std::string FormatRoundTrip(UtcTime time);

// Reads an ISO 8601 date with an optional time, fraction and zone. A time without a zone is UTC.
std::optional<UtcTime> ParseIso8601(std::string_view text);

}  // namespace vantor
