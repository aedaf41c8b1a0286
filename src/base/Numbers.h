// Rounding, and numbers as text. The decimal sign is always a point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

// To the nearest integer, ties to the even one: 772.5 gives 772, 773.5 gives 774. Saturates; NaN gives 0.
int RoundToEven(double value);
// Toward zero. Saturates; NaN gives 0.
int TruncateToInt(double value);
// The nearest value that an int holds.
int SaturateToInt(std::int64_t value);

// The shortest text that reads back as the same float: "0.04", "450".
std::string FormatFloat(float value);

// The whole text must be the number, apart from white space around it and a leading sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace vantor
