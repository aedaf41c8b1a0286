// How a tween's progress is bent over time.
#pragma once

namespace vantor {

enum class Ease { Linear, OutSine, InOutSine, OutQuad, OutCubic, OutBack, Default = OutQuad };

// Maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

}  // namespace vantor
