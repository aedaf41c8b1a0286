// The form of a player's name at the sign-in service, which carries their locale too: "Anna|loc=de-AT#1234".
//
// The game writes the clean name and the locale; the service adds '#' and digits, the discriminator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "wire/PlayerName.h"

namespace vantor {

inline constexpr std::string_view LocaleNameSeparator = wire::kLocaleNameSeparator;
// In characters, without the discriminator.
inline constexpr std::size_t ServicePlayerNameMaxLength = wire::kLongestServicePlayerName;

std::string StripServicePlayerNameDiscriminator(std::string_view name);
// The clean name.
std::string DecodeServicePlayerName(std::string_view encodedName);
// Empty when the name carries none.
std::string ExtractLocaleFromServicePlayerName(std::string_view encodedName);
// A blank locale gives the clean name alone.
std::string EncodeServicePlayerName(std::string_view cleanName, std::string_view locale);

// How many characters of the clean name are kept beside a locale of this many characters when the two together are too
// long: max(1, 40 - 5 - localeLength).
std::size_t AllowedCleanNameLength(std::size_t localeLength);

// The device's locale with hyphens, or the name of its language when the locale says nothing.
std::string GetCurrentLocaleCode(std::string_view deviceLocale);

}  // namespace vantor
