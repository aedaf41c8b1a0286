// Warns, in every frame, while the label on its object is too large for a texture on web builds.
#pragma once

#include "engine/scene/Component.h"

namespace vantor {

namespace ui {
class Label;
}

class FontTextureDiagnostic final : public Component {
public:
    using Component::Component;

    float MaxAllowedWidth = 8192;
    float MaxAllowedHeight = 8192;
    bool Verbose = true;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    ui::Label* textBlock = nullptr;
};

}  // namespace vantor
