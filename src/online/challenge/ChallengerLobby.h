// The lobby that the local record's challenge was sent from: checks it, and moves the player there.
//
// Both calls take the challenger's name, rating and level from that lobby, give true at once when the record names no
// lobby, and log why when they give false.
#pragma once

#include <optional>

#include "base/Task.h"
#include "wire/Lobby.h"

namespace vantor {

class ChallengeState;

class ChallengerLobby final : public TaskOwner {
public:
    explicit ChallengerLobby(ChallengeState& state);

    // Before the prompt: whether the challenge could be taken up.
    Task<bool> TryRefreshPushChallengeFromSenderLobbyAsync();
    // On accepting: whether the player is in that lobby now, with the challenger.
    Task<bool> EnsureJoinedPushChallengeLobbyForAcceptAsync();

private:
    Task<std::optional<wire::Lobby>> FindUsableLobby();
    Task<bool> MoveTo(wire::Lobby source);
    void ApplyChallengeSenderDataFromLobbyPlayer(const wire::LobbyPlayer* senderPlayer);

    ChallengeState& state_;
};

}  // namespace vantor
