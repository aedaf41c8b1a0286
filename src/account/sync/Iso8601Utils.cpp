/*
 * Compares dates as points in time rather than as texts, and returns the winning text as it was
 * given.
 */
#include "account/sync/Iso8601Utils.h"

#include <fmt/core.h>

#include <stdexcept>

#include "base/Text.h"
#include "base/TimeFormat.h"

namespace vantor::myIso8601Utils {

UtcTime ParseIso8601OrThrow(std::string_view text, std::string_view parameterName) {
    // White space goes first, because quotes behind it would not be at the ends yet.
    text = Trim(text);
    while (text.starts_with('"')) text.remove_prefix(1);
    while (text.ends_with('"')) text.remove_suffix(1);
    if (const auto time = ParseIso8601(text)) return *time;
    throw std::invalid_argument(fmt::format("Invalid ISO 8601 format in {}: '{}'", parameterName, text));
}

std::string GetEarlierIso8601(const std::string& iso1, const std::string& iso2) {
    const UtcTime first = ParseIso8601OrThrow(iso1, "iso1");
    return first <= ParseIso8601OrThrow(iso2, "iso2") ? iso1 : iso2;
}

}  // namespace vantor::myIso8601Utils
