/*
 * Converts between UTC time points and Unix counts, and reads the system's clocks: elapsed time
 * from the steady clock, dates from the system clock.
 */
#include "base/Clock.h"

#include <algorithm>
#include <ctime>

namespace vantor {

namespace chrono = std::chrono;

std::int64_t ToUnixSeconds(UtcTime time) {
    // Flooring, unlike truncation, keeps times before 1970 in order: half a second before the
    // epoch gives -1, not 0.
    return chrono::floor<chrono::seconds>(time.time_since_epoch()).count();
}

std::int64_t ToUnixMilliseconds(UtcTime time) {
    return chrono::floor<chrono::milliseconds>(time.time_since_epoch()).count();
}

UtcTime FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kYear1 = -62'135'596'800;
    constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
    // The clamp comes before the conversion to 100 ns ticks, which would overflow 64 bits for
    // extreme inputs.
    return UtcTime(chrono::seconds(std::clamp(seconds, kYear1, kEndOfYear9999)));
}

double SystemClock::Now() const {
    return chrono::duration<double>(chrono::steady_clock::now() - start_).count() * speed_;
}

UtcTime SystemClock::UtcNow() const {
    return chrono::floor<Ticks>(chrono::system_clock::now());
}

chrono::seconds SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return chrono::seconds(local.tm_gmtoff);
}

UtcTime VirtualClock::UtcNow() const {
    return start_ + chrono::round<Ticks>(chrono::duration<double>(now_));
}

}  // namespace vantor
