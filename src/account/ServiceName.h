// The form of a player's name at the sign-in service, which carries their locale too: "Anna|loc=de-AT#1234".
//
// The game writes the clean name and the locale; the service adds '#' and digits, the discriminator.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantor {

inline constexpr std::string_view LocaleNameSeparator = "|loc=";
// In characters, without the discriminator.
inline constexpr std::size_t ServicePlayerNameMaxLength = 40;

std::string StripServicePlayerNameDiscriminator(std::string_view name);
// The clean name.
std::string DecodeServicePlayerName(std::string_view encodedName);
// Empty when the name carries none.
std::string ExtractLocaleFromServicePlayerName(std::string_view encodedName);
// A blank locale gives the clean name alone.
std::string EncodeServicePlayerName(std::string_view cleanName, std::string_view locale);

// How many characters of a name that is too long are kept beside this locale.
std::size_t AllowedCleanNameLength(std::string_view locale);

// The device's locale with hyphens, or the name of its language when the locale says nothing.
std::string GetCurrentLocaleCode(std::string_view deviceLocale);

}  // namespace vantor
