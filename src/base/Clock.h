// Where time comes from: the system, or a virtual clock that moves only when it is told to.
#pragma once

#include <chrono>
#include <cstdint>

namespace vantor {

// UTC in steps of 100 ns, the resolution of the round-trip text form.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

std::int64_t ToUnixSeconds(UtcTime time);
std::int64_t ToUnixMilliseconds(UtcTime time);
// Values outside the years 1 to 9999 are clamped to them.
UtcTime FromUnixSeconds(std::int64_t seconds);

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since an arbitrary moment; never runs backwards.
    virtual double Now() const = 0;
    virtual UtcTime UtcNow() const = 0;
    // Local time minus UTC.
    virtual std::chrono::seconds LocalOffset() const = 0;

    std::int64_t UnixSeconds() const { return ToUnixSeconds(UtcNow()); }
    // For formatting only: the local wall-clock reading.
    UtcTime LocalNow() const { return UtcNow() + LocalOffset(); }
};

class SystemClock final : public Clock {
public:
    // `speed` multiplies Now(); the calendar keeps its own pace.
    explicit SystemClock(double speed = 1) : speed_(speed) {}

    double Now() const override;
    UtcTime UtcNow() const override;
    std::chrono::seconds LocalOffset() const override;

private:
    double speed_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
public:
    // 2026-01-01T12:00:00Z
    static constexpr std::int64_t kDefaultStart = 1'767'268'800;

    explicit VirtualClock(UtcTime start = FromUnixSeconds(kDefaultStart)) : start_(start) {}

    void Advance(double seconds) { now_ += seconds; }

    double Now() const override { return now_; }
    UtcTime UtcNow() const override;
    std::chrono::seconds LocalOffset() const override { return {}; }

private:
    UtcTime start_;
    double now_ = 0;
};

}  // namespace vantor
