// Refreshes the lobby window. Of the requests that are waiting, only the last is carried out.
#pragma once

#include "base/Task.h"

namespace vantor {

class LobbyMembership;
struct OnlineContext;

class LobbyUiRefresh final : public TaskOwner {
public:
    // The list of lobbies costs a query, so a burst of changes is given this long to pass.
    static constexpr int kLobbyListDelayMs = 1000;

    LobbyUiRefresh(const OnlineContext& online, const LobbyMembership& membership);

    void QueueLobbyUiRefresh(bool includeLobbies, int delayMs);
    void QueueWithLobbies() { QueueLobbyUiRefresh(true, kLobbyListDelayMs); }
    void ShowTitle() const;

private:
    Task<> RefreshLobbyUiAsync(bool includeLobbies, int delayMs, int refreshVersion);

    const OnlineContext& online_;
    const LobbyMembership& membership_;
    int lobbyUiRefreshVersion = 0;
};

}  // namespace vantor
