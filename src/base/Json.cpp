#include "base/Json.h"

#include <fmt/core.h>

#include <cmath>

#include "base/Numbers.h"

namespace vantor {
namespace {

// Copying and writing a value recurse, so depth is limited before the value exists.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString && c == '\\') ++i;
        if (inString) continue;
        if (c == ']' || c == '}') --depth;
        if ((c == '[' || c == '{') && ++depth > maxDepth) return true;
    }
    return false;
}

}  // namespace

Json ParseJson(std::string_view text, int maxDepth) {
    if (NestsDeeperThan(text, maxDepth)) throw JsonError("JSON is nested too deeply.");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the input, which may hold a secret.
        throw JsonError(fmt::format("Malformed JSON at byte {}.", error.byte));
    } catch (const Json::exception&) {
        throw JsonError("A number in the JSON text is out of range.");
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DumpPrettyJson(const Json& json) {
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

// Going through the float's shortest text gives the double that prints the same way: 0.04, not 0.03999999910593033.
Json FloatToJson(float value) {
    return ParseDouble(FormatFloat(value)).value_or(value);
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    constexpr double kLargestExact = 9007199254740992.0;
    Expect(json.is_number(), "a whole number", json);
    bool fits = !json.is_number_unsigned() || json.get<std::uint64_t>() <= INT64_MAX;
    if (json.is_number_float()) {
        const auto number = json.get<double>();
        fits = std::abs(number) <= kLargestExact && number == std::trunc(number);
    }
    if (!fits || json.get<std::int64_t>() < min || json.get<std::int64_t>() > max) {
        throw JsonError(fmt::format("expected a whole number from {} to {}", min, max));
    }
    return json.get<std::int64_t>();
}

double ReadNumber(const Json& json, double largest) {
    Expect(json.is_number(), "a number", json);
    // The shortest text of the largest float is a little larger than that float.
    constexpr double kSlack = 1e-7;
    const auto number = json.get<double>();
    if (std::abs(number) / largest > 1 + kSlack) throw JsonError("the number is out of range");
    return std::clamp(number, -largest, largest);
}

void Expect(bool isKind, const char* kind, const Json& json) {
    if (!isKind) throw JsonError(fmt::format("expected {}, found {}", kind, json.type_name()));
}

void FailInField(std::string_view name, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", name, error.what()));
}

}  // namespace detail
}  // namespace vantor
