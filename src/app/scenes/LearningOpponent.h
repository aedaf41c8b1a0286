#pragma once

namespace vantor {

class App;

// The opponent that plays while the learning switch is on, with its brain. It needs the game controller.
void BuildLearningOpponent(App& app);

}  // namespace vantor
