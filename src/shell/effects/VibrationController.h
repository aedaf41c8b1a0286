// Lets the player feel a bad move, on a device that can vibrate.
#pragma once

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"

namespace vantor {

class VibrationController final : public Component {
public:
    using Component::Component;

    void OnBadMove() { scene().device().Vibrate(); }
};

}  // namespace vantor
