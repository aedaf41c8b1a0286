#include "base/TimeFormat.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"

namespace vantor {
namespace {

namespace chrono = std::chrono;

constexpr std::size_t kFractionDigits = 7;

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    bool AtDigit() const { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; }

    bool Skip(char expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool Digits(int count, int& value) {
        for (value = 0; count > 0; --count) {
            if (!AtDigit()) return false;
            value = value * 10 + (rest_[0] - '0');
            rest_.remove_prefix(1);
        }
        return true;
    }

private:
    std::string_view rest_;
};

std::optional<Ticks> ReadTimeOfDay(Scanner& in) {
    int hour = 0, minute = 0, second = 0;
    if (!in.Digits(2, hour) || !in.Skip(':') || !in.Digits(2, minute)) return std::nullopt;
    if (in.Skip(':') && !in.Digits(2, second)) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

    Ticks time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    if (in.Skip('.')) {
        if (!in.AtDigit()) return std::nullopt;
        int digit = 0;
        for (std::int64_t weight = 1'000'000; in.Digits(1, digit); weight /= 10) time += Ticks(digit * weight);
    }
    return time;
}

std::optional<chrono::minutes> ReadZone(Scanner& in) {
    if (in.AtEnd() || in.Skip('Z')) return chrono::minutes(0);
    const bool west = in.Skip('-');
    int hours = 0, minutes = 0;
    if ((!west && !in.Skip('+')) || !in.Digits(2, hours)) return std::nullopt;
    in.Skip(':');
    if (!in.AtEnd() && !in.Digits(2, minutes)) return std::nullopt;
    return chrono::minutes((west ? -1 : 1) * (hours * 60 + minutes));
}

}  // namespace

std::string FormatTime(UtcTime time, std::string_view pattern) {
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss<Ticks> clock(time - day);
    const std::pair<std::string_view, std::int64_t> fields[] = {
        {"yyyy", static_cast<int>(date.year())},   {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())}, {"HH", clock.hours().count()},
        {"mm", clock.minutes().count()},           {"ss", clock.seconds().count()}};

    std::string text;
    while (!pattern.empty()) {
        std::size_t length = 1;
        const auto* field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        if (field != std::end(fields)) {
            length = field->first.size();
            text += fmt::format("{:0{}}", field->second, length);
        } else if (pattern[0] == 'f') {
            length = std::min({pattern.find_first_not_of('f'), pattern.size(), kFractionDigits});
            text += fmt::format("{:0{}}", clock.subseconds().count(), kFractionDigits).substr(0, length);
        } else {
            text += pattern[0];
        }
        pattern.remove_prefix(length);
    }
    return text;
}

std::string FormatRoundTrip(UtcTime time) {
    return FormatTime(time, "yyyy-MM-ddTHH:mm:ss.fffffffZ");
}

std::optional<UtcTime> ParseIso8601(std::string_view text) {
    Scanner in(Trim(text));
    int year = 0, month = 0, day = 0;
    if (!in.Digits(4, year) || !in.Skip('-') || !in.Digits(2, month) || !in.Skip('-') || !in.Digits(2, day)) {
        return std::nullopt;
    }
    const auto date = chrono::year(year) / month / day;
    const auto timeOfDay = in.Skip('T') || in.Skip(' ') ? ReadTimeOfDay(in) : Ticks(0);
    const auto zone = ReadZone(in);
    if (!date.ok() || !timeOfDay || !zone || !in.AtEnd()) return std::nullopt;
    return UtcTime(chrono::sys_days(date)) + *timeOfDay - *zone;
}

}  // namespace vantor
