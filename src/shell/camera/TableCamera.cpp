#include "shell/camera/TableCamera.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "shell/camera/CameraController.h"
#include "table/TableLayout.h"

namespace vantor {
namespace {

// A screen as the HUD is designed for it, and the margins that the HUD and the ad strip take.
struct ScreenBudget {
    Vec2 size;
    float side;
    float top;
    float bottom;
};

constexpr ScreenBudget kPortrait{{540, 960}, 0, 200, 150};
constexpr ScreenBudget kLandscape{{960, 540}, 170, 60, 50};

// All the cards as the play pose sees them, at a focal length of 1 and with y running down.
constexpr Rect kPlayingArea{-0.34F, -0.256F, 0.68F, 0.634F};

constexpr float kNarrowest = 70;
constexpr float kWidest = 110;
constexpr float kSizeAtWidest = 0.84F;
constexpr float kPlayFieldOfView = 80;
constexpr float kStartFieldOfView = 90;

Camera& AddCamera(SceneObject& rig, std::string name, Pose pose, float fieldOfView) {
    SceneObject& object = rig.AddChild(std::move(name));
    object.SetLocalPosition(pose.position).SetLocalEulerAngles(pose.eulerAngles);
    return object.Add<Camera>(fieldOfView);
}

const Camera& AddPose(SceneObject& rig, std::string name, Pose pose, float fieldOfView) {
    Camera& camera = AddCamera(rig, std::move(name), pose, fieldOfView);
    camera.SetEnabled(false);
    return camera;
}

}  // namespace

Rect AreaFreeOfHud(Vec2 screenSize) {
    const ScreenBudget& budget = screenSize.x < screenSize.y ? kPortrait : kLandscape;
    const float scale = std::min(screenSize.x / budget.size.x, screenSize.y / budget.size.y);
    return {budget.side * scale, budget.top * scale, screenSize.x - 2 * budget.side * scale,
            screenSize.y - (budget.top + budget.bottom) * scale};
}

Lens TableLens(float fieldOfView, Vec2 screenSize) {
    const Rect free = AreaFreeOfHud(screenSize);
    const float fitting = std::min(free.width / kPlayingArea.width, free.height / kPlayingArea.height);
    // Clamped, since a saved game may hold any number.
    const float wideness = std::clamp((fieldOfView - kNarrowest) / (kWidest - kNarrowest), 0.0F, 1.0F);
    const float focalLength = fitting * Lerp(1, kSizeAtWidest, wideness);

    // Spare height goes mostly above the table, where the room is, and keeps the hand near the player's thumb.
    constexpr float kShareAbove = 0.9F;
    const float top = free.y + (free.height - kPlayingArea.height * focalLength) * kShareAbove;
    return {focalLength, {free.Center().x, top - kPlayingArea.y * focalLength}};
}

CameraController& BuildTableCamera(SceneObject& parent, const ScreenWatcher& screen) {
    SceneObject& rig = parent.AddChild("Cameras");
    Camera& main = AddCamera(rig, "MainCamera", LookingAt({0, 0, 16}, 66, 48), kStartFieldOfView);
    main.nearPlane = 5;
    main.lens = TableLens;
    const CameraController::Cameras cameras{
        .MainCamera = main,
        .startGameCamera = AddPose(rig, "startGameCamera", LookingAt({0, 2, 5}, 63, 47, 5), kStartFieldOfView),
        .startGameCamera2 = AddPose(rig, "startGameCamera2", LookingAt({0, 2, 5}, 63, 47, -5), kStartFieldOfView),
        .playGameCamera = AddPose(rig, "playGameCamera", PlayViewpoint(), kPlayFieldOfView),
    };
    return rig.Add<CameraController>(cameras, screen);
}

}  // namespace vantor
