// What a player may stake on a game against the computer, from the gold there is: at most 90 % of it, at least 7
// once that allows more. The bet window offers these limits, and a match holds its bet to them when it starts or
// resumes, so a game never settles a stake that the balance did not allow.
#pragma once

#include <cstdint>

namespace vantor {

inline constexpr int kMinBet = 7;
inline constexpr float kMaxBetShare = 0.9F;

struct BetLimits {
    float minimum = 0;
    float maximum = 0;  // below zero while the balance is
};

// In float arithmetic, as the bet window's slider works. A balance of -1 means it is unknown.
BetLimits BetLimitsFor(std::int64_t goldBalance);
// The largest whole stake that the limits allow; 0 for an unknown or empty balance.
int LargestBet(std::int64_t goldBalance);

}  // namespace vantor
