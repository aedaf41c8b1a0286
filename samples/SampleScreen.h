// What the four sample scenes share: a camera, and a screen with room for a view beside a panel of controls.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "qlearning/OpenQLearningBrain.h"
#include "widgets/Widgets.h"

namespace vantor::QLearningExample {

struct SampleScreen {
    std::string title;
    std::string about;
    widgets::Pieces view;  // empty to let the 3D scene show
    widgets::Pieces figures;
    widgets::Pieces buttons;

    // Gives the camera's object.
    SceneObject& Build(Scene& scene) const;
};

// A label that keeps showing what `text` gives.
widgets::Piece LiveLabel(std::string name, std::function<std::string()> text);
// The size of a brain's table and replay buffer, and its exploration rate.
widgets::Piece BrainFigures(const QLearning::OpenQLearningBrain& brain);

}  // namespace vantor::QLearningExample
