// The operations and events of the lobby service.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wire/Lobby.h"

namespace vantor::wire {

// Tied to the answer limits: Limits.h puts the fullest page of 100 lobbies at 24,702 members, just
// below the 24,750 (33,000 * 3 / 4) meant for an honest answer. A larger page needs those limits
// raised too.
constexpr int kMaxLobbiesPerQuery = 100;

struct CreateLobby {
    static constexpr auto kName = "lobby.create";
    using Reply = Lobby;
    std::string name;
    // Callers set this: with 0, Lobby::AvailableSlots would give -1 as soon as one player is in.
    int maxPlayers = 0;
    LobbyData data;
    LobbyData playerData;
};
VANTOR_RECORD(CreateLobby, name, maxPlayers, data, playerData)

struct JoinLobby {
    static constexpr auto kName = "lobby.join";
    using Reply = Lobby;
    std::string lobbyId;
    LobbyData playerData;
};
VANTOR_RECORD(JoinLobby, lobbyId, playerData)

struct GetLobby {
    static constexpr auto kName = "lobby.get";
    using Reply = Lobby;
    std::string lobbyId;
};
VANTOR_RECORD(GetLobby, lobbyId)

struct QueryLobbies {
    static constexpr auto kName = "lobby.query";
    using Reply = std::vector<Lobby>;
    int count = kMaxLobbiesPerQuery;
    // Counts lobbies, not pages: with a count of 100, the third page starts at 200.
    int skip = 0;
};
VANTOR_RECORD(QueryLobbies, count, skip)

struct UpdateLobby {
    static constexpr auto kName = "lobby.update";
    using Reply = Lobby;
    std::string lobbyId;
    // Holds changes, not the whole data: "map" with "ice" and "mode" without a value sets the one,
    // deletes the other and leaves all other keys.
    LobbyDataUpdate data;
    // Optional, so that an update that leaves the name out differs from one with an empty name.
    std::optional<std::string> name;
};
VANTOR_RECORD(UpdateLobby, lobbyId, data, name)

struct UpdateLobbyPlayer {
    static constexpr auto kName = "lobby.updatePlayer";
    using Reply = Lobby;
    std::string lobbyId;
    std::string playerId;
    LobbyDataUpdate data;
};
VANTOR_RECORD(UpdateLobbyPlayer, lobbyId, playerId, data)

struct LobbyHeartbeat {
    static constexpr auto kName = "lobby.heartbeat";
    using Reply = void;
    std::string lobbyId;
};
VANTOR_RECORD(LobbyHeartbeat, lobbyId)

struct RemoveLobbyPlayer {
    static constexpr auto kName = "lobby.removePlayer";
    using Reply = void;
    std::string lobbyId;
    std::string playerId;
};
VANTOR_RECORD(RemoveLobbyPlayer, lobbyId, playerId)

struct DeleteLobby {
    static constexpr auto kName = "lobby.delete";
    using Reply = void;
    std::string lobbyId;
};
VANTOR_RECORD(DeleteLobby, lobbyId)

// The first notice comes at once, so that nothing is missed between joining and subscribing.
struct SubscribeToLobby {
    // The answer carries no lobby; its state comes in LobbyNotice events.
    static constexpr auto kName = "lobby.subscribe";
    using Reply = void;
    std::string lobbyId;
};
VANTOR_RECORD(SubscribeToLobby, lobbyId)

struct UnsubscribeFromLobby {
    static constexpr auto kName = "lobby.unsubscribe";
    using Reply = void;
    std::string lobbyId;
};
VANTOR_RECORD(UnsubscribeFromLobby, lobbyId)

// The lobby after a change: none when it was deleted, and without the receiver when they were removed from it.
struct LobbyNotice {
    // There is no Reply, as this is an event: DecodeServerMessage knows it by its name and takes
    // the record from "data".
    static constexpr auto kName = "lobby.changed";
    // Stands apart from the lobby because, after a deletion, it alone tells which one is meant.
    std::string lobbyId;
    // When present, FindPlayer with the receiver's own id gives null if they were removed.
    std::optional<Lobby> lobby;
};
VANTOR_RECORD(LobbyNotice, lobbyId, lobby)

}  // namespace vantor::wire
