// Reads the list of lobbies, and remembers how the last reading went.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Task.h"
#include "wire/Lobby.h"

namespace vantor {

struct OnlineContext;

class LobbyDirectory final : public TaskOwner {
public:
    explicit LobbyDirectory(const OnlineContext& online);

    // At most 100. Never fails: before the sign-in and after a failure the list is empty.
    Task<std::vector<wire::Lobby>> GetLobbies();
    // Leaves the two counters alone, and lets failures through.
    Task<std::optional<wire::Lobby>> QueryLobbyByIdAsync(std::string lobbyId);

    int CurrentLobbyCount = 0;
    bool LastLobbyQuerySucceeded = false;

private:
    std::vector<wire::Lobby> EmptyLobbyQueryResponse();

    const OnlineContext& online_;
};

}  // namespace vantor
