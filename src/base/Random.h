// The source of chance. A seed replays a run exactly, on any platform. Not for secrets: see Crypto.h.
#pragma once

#include <cstdint>
#include <string>

namespace vantor {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    static Random Unpredictable();

    std::uint64_t Next();
    // In [0, 1].
    float Value();
    // In [min, max); min when the range is empty.
    int Range(int min, int max);
    // In [min, max].
    float Range(float min, float max);
    // A version 4 GUID in lower case, with hyphens.
    std::string Guid();

private:
    std::uint64_t state_;
};

}  // namespace vantor
