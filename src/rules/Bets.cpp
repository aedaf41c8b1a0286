/*
 * Derives both stake limits from a single float product.
 */
#include "rules/Bets.h"

#include <algorithm>

#include "base/Numbers.h"

namespace vantor {

BetLimits BetLimitsFor(std::int64_t goldBalance) {
    const float maximum = kMaxBetShare * static_cast<float>(goldBalance);
    // A balance of 8 allows 7.2, so the minimum is 7; a balance of 7 allows 6.3 and has none.
    return {.minimum = maximum > kMinBet ? static_cast<float>(kMinBet) : 0, .maximum = maximum};
}

int LargestBet(std::int64_t goldBalance) {
    return std::max(0, TruncateToInt(BetLimitsFor(goldBalance).maximum));
}

}  // namespace vantor
