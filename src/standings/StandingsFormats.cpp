/*
 * Turns raw counts, ratings and text into what the statistics and leaderboards display: signed
 * numbers, percentages, rating histories, colours and escaped strings. The functions keep no
 * state. Win rates and the choice of sampled points share one rounding helper, so ties fall the
 * same way in both.
 */
#include "standings/StandingsFormats.h"

#include <algorithm>
#include <cstdint>

#include "base/Numbers.h"
#include "base/Text.h"

namespace vantor::standings {

std::string FormatSigned(int value) {
    return value >= 1 ? "+" + std::to_string(value) : std::to_string(value);
}

int RoundFloat(float value) {
    return RoundToEven(static_cast<double>(value));
}

std::string FormatWinRate(int won, int lost) {
    // Wide, and the rate held to its range, as a damaged file may hold any counts.
    const std::int64_t games = std::int64_t{won} + lost;
    // Guards the division, and also covers counts whose sum is negative.
    if (games <= 0) return "0%";
    const float rate = static_cast<float>(won) / static_cast<float>(games) * 100.0f;
    // Damaged counts can leave the range: 5 won and -2 lost make 3 games and about 167 %, shown as
    // "100%".
    return std::to_string(RoundFloat(std::clamp(rate, 0.0f, 100.0f))) + "%";
}

int MeanRating(int normal, int pvp, int hard, int extreme) {
    // Wide, as a damaged profile may hold any ratings.
    const std::int64_t sum = std::int64_t{normal} + pvp + hard + extreme;
    // Dividing by 4.0 keeps the half for the rounding: a sum of 3114 gives 778.5, which goes to
    // the even 778.
    return RoundToEven(static_cast<double>(sum) / 4.0);
}

std::vector<int> ParseHistory(std::string_view text) {
    std::vector<int> history;
    if (text.empty()) return history;
    history.reserve(100);
    int examined = 0;
    std::size_t start = 0;
    while (examined < kMaxHistoryPieces) {
        const std::size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        if (const auto value = ParseInt(piece)) history.push_back(*value);
        // Skipped pieces count too, so the limit bounds the work and not just the length of the
        // result.
        ++examined;
        if (comma == std::string_view::npos) break;
        // After a trailing comma this equals the text's length, which substr accepts; the last
        // piece is then empty.
        start = comma + 1;
    }
    return history;
}

std::vector<int> EnsureHistoryContainsLatest(const std::vector<int>& history, int latest) {
    if (!history.empty() && history.back() == latest) return history;
    std::vector<int> extended = history;
    extended.push_back(latest);
    return extended;
}

std::vector<int> GetRenderValues(const std::vector<int>& values) {
    const int n = static_cast<int>(values.size());
    if (n <= kMaxRenderedPoints) return values;
    std::vector<int> sampled;
    sampled.reserve(kMaxRenderedPoints);
    for (int i = 0; i < kMaxRenderedPoints; ++i) {
        // Dividing by 119 makes the last step reach exactly 1. For 239 values the indices are 0,
        // 2, 4 and so on up to 238.
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(kMaxRenderedPoints - 1), 0.0f, 1.0f);
        const int index = std::clamp(RoundFloat(t * static_cast<float>(n - 1)), 0, n - 1);
        sampled.push_back(values[index]);
    }
    return sampled;
}

Color GetColorForElo(float elo) {
    constexpr Color kBlue{0, 0, 1, 1};
    constexpr Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};
    constexpr Color kGreen{0, 1, 0, 1};
    constexpr Color kRed{1, 0, 0, 1};
    const auto mix = [](Color from, Color to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return Color{Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), 1};
    };
    if (elo <= 777) return mix(kBlue, kYellow, elo / 777);
    // Neighbouring ranges meet in the same colour: 1942 gives 1165 / 1165 = 1, pure green, where
    // the next range starts.
    if (elo <= 1942) return mix(kYellow, kGreen, (elo - 777) / 1165);
    return mix(kGreen, kRed, (elo - 1942) / 778);
}

std::string EscapeDataString(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up give a table index of 0 to 15 rather than a
        // negative one. A space becomes "%20", and the UTF-8 bytes C3 BC become "%C3%BC".
        const auto byte = static_cast<unsigned char>(c);
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (alphanumeric || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        }
    }
    return escaped;
}

}  // namespace vantor::standings
