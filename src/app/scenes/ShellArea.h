// The HUD, the menu, the windows and the sound. It needs the account, the table and the match; the areas that fill its
// windows come after it and connect their own share of `UIController::ports`.
#pragma once

namespace vantor {

class App;

void BuildShellArea(App& app);

}  // namespace vantor
