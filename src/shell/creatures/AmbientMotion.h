// The clock of everything that moves only for atmosphere. It runs down a few seconds after the last input or game
// event, so that an untouched game draws nothing and its loop can sleep.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace vantor {

class AmbientMotion final : public Component {
public:
    explicit AmbientMotion(SceneObject& object);

    void Stir();
    // Seconds of motion so far.
    float Time() const { return static_cast<float>(time_); }

private:
    void Update() override;

    double time_ = 0;
    double stirredAt_ = 0;
    Connection activity_;
};

}  // namespace vantor
