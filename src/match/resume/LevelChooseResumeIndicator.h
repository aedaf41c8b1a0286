// Marks the buttons of the level chooser whose level has an unfinished game.
#pragma once

#include "engine/scene/Component.h"

namespace vantor {

// Sits on a level button's object.
class LevelChooseButtonStatusLabel final : public Component {
public:
    LevelChooseButtonStatusLabel(SceneObject& object, SceneObject& statusLabel)
        : Component(object), statusLabel_(statusLabel) {}

    void SetStatus(bool hasSave);

private:
    SceneObject& statusLabel_;
};

struct LevelChooseResumeIndicator {
    // Finds the buttons under `root` by their names, "ButtonLevel_Learn" to "ButtonLevel_Extreme".
    static void Refresh(SceneObject& root);
};

}  // namespace vantor
