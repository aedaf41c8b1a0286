#include "online/lobby/LobbyManager.h"

#include <algorithm>

#include "account/PlayerAuthenticator.h"
#include "cloud/Services.h"
#include "online/OnlineContext.h"
#include "online/lobby/LobbyRecords.h"
#include "online/relay/RelayManager.h"

namespace vantor {

using wire::Lobby;

LobbyManager::LobbyManager(SceneObject& object, const OnlineContext& online, RelayManager& relay)
    : Component(object),
      online_(online),
      relay_(relay),
      membership_(online),
      directory_(online),
      window_(online, membership_),
      events_(*this, online, membership_, window_, challenges) {
    relay.currentLobbyId = [this] { return CurrentLobbyId(); };
    events_.onLobbyLost = [this](const Lobby& lost) { FindLobbyAgainAsync(lost.Value(KeyCreatorId).value_or("")); };
}

Task<> LobbyManager::PublishProfileAsync() {
    const PublishedProfile me = PublishedProfileOf(online_);
    const std::string lobbyId = CurrentLobbyId();
    if (lobbyId.empty()) co_return;
    const bool isMine = membership_.itsMyLobby();
    try {
        co_await online_.services.lobbies.UpdatePlayerAsync(
            lobbyId, online_.PlayerId(),
            {{KeySourcePlayerName, me.name}, {KeySourceElo, me.elo}, {KeySourceLevel, me.level}});
        if (isMine) {
            const wire::LobbyDataUpdate creator{
                {KeyCreatorName, me.name}, {KeyCreatorElo, me.elo}, {KeyCreatorLevel, me.level}};
            co_await online_.services.lobbies.UpdateLobbyAsync(
                {.lobbyId = lobbyId, .data = creator, .name = me.name + " Lobby"});
        }
    } catch (const wire::ServiceError& error) {
        log().Warning("[Lobby] The player's name and rating could not be published: {}", error.what());
    }
}

bool LobbyManager::IsLobbyAvailable(const Lobby& lobby) {
    const std::string status = lobby.Value(KeyLobbyStatus).value_or("");
    return lobby.AvailableSlots() > 0 && (status.empty() || status == ToString(LobbyStatusValues::open));
}

std::vector<wire::LobbyPlayer> LobbyManager::GetOtherPlayers() const {
    if (CurrentLobby()) return CurrentLobby()->players;
    log().Warning("[Lobby] There are no players to list without a current lobby.");
    return {};
}

Task<int> LobbyManager::GetTotalLobbyCountAsync() {
    co_return static_cast<int>((co_await GetLobbies()).size());
}

Task<int> LobbyManager::GetAvailableLobbyCountAsync() {
    co_return static_cast<int>(std::ranges::count_if(co_await GetLobbies(), IsLobbyAvailable));
}

Task<> LobbyManager::SignInAndJoinLobby() {
    if (!online_.authenticator.IsInitialized()) {
        co_await online_.authenticator.InitializeServicesWithEnv();
        co_await online_.services.authentication.SignInAnonymouslyAsync();
        log().Warning("[Lobby] Signed in ahead of the start-up sequence. PlayerId={}", online_.PlayerId());
    }
    playerName = online_.authenticator.ServicePlayerName();
    std::set<std::string> listed;
    try {
        listed = co_await JoinAnyOrCreate();
    } catch (const wire::ServiceError& error) {
        log().Error("LobbyManager error: {}", error.what());
    } catch (const std::exception& error) {
        log().Error("Unexpected LobbyManager startup error: {}", error.what());
    }
    // Two players who start at the same moment each make a lobby before the other's is listed. The one whose lobby
    // came second moves into the other's. A lobby that was listed already had its chance, and may be kept for a
    // player who comes back to it.
    if (IsAloneInOwnLobby(myLobbyID())) {
        LookOnAsync([listed](const Lobby& lobby) { return !listed.contains(lobby.id); }, Older::Only,
                    kFindAgainAttempts * kFindAgainSeconds);
    }
}

// A player without a lobby can neither challenge nor be challenged, and would not know why. The owner of the lost
// lobby makes one anew at once; the others give it time, look only for that one, and join it.
//
// An owner whose game was suspended, or whose link is slow, may come back later than that, and then makes its lobby
// while the other has made one of its own. So the other, alone there, keeps looking for the owner's lobby and moves
// into it; the owner never moves, and the two cannot pass each other.
Task<> LobbyManager::FindLobbyAgainAsync(std::string formerOwnerId) {
    const bool wasOwner = formerOwnerId == online_.PlayerId();
    const LobbyFilter ownersLobby = [formerOwnerId](const Lobby& lobby) {
        return lobby.Value(KeyCreatorId) == formerOwnerId;
    };
    for (int attempt = 1; attempt <= kFindAgainAttempts && !CurrentLobby(); ++attempt) {
        if (attempt > 1 || !wasOwner) co_await loop().DelayRealtime(kFindAgainSeconds);
        if (CurrentLobby()) co_return;
        log().Info("[Lobby] The lobby is lost; looking for one again, attempt {} of {}.", attempt, kFindAgainAttempts);
        try {
            if (wasOwner) {
                co_await CreateOwnLobbyAsync();
            } else if (attempt < kFindAgainAttempts && !formerOwnerId.empty()) {
                co_await JoinFirstAsync(ownersLobby, Older::OrNewer);
            } else {
                co_await JoinAnyOrCreate(formerOwnerId);
            }
        } catch (const std::exception& error) {
            log().Warning("[Lobby] No lobby was found or made again: {}", error.what());
        }
    }
    if (!wasOwner && !formerOwnerId.empty() && IsAloneInOwnLobby(myLobbyID())) {
        co_await LookOnAsync(ownersLobby, Older::OrNewer, kLookOnSeconds);
    }
}

// The receiver of a push challenge comes to this lobby to play, and its challenge may wait for an answer for longer
// than the whole look. So only the time the player was free to move counts, and looking goes on once the challenge
// is over, however long it lasted.
Task<> LobbyManager::LookOnAsync(LobbyFilter wanted, Older older, double seconds) {
    const std::string mine = myLobbyID();
    double held = 0;
    for (double looked = 0; looked < seconds && held < kLookOnHeldSeconds;) {
        co_await loop().DelayRealtime(kFindAgainSeconds);
        if (!IsAloneInOwnLobby(mine)) co_return;
        if (challenges.IsChallengeUnderWay()) {
            held += kFindAgainSeconds;
            continue;
        }
        looked += kFindAgainSeconds;
        co_await JoinFirstAsync(wanted, older);
        if (!IsAloneInOwnLobby(mine)) co_return;
    }
}

// Someone may join meanwhile, or the player may go elsewhere; either way the player is no longer waiting there.
bool LobbyManager::IsAloneInOwnLobby(const std::string& lobbyId) const {
    return !lobbyId.empty() && myLobbyID() == lobbyId && membership_.itsMyLobby() && !membership_.isLeaving &&
           CurrentLobby()->players.size() == 1;
}

Task<std::set<std::string>> LobbyManager::JoinAnyOrCreate(std::string preferredCreatorId) {
    std::set<std::string> listed =
        co_await JoinFirstAsync([](const Lobby&) { return true; }, Older::OrNewer, preferredCreatorId);
    if (!CurrentLobby()) co_await CreateOwnLobbyAsync();
    co_return listed;
}

// From no lobby, or from a lobby of the player's own where it is alone, which the server ends on the join. The server
// lists the lobbies with a free slot first, the oldest first, so those before the player's own came before it.
Task<std::set<std::string>> LobbyManager::JoinFirstAsync(LobbyFilter wanted, Older older,
                                                         std::string preferredCreatorId) {
    const std::string from = CurrentLobbyId();
    const auto stillThere = [&] {
        return from.empty() ? !CurrentLobby() : IsAloneInOwnLobby(from) && !challenges.IsChallengeUnderWay();
    };
    std::vector<Lobby> lobbies = co_await GetLobbies();
    std::set<std::string> listed;
    for (const Lobby& lobby : lobbies) listed.insert(lobby.id);
    // Without the player's own lobby the list says nothing of which came first.
    if (older == Older::Only && !listed.contains(from)) co_return listed;
    if (!preferredCreatorId.empty()) {
        std::ranges::stable_partition(
            lobbies, [&](const Lobby& lobby) { return lobby.Value(KeyCreatorId) == preferredCreatorId; });
    }
    for (const Lobby& lobby : lobbies) {
        // A push challenge may have been accepted or sent meanwhile, and its lobby is the one to stay in.
        if (!stillThere() || (lobby.id == from && older == Older::Only)) break;
        if (lobby.id == from || !MayJoinAtStartUp(lobby) || !wanted(lobby)) continue;
        log().Info("[Lobby] {} has {} free slots.", lobby.name, lobby.AvailableSlots());
        co_await JoinLobby(lobby.id, lobby.name);
    }
    co_return listed;
}

bool LobbyManager::MayJoinAtStartUp(const Lobby& lobby) const {
    return lobby.Value(KeyLobbyStatus) == ToString(LobbyStatusValues::open) && lobby.AvailableSlots() > 0 &&
           CouldHaveCreated(lobby);
}

// A lobby of more seats, or one dressed up as ours, would put strangers beside a challenge: each member reads the join
// code that the host publishes. So the start-up joins only the shape that CreateOwnLobbyAsync makes. The lobby list
// still joins any lobby that the player picks.
bool LobbyManager::CouldHaveCreated(const Lobby& lobby) const {
    const wire::LobbyData shape = CreateLobbyData(online_, playerName);
    const bool hasEveryKey =
        std::ranges::all_of(shape, [&](const auto& entry) { return lobby.data.contains(entry.first); });
    return lobby.maxPlayers == maxPlayerSlots && hasEveryKey && lobby.Value(KeyCreatorId) == lobby.ownerId;
}

Task<> LobbyManager::CreateOwnLobbyAsync() {
    if (CurrentLobby() && !membership_.itsMyLobby()) co_await LeaveCurrentLobbyAsync(true);
    // The name of now, for the list as for the title: the player may have chosen one since the start-up.
    const std::string name = online_.authenticator.ServicePlayerName();
    const wire::CreateLobby request{name + " Lobby", maxPlayerSlots, CreateLobbyData(online_, name),
                                    CreateLocalPlayer(online_)};
    Enter(co_await online_.services.lobbies.CreateLobbyAsync(request), true);
    locallyRemovedLobbyIds.erase(myLobbyID());
    log().Info("[Lobby] Created lobby: {}", request.name);

    membership_.StartOrRestartHeartbeat();
    co_await events_.SubscribeToLobbyEventsSafe();
    co_await GetLobbies();
    window_.QueueWithLobbies();
}

Task<bool> LobbyManager::JoinLobby(std::string lobbyID, std::string lobbyName) {
    try {
        Enter(co_await online_.services.lobbies.JoinLobbyByIdAsync(lobbyID, CreateLocalPlayer(online_)), false);
    } catch (const wire::ServiceError& error) {
        log().Error("[Lobby] Failed to join {}: {}", lobbyName, error.what());
        // The lobby that was left for this one is not there to go back to.
        if (CurrentLobby() && membership_.isLeaving) events_.CleanUpAfterLobbyExit();
        co_return false;
    }
    log().Info("Joined lobby: {}", lobbyName);
    co_await events_.SubscribeToLobbyEventsSafe();
    window_.QueueWithLobbies();
    co_return membership_.IsIn(lobbyID);
}

void LobbyManager::Enter(Lobby lobby, bool isMine) {
    membership_.myLobbyID = isMine ? lobby.id : "";
    membership_.CurrentLobby = std::move(lobby);
    membership_.isLeaving = false;
    challenges.OnLobbyEntered();
}

Task<> LobbyManager::LeaveCurrentLobbyAsync(bool withCleanUp) {
    if (!CurrentLobby()) {
        log().Warning("[Lobby] Leave was called without a current lobby.");
        // The lobby may have ended under a running game, whose opponent must still see the player go.
        co_await relay_.LeaveRelaySessionAsync(false);
        if (withCleanUp) co_await events_.CleanUpAfterLobbyExit();
        co_return;
    }

    const std::string lobbyId = CurrentLobbyId();
    membership_.isLeaving = true;
    if (online_.ports.game.IsBeingPlayed()) online_.ports.game.AbortNetworkGameFromLobbyExit();
    try {
        co_await relay_.LeaveRelaySessionAsync(true);
    } catch (const std::exception& error) {
        log().Warning("[Lobby] Relay clean-up failed before the lobby leave or delete: {}", error.what());
    }
    if (membership_.IsIn(lobbyId)) co_await DeleteOrLeave(lobbyId);

    // A join or a create that finished meanwhile is not to be undone.
    if (!membership_.isLeaving) co_return;
    challenges.ClearMyChallangeStatus(lobbyId);
    if (withCleanUp) co_await events_.CleanUpAfterLobbyExit();
}

Task<> LobbyManager::DeleteOrLeave(std::string lobbyId) {
    try {
        if (membership_.itsMyLobby()) {
            log().Info("[Lobby] Deleting lobby {}.", lobbyId);
            co_await online_.services.lobbies.DeleteLobbyAsync(lobbyId);
            locallyRemovedLobbyIds.insert(lobbyId);
            if (myLobbyID() == lobbyId) membership_.myLobbyID.clear();
        } else {
            log().Info("[Lobby] Leaving lobby {}.", lobbyId);
            co_await online_.services.lobbies.RemovePlayerAsync(lobbyId, online_.PlayerId());
        }
    } catch (const wire::ServiceError& error) {
        log().Error("[Lobby] Failed to leave the lobby: {}", error.what());
    }
}

// The process may end before this does. The server then sees the connection close, which comes to the same.
Task<> LobbyManager::TearDown() {
    log().Info("[Lobby] The application quits.");
    co_await TearDownStep("leave the relay", relay_.LeaveRelaySessionAsync(false));
    if (!CurrentLobby()) co_return;
    co_await TearDownStep("unsubscribe", events_.UnsubscribeFromLobbyEvents());
    co_await TearDownStep("reset the challenge", challenges.ResetMyChallangeStatus());
    co_await TearDownStep("leave the lobby", LeaveCurrentLobbyAsync(false));
}

Task<> LobbyManager::TearDownStep(const char* step, Task<> work) {
    try {
        co_await work;
    } catch (const std::exception& error) {
        log().Warning("[Lobby] Failed to {} while quitting: {}", step, error.what());
    }
}

}  // namespace vantor
