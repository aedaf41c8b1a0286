/*
 * Keeps a count on the lobby button by asking for it again and again. The loop starts a refresh
 * without awaiting it, so a slow answer does not hold up the timing. While one refresh is under
 * way, a flag turns further ones into no-ops.
 */
#include "shell/hud/LobbyBadge.h"

#include <algorithm>

#include "shell/UIPorts.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

constexpr const char* kLabelName = "txtAmount";
constexpr double kShortestPollSeconds = 1;

}  // namespace

LobbyBadge::LobbyBadge(const Runtime& runtime, SceneObject& btnLobby, const UIPorts& ports)
    : TaskOwner(runtime.loop),
      log_(runtime.log),
      ports_(ports),
      lobbyAvailableCountLabel(EnsureLobbyAvailableCountLabel(btnLobby)) {}

ui::Label& LobbyBadge::EnsureLobbyAvailableCountLabel(SceneObject& btnLobby) {
    // Whatever already bears this name must carry a Label, since the next line dereferences it
    // unchecked.
    if (!btnLobby.Find(kLabelName)) widgets::Badge(kLabelName, "0").Build(btnLobby);
    return *btnLobby.Find(kLabelName)->Get<ui::Label>();
}

void LobbyBadge::Show(int count) {
    lobbyAvailableCountLabel.SetText(std::to_string(count));
}

Routine LobbyBadge::RefreshLobbyAvailabilityLoop() {
    while (true) {
        double seconds = kShortestPollSeconds;
        if (ports_.isSignedIn()) {
            RefreshLobbyAvailabilityCountAsync();
            // An interval of 0 still waits 1 second, and 30 waits 30. Signed out, the loop looks
            // again after 1 second.
            seconds = std::max(seconds, ports_.lobbyCheckIntervalSeconds());
        }
        co_await loop().Delay(seconds);
    }
}

Task<> LobbyBadge::RefreshLobbyAvailabilityCountAsync() {
    if (std::exchange(isRefreshingLobbyAvailability, true)) co_return;
    try {
        Show(co_await ports_.getTotalLobbyCountAsync());
    } catch (const std::exception& error) {
        log_.Warning("Failed to refresh available lobby count: {}", error.what());
        // A failed request shows 0 rather than leaving the last count standing.
        Show(0);
    }
    isRefreshingLobbyAvailability = false;
}

}  // namespace vantor
