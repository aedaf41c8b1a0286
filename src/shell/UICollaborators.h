// UIController's private parts, shared by the files that implement it.
#pragma once

#include "engine/tween/Tween.h"
#include "shell/UIController.h"
#include "shell/effects/TextEffects.h"
#include "shell/hud/LobbyBadge.h"
#include "shell/hud/LobbyPopup.h"
#include "shell/hud/PlayerHeader.h"
#include "shell/hud/Scoreboard.h"

namespace vantor {

// Building this needs a finished screen, because the constructor dereferences Banner, btnLobby and
// LobbyJoinedPopup.
struct UIController::Collaborators {
    Collaborators(UIController& ui, const ClientIdentity& profile)
        : effects(*ui.screen.Banner),
          header(ui.screen, ui.ports, profile, effects),
          scoreboard(ui.screen, effects),
          lobbyBadge(ui.runtime(), *ui.screen.btnLobby, ui.ports),
          lobbyPopup(*ui.screen.LobbyJoinedPopup) {}

    // Stays declared before header and scoreboard: members are constructed in the order of
    // declaration, and both take a reference to it.
    TextEffects effects;
    PlayerHeader header;
    Scoreboard scoreboard;
    LobbyBadge lobbyBadge;
    LobbyPopup lobbyPopup;
    // Endless once started; kept here so that HideLoadingScreen can stop it.
    Tween InfoLoadingFromServerTween;
};

}  // namespace vantor
