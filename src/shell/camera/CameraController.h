// Drives the camera that shows the table: glides between poses, zooms in five steps, and shakes on a bad move.
#pragma once

#include <optional>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vantor {

class Camera;
class ScreenWatcher;

class CameraController final : public Component {
public:
    // A higher level is a narrower view, whatever the names suggest; the numbers are in saved games.
    enum class ZoomLevel { ZoomedInTotal, ZoomedIn, ZoomedMiddle, ZoomedOut, ZoomedOutTotal };

    // All but the first are poses and render nothing.
    struct Cameras {
        Camera& MainCamera;
        const Camera& startGameCamera;
        const Camera& startGameCamera2;
        const Camera& playGameCamera;
    };

    CameraController(SceneObject& object, Cameras cameras, const ScreenWatcher& screen)
        : Component(object), cameras_(cameras), screen_(screen) {}

    void onStartGameEvent();
    void onStartRoundEvent();
    // A saved game goes on, with its field of view or -1.
    void OnLocalRestoredRoundContinued(float restoredFieldOfView);
    void onBadMove();
    void onScreenEvent();

    void ZoomIn() { StepZoom(1); }
    void ZoomOut() { StepZoom(-1); }
    void SetZoomLevel(int zoomLevelValue, bool animate);
    float GetZoomFov() const;

    // What a saved game records. The field of view is the one the camera has or is moving to, or -1.
    float CurrentFieldOfView() const { return currentFieldOfView_; }
    bool HasCurrentFieldOfView() const { return currentFieldOfView_ > 0; }
    // The level as the zoom buttons or the last glide to a pose left it; 3 after a reset.
    int CurrentZoomLevelValue() const { return currentZoomLevelValue_; }
    void ResetCachedGameState();
    // Until the glide to a pose has ended; zooming is not counted, since the table stays in view.
    double SecondsUntilSettled() const;

    // After ZoomIn or ZoomOut changed the level.
    Signal<> ZoomLevelChanged;

private:
    static constexpr ZoomLevel kDefaultZoom = ZoomLevel::ZoomedOut;
    static constexpr float kNoFieldOfView = -1;

    void MoveTo(const Camera& pose, std::optional<float> fieldOfView = std::nullopt);
    void StepZoom(int step);
    void AnimateZoom();
    // A glide to a pose, a resumed game's among them, takes the level nearest to its view, so that the zoom buttons
    // step from what the player sees.
    void FollowView(float fieldOfView);

    Cameras cameras_;
    const ScreenWatcher& screen_;
    bool preserveZoomOnNextRoundStart = false;
    ZoomLevel zoomLevel = kDefaultZoom;
    Tween fovTween;
    float currentFieldOfView_ = kNoFieldOfView;
    int currentZoomLevelValue_ = static_cast<int>(kDefaultZoom);
    double glideEndsAt_ = 0;  // in game time
};

}  // namespace vantor
