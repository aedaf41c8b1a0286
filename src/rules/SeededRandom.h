// Knuth's subtractive generator. Only the seed of an online round travels between the peers, so this sequence is
// part of the network protocol and must never change.
#pragma once

#include <array>
#include <cstdint>

namespace vantor {

class SeededRandom {
public:
    // A negative seed counts as its magnitude.
    explicit SeededRandom(std::int32_t seed);

    std::int32_t NextRaw();  // 0 to 2147483646
    int Next(int n);         // 0 to n - 1

private:
    static constexpr int kStateSize = 55;

    std::array<std::int32_t, kStateSize + 1> state_{};  // entry 0 is unused, as in Knuth's text
    int next_ = 0;
    int lagged_ = 21;
};

}  // namespace vantor
