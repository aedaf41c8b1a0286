// The notice that someone joined or left the player's lobby. It fades out by itself.
#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "widgets/lists/PlatformIconUtility.h"

namespace vantor {

namespace wire {
struct LobbyPlayer;
}

class LobbyPopup {
public:
    // The block holds a label, a flag and the platform icons.
    explicit LobbyPopup(ui::Block& popup) : popup_(popup) {}

    // `player` is null when the record of someone who left is no longer at hand.
    void ShowLobbyPlayerChangedPopup(const wire::LobbyPlayer* player, bool joined);
    void SetLobbyJoinedPopupPlatformIcon(const std::string& platform);
    // The fallback stands in for a missing player, a missing entry and an empty value.
    static std::string GetPlayerDataValue(const wire::LobbyPlayer* player, const std::string& key,
                                          const std::string& fallback);

private:
    ui::Block& popup_;
    ui::Block* lobbyJoinedPopupLocaleFlagImage = nullptr;
    PlatformIconSet platformIcons_;
    Tween lobbyJoinedPopupSequence;
};

}  // namespace vantor
