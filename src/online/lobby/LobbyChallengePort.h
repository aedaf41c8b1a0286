// What the lobby tells the challenge manager, which connects this when it is created.
#pragma once

#include <functional>
#include <string>

#include "base/Task.h"
#include "wire/Lobby.h"

namespace vantor {

struct LobbyChallengePort {
    std::function<void()> OnLobbyEntered = [] {};
    // Forgets the challenge of a lobby that the player has left or lost, without writing to the lobby.
    std::function<void(const std::string& lobbyId)> ClearMyChallangeStatus = [](const std::string&) {};
    std::function<Task<>()> ResetMyChallangeStatus = [] { return Task<>(); };
    std::function<Task<bool>(const wire::Lobby&, const std::string& reason)>
        ResetChallengeStatusIfRelevantPlayerMissingAsync =
            [](const wire::Lobby&, const std::string&) { return TaskFromResult(false); };

    std::function<void()> CheckForIncomingChallenges = [] {};
    std::function<void()> CheckForAcceptedChallenges = [] {};
    // Some player's status has turned to "accepted".
    std::function<Task<>()> AcceptOwnChallenge = [] { return Task<>(); };
    // A challenge of the player's is open or under way, or a network game is: someone expects the player where it is.
    std::function<bool()> IsChallengeUnderWay = [] { return false; };
};

}  // namespace vantor
