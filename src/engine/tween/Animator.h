// Named animation states of one object. A state is a function that poses the object for a progress from 0 to 1.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vantor {

class Animator final : public Component {
public:
    using Component::Component;

    void AddState(std::string name, float duration, std::function<void(float)> pose);
    // Finishes the state that is playing and plays this one once. An unknown name is a warning.
    void Play(const std::string& name);
    // Empty while nothing plays.
    std::string CurrentState() const { return playing_.IsAlive() ? current_ : ""; }

private:
    struct State {
        float duration;
        std::function<void(float)> pose;
    };

    std::map<std::string, State> states_;
    std::string current_;
    Tween playing_;
};

}  // namespace vantor
