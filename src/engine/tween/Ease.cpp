/*
 * Bends linear progress with one closed formula per curve, holding input outside 0 to 1 at the
 * ends.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace vantor {

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.70158F;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::OutBack:
            // Overshoots before settling: at t 0.5 this is 1 + 0.25 * (1.70158 - 1.35079), about
            // 1.088.
            return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    }
    return t;
}

}  // namespace vantor
