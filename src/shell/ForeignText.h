// Makes text from another player or a server safe to show: it can neither act as markup nor push the rest of a
// message out of its window.
#pragma once

#include <string>
#include <string_view>

namespace vantor {

inline constexpr std::size_t kLongestName = 50;
inline constexpr std::size_t kLongestNumber = 12;
inline constexpr std::size_t kLongestInfoLine = 80;
inline constexpr std::size_t kLongestError = 300;

// One line of at most `maxCharacters`, followed by an ellipsis where it was cut.
std::string OneShortLine(std::string_view text, std::size_t maxCharacters);
// The same, for use inside markup.
std::string ForeignText(std::string_view text, std::size_t maxCharacters);

}  // namespace vantor
