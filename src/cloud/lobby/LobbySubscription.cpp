/*
 * Turns the server's whole-lobby notices into callbacks about what changed. SubscribeAsync
 * attaches its listeners and then makes the call; a notice for this lobby goes to Report, which
 * compares it with known_, replaces known_ and tells the callbacks. After a reconnect, Resubscribe
 * makes the call again and reports the outcome.
 */
#include "cloud/lobby/LobbySubscription.h"

#include "cloud/Calls.h"
#include "wire/messages/Lobbies.h"

namespace vantor::cloud {
namespace {

// The callback is a copy, since it may destroy the subscription that holds it.
template <class Callback, class... Args>
void Tell(Callback callback, const Args&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

const char* ToString(LobbyEventConnectionState state) {
    return state == LobbyEventConnectionState::Subscribed ? "Subscribed" : "Unsynced";
}

LobbySubscription::LobbySubscription(ServiceConnection& connection, wire::Lobby known, std::string playerId,
                                     LobbyEventCallbacks callbacks)
    : TaskOwner(connection.loop()),
      connection_(connection),
      known_(std::move(known)),
      playerId_(std::move(playerId)),
      callbacks_(std::move(callbacks)) {}

Task<> LobbySubscription::SubscribeAsync() {
    // Dropping the old listeners keeps a second SubscribeAsync from reporting each change twice.
    // The new ones are attached before the call, so a notice that arrives close to its answer is
    // not missed.
    listeners_.clear();
    listeners_.push_back(OnEvent<wire::LobbyNotice>(connection_, [this](const wire::LobbyNotice& notice) {
        if (notice.lobbyId == known_.id) Report(notice.lobby);
    }));
    listeners_.push_back(connection_.onDisconnected.Connect(
        [this](const std::string&) { Tell(callbacks_.connectionStateChanged, LobbyEventConnectionState::Unsynced); }));
    listeners_.push_back(connection_.onReconnected.Connect([this] { Resubscribe(); }));
    return Call(connection_, wire::SubscribeToLobby{known_.id});
}

Task<> LobbySubscription::UnsubscribeAsync() {
    listeners_.clear();
    StopTasks();
    return Call(connection_, wire::UnsubscribeFromLobby{known_.id});
}

Task<> LobbySubscription::Resubscribe() {
    try {
        co_await Call(connection_, wire::SubscribeToLobby{known_.id});
        Tell(callbacks_.connectionStateChanged, LobbyEventConnectionState::Subscribed);
    } catch (const wire::ServiceError& error) {
        // NotFound means that the lobby is gone, and another refusal counts as removal from it. A
        // connection failure tells nothing about the lobby, so it is not reported here.
        if (error.code == wire::ErrorCode::NotFound) {
            Report(std::nullopt);
        } else if (!error.IsConnectionFailure()) {
            Tell(callbacks_.kickedFromLobby);
        }
    }
}

void LobbySubscription::Report(const std::optional<wire::Lobby>& lobby) {
    if (!lobby) return Tell(callbacks_.lobbyChanged, LobbyChanges{.lobbyDeleted = true});
    if (!lobby->FindPlayer(playerId_)) return Tell(callbacks_.kickedFromLobby);

    // The exchange hands the old state to Between and stores the new one, so known_ is up to date
    // before a callback runs, and also when the change turns out empty.
    const LobbyChanges changes = LobbyChanges::Between(std::exchange(known_, *lobby), *lobby);
    if (changes.IsEmpty()) return;
    // A callback may destroy this object, so its lifetime is checked before each further use of
    // callbacks_; changes is a local and outlives it.
    const std::weak_ptr<void> self = Lifetime();
    if (!changes.playersJoined.empty()) Tell(callbacks_.playerJoined, changes.playersJoined);
    if (!self.expired() && !changes.playersLeft.empty()) Tell(callbacks_.playerLeft, changes.playersLeft);
    if (!self.expired() && !changes.playerData.empty()) Tell(callbacks_.playerDataChanged, changes.playerData);
    if (!self.expired() && !changes.data.empty()) Tell(callbacks_.dataChanged, changes.data);
    if (!self.expired()) Tell(callbacks_.lobbyChanged, changes);
}

}  // namespace vantor::cloud
