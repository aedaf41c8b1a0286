// The scene's camera, its poses and its lens.
//
// Taken literally, fields of view from 70 to 110 degrees would differ twofold in size, and none of them would suit
// both orientations. The lens therefore fits the playing area into the part of the screen that the HUD leaves free:
// it just fills that part at 70 degrees and shrinks gently towards 110.
#pragma once

#include "engine/render/Camera.h"

namespace vantor {

class CameraController;
class ScreenWatcher;

// In pixels.
Rect AreaFreeOfHud(Vec2 screenSize);
Lens TableLens(float fieldOfView, Vec2 screenSize);

CameraController& BuildTableCamera(SceneObject& parent, const ScreenWatcher& screen);

}  // namespace vantor
