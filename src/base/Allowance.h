// How much one side may ask of another, or send it: so much a minute, in bursts of up to a minute's worth.
//
// A bucket that holds a minute's worth and fills up again evenly, so that a burst at start-up costs nothing later,
// while one that asks without pause gets its share of a minute and no more.
#pragma once

#include <algorithm>

namespace vantor {

class Allowance {
public:
    // Takes `amount` (a request, or the size of a message) unless that goes beyond what is left. A limit of 0 is none.
    bool Take(double now, double perMinute, double amount = 1) {
        if (perMinute == 0) return true;
        Refill(now, perMinute);
        if (used_ + amount > perMinute) return false;
        used_ += amount;
        return true;
    }

    // Whether Take would take `amount` now.
    bool Has(double now, double perMinute, double amount = 1) const {
        return perMinute == 0 || UsedAt(now, perMinute) + amount <= perMinute;
    }

    // Whether it has filled up again, and so need not be kept.
    bool IsFull(double now, double perMinute) const { return UsedAt(now, perMinute) == 0; }

private:
    double UsedAt(double now, double perMinute) const { return std::max(0.0, used_ - (now - since_) * perMinute / 60); }
    void Refill(double now, double perMinute) {
        used_ = UsedAt(now, perMinute);
        since_ = now;
    }

    double used_ = 0;
    double since_ = 0;
};

}  // namespace vantor
