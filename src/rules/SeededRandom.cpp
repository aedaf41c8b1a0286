/*
 * Fills a table of 55 numbers from a seed and draws each value as the difference of two entries,
 * which it stores back.
 */
#include "rules/SeededRandom.h"

#include <cstdlib>
#include <limits>

namespace vantor {
namespace {

constexpr std::int32_t kModulus = 2147483647;
constexpr std::int32_t kSeedConstant = 161803398;

// Seeds above the seed constant put negative numbers into the state, whose differences wrap around in 32 bits.
std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    // Unsigned arithmetic makes the wrap defined; subtracting the signed values could overflow.
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The smallest int32 has no positive counterpart, so std::abs must not see it.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kModulus : std::abs(seed);
    std::int32_t previous = kSeedConstant - magnitude;
    std::int32_t current = 1;
    state_[kStateSize] = previous;
    for (int i = 1; i < kStateSize; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each entry from 1 to 54 once: 21,
        // 42, 8 and so on.
        std::int32_t& entry = state_[21 * i % kStateSize];
        entry = current;
        current = Subtract(previous, current);
        previous = entry;
    }
    for (int warmUp = 0; warmUp < 4; ++warmUp) {
        for (int i = 1; i <= kStateSize; ++i) state_[i] = Subtract(state_[i], state_[1 + (i + 30) % kStateSize]);
    }
}

std::int32_t SeededRandom::NextRaw() {
    next_ = next_ % kStateSize + 1;
    lagged_ = lagged_ % kStateSize + 1;
    const std::int32_t value = Subtract(state_[next_], state_[lagged_]);
    // Stays below the modulus so that Next, which scales by n, cannot return n.
    return state_[next_] = value == kModulus ? kModulus - 1 : value;
}

int SeededRandom::Next(int n) {
    return static_cast<int>(NextRaw() * (1.0 / kModulus) * n);
}

}  // namespace vantor
