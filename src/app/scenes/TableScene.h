// Everything in 3D: the tavern, the cards, the creatures and the camera that shows them.
#pragma once

namespace vantor {

class App;

void BuildTableScene(App& app);
// A match saves the zoom and brings it back. Needs the game controller.
void ConnectCameraToMatch(App& app);

}  // namespace vantor
