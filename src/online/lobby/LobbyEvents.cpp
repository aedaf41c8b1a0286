/*
 * Follows the events of the lobby the player is in and passes them on to the membership, the
 * challenges, the window and the event channels. Each subscription gets callbacks bound to its
 * lobby's id, which drop a notice once the player has left or is leaving that lobby. A lobby
 * change is applied to the shared CurrentLobby first, and the challenge checks, the lobby status
 * and the window follow from the new state. Deletion, a kick and some subscription failures all
 * end in Lose, which clears the challenge and the membership before it reports the loss.
 */
#include "online/lobby/LobbyEvents.h"

#include <algorithm>

#include "cloud/Services.h"
#include "engine/scene/GameEvent.h"
#include "online/OnlineContext.h"
#include "online/lobby/LobbyChallengePort.h"
#include "online/lobby/LobbyMembership.h"
#include "online/lobby/LobbyUiRefresh.h"

namespace vantor {

using cloud::DataChange;
using wire::LobbyPlayer;

namespace {

// Indices outside the list are skipped: {1, 5} with three players gives just the player at 1. The
// players are copied, so the result outlives a change to the list.
std::vector<LobbyPlayer> GetPlayersByIndices(const std::vector<int>& indices, const std::vector<LobbyPlayer>& players) {
    std::vector<LobbyPlayer> picked;
    for (const int index : indices) {
        if (index >= 0 && index < std::ssize(players)) picked.push_back(players[index]);
    }
    return picked;
}

// Counts a status only when an existing value changed; one that was just added does not match,
// whatever its value.
bool AnyStatusTurnedTo(const cloud::PlayerDataChanges& players, std::string_view status) {
    return std::ranges::any_of(players, [&](const auto& player) {
        const auto change = player.second.find(KeySourceStatus);
        return change != player.second.end() && change->second.kind == DataChange::Kind::Changed &&
               change->second.value == status;
    });
}

std::string Describe(const std::string& key, const DataChange& change) {
    if (change.kind == DataChange::Kind::Removed) return key + " was removed";
    return key + (change.kind == DataChange::Kind::Added ? " was added as " : " changed to ") + change.value;
}

}  // namespace

LobbyEvents::LobbyEvents(Component& sender, const OnlineContext& online, LobbyMembership& membership,
                         LobbyUiRefresh& window, const LobbyChallengePort& challenges)
    : TaskOwner(online.loop()),
      sender_(sender),
      online_(online),
      membership_(membership),
      window_(window),
      challenges_(challenges) {}

// Has to be asked again after a wait, since the player may have left or changed lobbies meanwhile.
bool LobbyEvents::IsFollowing(const std::string& lobbyId) const {
    return membership_.IsIn(lobbyId) && !membership_.isLeaving;
}

cloud::LobbyEventCallbacks LobbyEvents::Callbacks(const std::string& lobbyId) {
    // The id is captured by value, so a late notice from an earlier subscription fails the check
    // instead of acting on the new lobby. The handlers dereference CurrentLobby without a check of
    // their own and rely on this one.
    const auto to = [&](auto handler) {
        return [this, lobbyId, handler](const auto&... arguments) {
            if (IsFollowing(lobbyId)) (this->*handler)(arguments...);
        };
    };
    return {.playerJoined = to(&LobbyEvents::OnPlayerJoined),
            .playerLeft = to(&LobbyEvents::OnPlayerLeft),
            .playerDataChanged = to(&LobbyEvents::OnPlayerDataChanged),
            .dataChanged = to(&LobbyEvents::OnLobbyDataChanged),
            .lobbyChanged = to(&LobbyEvents::OnLobbyChanged),
            .kickedFromLobby = to(&LobbyEvents::OnKickedFromLobby),
            .connectionStateChanged = to(&LobbyEvents::OnLobbyEventConnectionStateChanged)};
}

Task<> LobbyEvents::SubscribeToLobbyEventsSafe() {
    if (!membership_.CurrentLobby) co_return;
    const std::string lobbyId = membership_.CurrentLobby->id;
    // Requests keep their order, so there is no need to wait for the old subscription to end.
    UnsubscribeFromLobbyEvents();
    m_LobbyEvents = std::make_unique<cloud::LobbySubscription>(online_.services.connection, *membership_.CurrentLobby,
                                                               online_.PlayerId(), Callbacks(lobbyId));
    try {
        co_await m_LobbyEvents->SubscribeAsync();
        online_.log().Info("[Lobby] Subscribed to the events of lobby {}.", lobbyId);
    } catch (const wire::ServiceError& error) {
        // By now m_LobbyEvents may hold the subscription to another lobby, so a failure that comes
        // too late must not touch it.
        if (!IsFollowing(lobbyId)) co_return;
        // Dropped before Lose, whose clean-up then finds no subscription and sends no request to
        // end it.
        m_LobbyEvents.reset();
        // No notice would ever say that the place is lost, so the failure has to.
        if (error.IsConnectionFailure() || error.code == wire::ErrorCode::NotFound ||
            error.code == wire::ErrorCode::Forbidden) {
            online_.log().Warning("[Lobby] Lost lobby {} while subscribing to it: {}", lobbyId, error.what());
            Lose();
        } else {
            online_.log().Warning("[Lobby] Failed to subscribe; the lobby remains joined without events: {}",
                                  error.what());
        }
    }
}

Task<> LobbyEvents::UnsubscribeFromLobbyEvents() {
    if (!m_LobbyEvents) co_return;
    // The member is null before the wait begins, so a new subscription can be stored at once and a
    // second call has nothing to end.
    const Task<> request = std::exchange(m_LobbyEvents, nullptr)->UnsubscribeAsync();
    try {
        co_await request;
        online_.log().Info("[Lobby] Unsubscribed from the lobby events.");
    } catch (const std::exception& error) {
        online_.log().Warning("[Lobby] Failed to unsubscribe from the lobby events: {}", error.what());
    }
}

// The membership is cleared before this returns; the task it returns covers just the
// unsubscribing, so a caller that does not wait still finds CurrentLobby empty.
Task<> LobbyEvents::CleanUpAfterLobbyExit() {
    membership_.StopHeartbeat();
    membership_.CurrentLobby.reset();
    online_.log().Info("[Lobby] Left the lobby.");
    window_.QueueWithLobbies();
    return UnsubscribeFromLobbyEvents();
}

// Takes the changes by value because they are used again after the waits below.
Task<> LobbyEvents::OnLobbyChanged(cloud::LobbyChanges changes) {
    wire::Lobby& lobby = *membership_.CurrentLobby;
    const std::string lobbyId = lobby.id;
    if (changes.lobbyDeleted) {
        online_.log().Info("[Lobby] Lobby {} was deleted.", lobbyId);
        co_return Lose();
    }

    if (changes.name) online_.log().Info("[Lobby] The lobby {} was renamed.", lobby.name);
    // The indices refer to the list before the change, so the players are picked first. With A, B
    // and C and index 1 leaving, B is meant; once the change is applied, index 1 may be C.
    const std::vector<LobbyPlayer> departed = GetPlayersByIndices(changes.playersLeft, lobby.players);
    changes.ApplyToLobby(lobby);
    if (!changes.playersLeft.empty()) RaisePlayerLeftEvents(departed);

    // This covers an opponent who has just left, too.
    const bool wasReset = co_await challenges_.ResetChallengeStatusIfRelevantPlayerMissingAsync(
        *changes.result, "OnLobbyChanged.ApplyToLobby");
    // The reset may have taken a while; if the player has left since, the reference to the lobby
    // above may no longer be valid.
    if (!IsFollowing(lobbyId)) co_return;
    if (!wasReset && AnyStatusTurnedTo(changes.playerData, StatusChallanging)) challenges_.CheckForIncomingChallenges();
    if (!wasReset && AnyStatusTurnedTo(changes.playerData, StatusAccepted)) challenges_.CheckForAcceptedChallenges();

    // A new status comes back as a change of its own, which then refreshes the window.
    if (co_await membership_.EvaluateAndUpdateLobbyStatusAsync()) co_return;
    window_.ShowTitle();
    // A rename or a change of lobby data alone leaves all three empty and takes the refresh with
    // lobbies.
    const bool aboutPlayers = !changes.playersJoined.empty() || !departed.empty() || !changes.playerData.empty();
    aboutPlayers ? window_.QueueLobbyUiRefresh(false, 0) : window_.QueueWithLobbies();
}

void LobbyEvents::OnPlayerJoined(const std::vector<cloud::JoinedPlayer>& joined) {
    for (const auto& [index, player] : joined) {
        // The player's own arrival is logged but not raised.
        if (player.id != online_.PlayerId()) online_.channels.PlayerJoinedEvent.Raise(&sender_, player);
        online_.log().Info("[Lobby] Player joined. index={}, id={}", index, player.id);
    }
}

void LobbyEvents::OnPlayerLeft(const std::vector<int>& indices) {
    const std::vector<LobbyPlayer>& players = membership_.CurrentLobby->players;
    online_.log().Info("[Lobby] {} of {} players left.", indices.size(), players.size());
    RaisePlayerLeftEvents(GetPlayersByIndices(indices, players));
}

// Raises one event for each departed player other than this one, or a single event without a
// player if there was none. Listeners thus hear of every departure, even when its index matched
// nobody.
void LobbyEvents::RaisePlayerLeftEvents(const std::vector<LobbyPlayer>& players) {
    bool raised = false;
    for (const LobbyPlayer& player : players) {
        if (player.id == online_.PlayerId()) continue;
        online_.channels.PlayerLeftEvent.Raise(&sender_, player);
        raised = true;
    }
    if (!raised) online_.channels.PlayerLeftEvent.Raise(&sender_);
}

Task<> LobbyEvents::OnPlayerDataChanged(cloud::PlayerDataChanges players) {
    for (const auto& [index, changes] : players) {
        for (const auto& [key, change] : changes) {
            online_.log().Info("[Lobby] Player {}: {}", index, Describe(key, change));
            if (key == KeySourceStatus && change.kind == DataChange::Kind::Changed) {
                // Waiting here handles several status changes in one notice one after the other,
                // not side by side.
                co_await OnStatusChanged(change.value);
            }
        }
    }
}

// Whose status it is does not matter: the player's own "denied" resets their side too.
Task<> LobbyEvents::OnStatusChanged(const std::string& status) {
    if (status == StatusAccepted) return challenges_.AcceptOwnChallenge();
    if (status == StatusDenied || status == StatusLoggedOut) return challenges_.ResetMyChallangeStatus();
    // A "challenging" status is expected but not acted on here: OnLobbyChanged looks for it after
    // the change has been applied.
    if (status != StatusChallanging) online_.log().Warning("Unexpected Status Change: {}", status);
    return {};
}

void LobbyEvents::OnLobbyDataChanged(const cloud::DataChanges& changes) {
    for (const auto& [key, change] : changes) online_.log().Info("[Lobby] Lobby data: {}", Describe(key, change));
}

void LobbyEvents::OnKickedFromLobby() {
    online_.log().Info("[Lobby] Removed from the lobby.");
    // Has to be asked before Lose, which clears the current lobby.
    if (membership_.itsMyLobby()) online_.log().Error("[Lobby] The owner was kicked from its own lobby.");
    Lose();
}

// Needs a current lobby. It is copied first because the clean-up resets it while onLobbyLost still
// needs it. The unsubscribing is not waited for, so the loss is reported without waiting for the
// service's answer.
void LobbyEvents::Lose() {
    const wire::Lobby lost = *membership_.CurrentLobby;
    challenges_.ClearMyChallangeStatus(lost.id);
    CleanUpAfterLobbyExit();
    onLobbyLost(lost);
}

// A change of connection state is logged and does not by itself give up the lobby.
void LobbyEvents::OnLobbyEventConnectionStateChanged(cloud::LobbyEventConnectionState state) {
    online_.log().Warning("Lobby events state: {}", ToString(state));
}

}  // namespace vantor
