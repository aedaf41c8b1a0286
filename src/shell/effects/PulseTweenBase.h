// An endless pulse that runs while its component is enabled and leaves everything as it found it.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vantor {

class PulseTweenBase : public Component {
public:
    using Component::Component;

    // Takes the present values as the rest values.
    void StartPulse() {
        CacheBaseValues();
        StopPulse();
        RegisterTweens(activeTweens);
    }

    void StopPulse() {
        for (const Tween& tween : std::exchange(activeTweens, {})) tween.Stop();
        RestoreBaseValues();
    }

protected:
    virtual void CacheBaseValues() = 0;
    virtual void RegisterTweens(std::vector<Tween>& tweens) = 0;
    virtual void RestoreBaseValues() = 0;
    static void AddTween(std::vector<Tween>& tweens, Tween tween) { tweens.push_back(std::move(tween)); }

private:
    void OnEnable() override { StartPulse(); }
    void OnDisable() override { StopPulse(); }

    std::vector<Tween> activeTweens;
};

}  // namespace vantor
