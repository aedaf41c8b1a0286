// Notices when the device is turned or the screen changes, and tells the game through three channels.
#pragma once

#include <string>

#include "engine/device/Device.h"
#include "engine/scene/Component.h"

namespace vantor {

class GameEvent;

class ScreenWatcher final : public Component {
public:
    // Each channel carries the new value.
    struct Channels {
        GameEvent& ScreenOrientationChangeEvent;
        GameEvent& ScreenResolutionChangeEvent;
        GameEvent& InputOrientationChangeEvent;
    };

    ScreenWatcher(SceneObject& object, Channels channels);

    DeviceOrientation lastOrientationbyInput() const { return byInput_; }
    ScreenOrientation lastOrientationbyScreen() const { return byScreen_; }
    Resolution lastScreenResolution() const { return resolution_; }
    // "1080 x 2400 @ 60Hz Portrait FaceUp"
    std::string getCurrentStatus() const;

    void OnOrientationChanged(DeviceOrientation orientation);
    void OnOrientationChangedByScreen(ScreenOrientation orientation);
    void OnResolutionChanged(Resolution resolution);

private:
    void Start() override;
    void Update() override;
    void Remember();

    Channels channels_;
    DeviceOrientation byInput_{};
    ScreenOrientation byScreen_{};
    Resolution resolution_;
};

}  // namespace vantor
