#include "base/Random.h"

#include <fmt/core.h>

#include <cstring>

#include "base/Crypto.h"

namespace vantor {

Random Random::Unpredictable() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, SecureRandomBytes(sizeof seed).data(), sizeof seed);
    return Random(seed);
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float Random::Value() {
    constexpr std::uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargest) / static_cast<float>(kLargest);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

std::string Random::Guid() {
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace vantor
