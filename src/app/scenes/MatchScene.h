#pragma once

namespace vantor {

class App;
class SceneObject;

// The game controller, which needs the table.
void BuildMatch(App& app);
// The offer to resume an unfinished game, with its window on `windowObject`.
void BuildResumeOffer(App& app, SceneObject& windowObject);

}  // namespace vantor
