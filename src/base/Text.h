// Small string functions. Case and white space mean ASCII; nothing here depends on the locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// A view into `text`.
std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view piece);
bool ContainsIgnoreCase(std::string_view text, std::string_view piece);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// "True" or "False", as flags are written in log lines and text files.
const char* BoolText(bool value);

// Takes the first character off a text that is not empty. A byte that is not valid UTF-8 gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::size_t CountCodePoints(std::string_view text);
// The first `count` characters, never cut in the middle of one.
std::string FirstCodePoints(std::string_view text, std::size_t count);

// A text from elsewhere, such as a server's answer, as a log line quotes it: up to `most` bytes, never cut in the
// middle of a character, and then how long it was.
constexpr std::size_t kQuotedTextBytes = 1024;
std::string QuoteForLog(std::string_view text, std::size_t most = kQuotedTextBytes);

}  // namespace vantor
