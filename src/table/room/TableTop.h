// The table itself: felt in a wooden rim. It is rings of coloured vertices, so it stays sharp on any screen.
#pragma once

namespace vantor {

class SceneObject;

void AddTableTop(SceneObject& room);

}  // namespace vantor
