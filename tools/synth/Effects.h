// The sound effects. Good news rises in D major and bad news falls in D minor, so effects that the
// game plays together (the end of a game and of its match, say) make one chord.
#pragma once

#include <string>
#include <vector>

#include "Wave.h"

namespace vantor::synth {

struct Effect {
    std::string name;
    Wave wave;
};

std::vector<Effect> RenderEffects();

}  // namespace vantor::synth
