/*
 * Asks the lobby service for its list or for a single lobby. GetLobbies turns any failure into an
 * empty list, so the success flag is what tells "no lobbies" from "no answer". QueryLobbyByIdAsync
 * searches the same list first and spends a second request only when that list may be incomplete.
 */
#include "online/lobby/LobbyDirectory.h"

#include <algorithm>

#include "account/PlayerAuthenticator.h"
#include "cloud/Services.h"
#include "online/OnlineContext.h"

namespace vantor {

using wire::Lobby;

LobbyDirectory::LobbyDirectory(const OnlineContext& online) : TaskOwner(online.loop()), online_(online) {}

Task<std::vector<Lobby>> LobbyDirectory::GetLobbies() {
    const Log& log = online_.log();
    // A query skipped here counts as a failed one: it also sets the count to 0 and clears the
    // flag.
    if (!online_.authenticator.IsInitialized() || !online_.services.authentication.IsSignedIn()) {
        log.Warning("[Lobby] The lobby query is skipped because the authentication is not ready.");
        co_return EmptyLobbyQueryResponse();
    }
    try {
        std::vector<Lobby> lobbies = co_await online_.services.lobbies.QueryLobbiesAsync();
        for (const Lobby& lobby : lobbies) log.Info("[Lobby] Found lobby: {}", lobby.name);
        log.Info("[Lobby] Lobbies found: {}", lobbies.size());
        CurrentLobbyCount = static_cast<int>(lobbies.size());
        LastLobbyQuerySucceeded = true;
        co_return lobbies;
    } catch (const wire::ServiceError& error) {
        log.Warning("[Lobby] The lobby query failed: {}", error.what());
    } catch (const std::exception& error) {
        log.Warning("[Lobby] Unexpected failure of the lobby query: {}", error.what());
    }
    co_return EmptyLobbyQueryResponse();
}

std::vector<Lobby> LobbyDirectory::EmptyLobbyQueryResponse() {
    CurrentLobbyCount = 0;
    LastLobbyQuerySucceeded = false;
    return {};
}

Task<std::optional<Lobby>> LobbyDirectory::QueryLobbyByIdAsync(std::string lobbyId) {
    if (lobbyId.empty()) co_return std::nullopt;
    const std::vector<Lobby> listed = co_await online_.services.lobbies.QueryLobbiesAsync();
    if (const auto found = std::ranges::find(listed, lobbyId, &Lobby::id); found != listed.end()) co_return *found;
    // With a limit of 100, 40 listed lobbies are the whole list, so a missing id does not exist;
    // at 100 it may lie beyond the page.
    if (std::ssize(listed) < wire::kMaxLobbiesPerQuery) co_return std::nullopt;

    // A full page proves nothing about the lobbies behind it.
    try {
        co_return co_await online_.services.lobbies.GetLobbyAsync(lobbyId);
    } catch (const wire::ServiceError& error) {
        // NotFound is an answer, given as nullopt; other errors reach the caller.
        if (error.code != wire::ErrorCode::NotFound) throw;
    }
    co_return std::nullopt;
}

}  // namespace vantor
