/*
 * Checks player names and locale codes byte by byte, and words the name rule from the same length
 * constants that the check uses.
 */
#include "wire/PlayerName.h"

#include <algorithm>

#include <fmt/core.h>

namespace vantor::wire {
namespace {

bool IsLetterOrDigit(char c) {
    // Plain ASCII ranges, independent of the C locale; each byte of a UTF-8 umlaut fails.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsLocaleCharacter(char c) {
    return IsLetterOrDigit(c) || c == '-';
}

bool IsPlayerNameCharacter(char c) {
    return IsLetterOrDigit(c) || c == '_' || c == '-';
}

// Byte counts are character counts here, since every character the rule allows is ASCII.
bool IsValidPlayerName(std::string_view name) {
    return name.size() >= kShortestPlayerName && name.size() <= kLongestPlayerName &&
           std::ranges::all_of(name, IsPlayerNameCharacter);
}

bool IsValidServicePlayerName(std::string_view encodedName) {
    // The longest name and the separator take 24 + 5 = 29 characters, which leaves 11 for the
    // locale.
    if (encodedName.size() > kLongestServicePlayerName) return false;
    const std::size_t separator = encodedName.find(kLocaleNameSeparator);
    if (separator == std::string_view::npos) return IsValidPlayerName(encodedName);
    // The split is at the first separator; a second one falls into the locale and fails there on
    // its '|'.
    const std::string_view locale = encodedName.substr(separator + kLocaleNameSeparator.size());
    return IsValidPlayerName(encodedName.substr(0, separator)) && !locale.empty() &&
           std::ranges::all_of(locale, IsLocaleCharacter);
}

std::string PlayerNameRule() {
    return fmt::format("{} to {} characters: letters A to Z, digits, _ and -", kShortestPlayerName, kLongestPlayerName);
}

}  // namespace vantor::wire
