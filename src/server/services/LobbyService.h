// Lobbies, in memory. A player is in one at a time; a lobby lasts as long as its owner stays and sends heartbeats.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "server/core/ServiceContext.h"
#include "wire/messages/Lobbies.h"

namespace vantor::server {

class LobbyService {
public:
    // Two missed heartbeats are forgiven.
    static constexpr double kHeartbeatTimeoutSeconds = 50;
    // Together these keep the answer to the largest query well below what a connection may queue.
    static constexpr int kMaxPlayers = 8;
    static constexpr std::size_t kMaxNameBytes = 256;
    static constexpr std::size_t kMaxDataBytes = 2048;
    // And this keeps it readable for the game's client, which takes 33,000 members in a message (wire/Limits.h): its
    // bytes alone let a map of one-letter keys hold some 270, and a page of 14 lobbies full of such maps is too wide.
    // The game writes 9 keys to its lobby's data and at most 12 to a player's: 7 on joining, 3 more with a challenge
    // sent ("targetPlayerId", "sourceId", "challengeId") and 2 for the host ("relayCode", "relayWs"). Twice that
    // leaves room for newer games. The widest page is then 2 members of the answer and 100 lobbies, each an element
    // with 6 fields, 24 keys and 8 players, each an element with 2 fields and 24 keys:
    // 2 + 100 * (1 + 6 + 24 + 8 * (1 + 2 + 24)) = 24,702, some three quarters of what the client takes
    // (LobbyService.cpp checks it).
    static constexpr std::size_t kMaxDataKeys = 24;

    explicit LobbyService(ServiceContext context);

    bool ShareALobby(const std::string& playerId, const std::string& otherId) const;
    // The id of the lobby that the player is in, or empty.
    std::string LobbyOf(const std::string& playerId) const;

private:
    struct Room {
        wire::Lobby lobby;
        std::uint64_t number = 0;
        std::set<std::string> subscribers;
        Connection expiry;
    };

    wire::Lobby Create(const Caller& caller, const wire::CreateLobby& request);
    wire::Lobby Join(const Caller& caller, const wire::JoinLobby& request);
    wire::Lobby Get(const Caller& caller, const wire::GetLobby& request);
    std::vector<wire::Lobby> Query(const Caller& caller, const wire::QueryLobbies& request);
    wire::Lobby Update(const Caller& caller, const wire::UpdateLobby& request);
    wire::Lobby UpdatePlayer(const Caller& caller, const wire::UpdateLobbyPlayer& request);
    void Heartbeat(const Caller& caller, const wire::LobbyHeartbeat& request);
    void RemovePlayer(const Caller& caller, const wire::RemoveLobbyPlayer& request);
    void Delete(const Caller& caller, const wire::DeleteLobby& request);
    void Subscribe(const Caller& caller, const wire::SubscribeToLobby& request);
    void Unsubscribe(const Caller& caller, const wire::UnsubscribeFromLobby& request);

    Room& Find(const std::string& lobbyId);
    Room& FindAsMember(const Caller& caller, const std::string& lobbyId);
    Room& FindAsOwner(const Caller& caller, const std::string& lobbyId);
    void KeepAlive(Room& room);
    void Leave(const std::string& playerId);
    void Remove(Room& room, std::string playerId);
    void Close(Room& room);
    void Announce(const Room& room) const;

    ServiceContext context_;
    std::unordered_map<std::string, Room> rooms_;
    // The rooms by age, and by the players who are in them.
    std::map<std::uint64_t, const Room*> byNumber_;
    std::unordered_map<std::string, Room*> byPlayer_;
    std::uint64_t lastNumber_ = 0;
    Connection playerGone_;
};

}  // namespace vantor::server
