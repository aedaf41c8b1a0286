// Writes the build line into a label. The build puts its number into the asset "Build".
#pragma once

#include "engine/scene/Component.h"

namespace vantor {

namespace ui {
class Label;
}

struct BuildScriptableObject {
    std::string BuildNumber = "1";
};

class BuildDisplayer final : public Component {
public:
    BuildDisplayer(SceneObject& object, ui::Label& Text) : Component(object), Text(Text) {}

    // Without a build record the label shows the version alone.
    void Show(const std::optional<BuildScriptableObject>& build);

private:
    void Awake() override;

    ui::Label& Text;
};

}  // namespace vantor
