// How the statistics and the leaderboards write their figures. Fractions are worked out in 32-bit floats and rounded
// to the nearest integer, ties to the even one, so that 12.5 % reads 12 % on every device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace vantor::standings {

// "+12" for 1 and more, otherwise the number itself: "0", "-7".
std::string FormatSigned(int value);
// "0%" without games; 1 won of 8 gives "12%", 3 of 8 "38%".
std::string FormatWinRate(int won, int lost);
// A fraction computed in floats, rounded with ties to even.
int RoundFloat(float value);

// The mean of the four ratings: 777, 777, 777 and 779 give 778; 778, 778, 778 and 780 give 778.
int MeanRating(int normal, int pvp, int hard, int extreme);

// A profile's comma list of ratings. Only the first 2,000 pieces are read; pieces that are no number are skipped.
inline constexpr int kMaxHistoryPieces = 2000;
std::vector<int> ParseHistory(std::string_view text);
// The history with `latest` at its end, unless it already ends in it.
std::vector<int> EnsureHistoryContainsLatest(const std::vector<int>& history, int latest);

// At most 120 points are drawn. A longer history is sampled evenly, keeping its first and its last value.
inline constexpr int kMaxRenderedPoints = 120;
std::vector<int> GetRenderValues(const std::vector<int>& values);

// Blue at 0, yellow at 777, green at 1942 and red from 2720 on.
Color GetColorForElo(float elo);

// RFC 3986 data escaping: unreserved characters stay, every other byte is percent-encoded.
std::string EscapeDataString(std::string_view text);

}  // namespace vantor::standings
