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
