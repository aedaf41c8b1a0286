// The number of lobbies on the lobby button, polled while the player is signed in.
#pragma once

#include "base/Runtime.h"

namespace vantor {

class SceneObject;
struct UIPorts;
namespace ui {
class Label;
}

class LobbyBadge final : public TaskOwner {
public:
    LobbyBadge(const Runtime& runtime, SceneObject& btnLobby, const UIPorts& ports);

    void StartPolling() { RefreshLobbyAvailabilityLoop(); }
    void Show(int count);

private:
    // The button's label "txtAmount"; made when the button has none.
    static ui::Label& EnsureLobbyAvailableCountLabel(SceneObject& btnLobby);
    Routine RefreshLobbyAvailabilityLoop();
    Task<> RefreshLobbyAvailabilityCountAsync();

    Log& log_;
    const UIPorts& ports_;
    ui::Label& lobbyAvailableCountLabel;
    bool isRefreshingLobbyAvailability = false;
};

}  // namespace vantor
