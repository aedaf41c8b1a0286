// The layout of the game's screen. Each function describes one area, binds its buttons to the UIController and notes
// its named pieces in the controller's GameScreen.
//
// The table stays free during a game: upright, the HUD keeps to the top 200 and the bottom 90 units; on a wide screen,
// to the 170 units on either side and the top 60.
#pragma once

#include "shell/UIController.h"
#include "widgets/Widgets.h"

namespace vantor::screens {

inline constexpr float kEdge = 8;
inline constexpr float kSideWidth = 154;

// Builds all of it below the controller's object.
void BuildAll(UIController& ui, ClientIdentityManager& profile, const UIChannels& channels);

widgets::Piece LoadingScreen(UIController& ui);
widgets::Piece Hud(UIController& ui);
widgets::Piece Menu(UIController& ui);
widgets::Piece LobbyNotice(UIController& ui);
widgets::Piece DevelopmentSwitches(UIController& ui);
widgets::WindowOptions LevelChooser(UIController& ui);
widgets::WindowOptions SettingsWindow(UIController& ui);

}  // namespace vantor::screens
