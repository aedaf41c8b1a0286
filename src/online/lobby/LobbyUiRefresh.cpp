/*
 * Refreshes the lobby window through the lobbyUI ports, merging bursts by a counter: a request
 * takes the next number and, after its delay, goes on only if no newer one was queued.
 */
#include "online/lobby/LobbyUiRefresh.h"

#include "online/OnlineContext.h"
#include "online/lobby/LobbyMembership.h"

namespace vantor {

LobbyUiRefresh::LobbyUiRefresh(const OnlineContext& online, const LobbyMembership& membership)
    : TaskOwner(online.loop()), online_(online), membership_(membership) {}

void LobbyUiRefresh::QueueLobbyUiRefresh(bool includeLobbies, int delayMs) {
    RefreshLobbyUiAsync(includeLobbies, delayMs, ++lobbyUiRefreshVersion);
}

void LobbyUiRefresh::ShowTitle() const {
    online_.ports.lobbyUI.SetTitle(membership_.GetSafeLobbyName());
}

Task<> LobbyUiRefresh::RefreshLobbyUiAsync(bool includeLobbies, int delayMs, int refreshVersion) {
    if (delayMs > 0) co_await loop().DelayRealtime(delayMs / 1000.0);
    // If requests 4 and 5 are both waiting, 4 wakes, finds the counter at 5 and ends without
    // touching the window.
    if (refreshVersion != lobbyUiRefreshVersion) co_return;
    ShowTitle();
    if (includeLobbies) co_await online_.ports.lobbyUI.ShowLobbiesAsync();
    online_.ports.lobbyUI.ShowLobbyPlayers();
}

}  // namespace vantor
