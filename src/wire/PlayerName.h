// The one rule for the name that a player chooses, applied by the game's name dialog and by the server.
//
// A name is 7 to 24 ASCII letters, digits, '_' or '-'. The sign-in service keeps it together with the player's locale,
// as "Anna_Berg|loc=de-AT", in at most 40 characters; a name too long beside its locale loses its end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantor::wire {

inline constexpr std::size_t kShortestPlayerName = 7;
inline constexpr std::size_t kLongestPlayerName = 24;
inline constexpr std::string_view kLocaleNameSeparator = "|loc=";
// The name and the locale with their separator, without the digits that the service appends.
inline constexpr std::size_t kLongestServicePlayerName = 40;

bool IsPlayerNameCharacter(char c);
bool IsLocaleCharacter(char c);
bool IsValidPlayerName(std::string_view name);
// As the server receives it: a valid name, then optionally the separator and a locale code of letters, digits and
// '-', in all no longer than kLongestServicePlayerName.
bool IsValidServicePlayerName(std::string_view encodedName);
// The name rule's words for the player.
std::string PlayerNameRule();

}  // namespace vantor::wire
