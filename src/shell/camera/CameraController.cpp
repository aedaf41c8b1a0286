/*
 * Moves the main camera between fixed poses and changes its field of view. Game events go through
 * MoveTo, which glides to a pose and sets the zoom level nearest to the new view; the zoom buttons
 * go through StepZoom, which changes the level and then animates the view. Both use fovTween, so
 * each stops the running one first. The current view and level are also kept as plain values for
 * saved games.
 */
#include "shell/camera/CameraController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "shell/screen/ScreenWatcher.h"

namespace vantor {
namespace {

// Indexed by ZoomLevel, so the order and the number of entries must match that enum.
constexpr std::array<float, 5> kZoomFieldsOfView{110, 100, 90, 80, 70};
constexpr float kPortraitFieldOfView = 103;
constexpr float kLandscapeFieldOfView = 77;
constexpr TweenSettings kGlide{1};
constexpr TweenSettings kZoom{0.4F};

bool IsZoomLevel(int value) {
    return value >= 0 && value < std::ssize(kZoomFieldsOfView);
}

// A view of 103 is 7 from 110 and 3 from 100, so it gives level 1. On a tie the wider view wins:
// 85 gives level 2, which is 90.
CameraController::ZoomLevel LevelNearest(float fieldOfView) {
    const auto distance = [fieldOfView](float levelView) { return std::abs(levelView - fieldOfView); };
    const auto nearest = std::ranges::min_element(kZoomFieldsOfView, {}, distance);
    return static_cast<CameraController::ZoomLevel>(nearest - kZoomFieldsOfView.begin());
}

// Turns the -1 of an unknown view into no value, which makes MoveTo use the pose's own.
std::optional<float> IfKnown(float fieldOfView) {
    return fieldOfView > 0 ? std::optional(fieldOfView) : std::nullopt;
}

}  // namespace

void CameraController::onStartGameEvent() {
    log().Info("Camera Controller recieved onStartGame");
    MoveTo(runtime().random.Value() > 0.5F ? cameras_.startGameCamera : cameras_.startGameCamera2);
}

void CameraController::onStartRoundEvent() {
    // Reading the flag also clears it, so only the first round start after a restore keeps the
    // view.
    const bool preserve = std::exchange(preserveZoomOnNextRoundStart, false);
    MoveTo(cameras_.playGameCamera, preserve ? IfKnown(currentFieldOfView_) : std::nullopt);
}

void CameraController::OnLocalRestoredRoundContinued(float restoredFieldOfView) {
    // The round start that follows would otherwise glide back to the pose's own view.
    preserveZoomOnNextRoundStart = true;
    MoveTo(cameras_.playGameCamera, IfKnown(restoredFieldOfView));
}

void CameraController::onBadMove() {
    cameras_.MainCamera.Shake(1, 1, 10);
}

void CameraController::onScreenEvent() {
    const Resolution resolution = screen_.lastScreenResolution();
    // One sign of portrait is enough. A square screen counts as landscape unless the watcher
    // reports portrait.
    const bool portrait = screen_.lastOrientationbyInput() == DeviceOrientation::Portrait ||
                          screen_.lastOrientationbyScreen() == ScreenOrientation::Portrait ||
                          resolution.width < resolution.height;
    const float fieldOfView = portrait ? kPortraitFieldOfView : kLandscapeFieldOfView;
    log().Info("Changing FOV to {}", fieldOfView);
    // At once, and nothing else: a zoom still under way ends at its own level, which stays the zoom level.
    cameras_.MainCamera.SetFieldOfView(fieldOfView);
    log().Info("FOV = {}", cameras_.MainCamera.FieldOfView());
}

// A number outside 0 to 4 selects the default level, 3. Without animate only the level changes and
// the picture stays as it is.
void CameraController::SetZoomLevel(int zoomLevelValue, bool animate) {
    zoomLevel = IsZoomLevel(zoomLevelValue) ? static_cast<ZoomLevel>(zoomLevelValue) : kDefaultZoom;
    currentZoomLevelValue_ = static_cast<int>(zoomLevel);
    if (animate) AnimateZoom();
}

float CameraController::GetZoomFov() const {
    return kZoomFieldsOfView[static_cast<std::size_t>(zoomLevel)];
}

// Only what a saved game records; the camera keeps its level and its view.
void CameraController::ResetCachedGameState() {
    currentFieldOfView_ = kNoFieldOfView;
    currentZoomLevelValue_ = static_cast<int>(kDefaultZoom);
}

double CameraController::SecondsUntilSettled() const {
    return std::max(0.0, glideEndsAt_ - loop().GameTime());
}

void CameraController::MoveTo(const Camera& pose, std::optional<float> fieldOfView) {
    Camera& camera = cameras_.MainCamera;
    // A zoom still running would go on writing its own view over the glide's.
    fovTween.Stop();
    glideEndsAt_ = loop().GameTime() + kGlide.duration;
    Tween::LocalPosition(camera.object(), pose.object().LocalPosition(), kGlide);
    Tween::LocalRotation(camera.object(), pose.object().LocalRotation(), kGlide);
    // Set to the target at once, so a game saved during the glide records where the camera is
    // heading.
    currentFieldOfView_ = fieldOfView.value_or(pose.FieldOfView());
    FollowView(currentFieldOfView_);
    fovTween = camera.TweenFieldOfView(currentFieldOfView_, kGlide);
}

void CameraController::StepZoom(int step) {
    const int level = static_cast<int>(zoomLevel) + step;
    // At either end the step is dropped without a signal: from level 4, one more would be 5.
    if (!IsZoomLevel(level)) return;
    SetZoomLevel(level, true);
    ZoomLevelChanged.Emit();
}

void CameraController::FollowView(float fieldOfView) {
    zoomLevel = LevelNearest(fieldOfView);
    currentZoomLevelValue_ = static_cast<int>(zoomLevel);
}

void CameraController::AnimateZoom() {
    currentFieldOfView_ = GetZoomFov();
    fovTween.Stop();
    // Starts from the view the camera has now, so a zoom that interrupts another does not jump.
    fovTween = Tween::Custom(object(), cameras_.MainCamera.FieldOfView(), GetZoomFov(), kZoom, [this](float degrees) {
        cameras_.MainCamera.SetFieldOfView(degrees);
        currentFieldOfView_ = degrees;
    });
}

}  // namespace vantor
