// A live challenge between two players of one lobby, up to its acceptance. The sender writes it into its own player
// data; the receiver finds it there and prompts the player; the sender then watches the receiver's status.
#pragma once

#include <map>
#include <string>

#include "base/Task.h"
#include "wire/Lobby.h"

namespace vantor {

class ChallengeAcceptance;
class ChallengeState;

class ChallengeExchange final : public TaskOwner {
public:
    ChallengeExchange(ChallengeState& state, ChallengeAcceptance& acceptance);

    // Gives whether the challenge was written. An empty `challengeId` makes a new one.
    Task<bool> SendChallenge(std::string targetPlayerId, std::string targetName, std::string challengeId);
    // Tells the sender, by a write whose outcome nobody waits for.
    void Deny();

    void CheckForIncomingChallenges(const wire::Lobby& lobby);
    void CheckForAcceptedChallenges(const wire::Lobby& lobby);
    // Runs both checks on a fresh reading of the lobby, one reading at a time.
    Task<> RefreshLobbyAndCheckForIncomingChallengesAsync();

private:
    bool MayChallenge(const std::string& targetPlayerId) const;
    Task<> ReadBack(std::string lobbyId, std::string targetPlayerId);
    bool IsChallengingMe(const wire::LobbyPlayer& player);
    // Logs an entry that is ignored the first time it is seen: every lobby event and every poll sees it again.
    void NoteIgnored(const wire::LobbyPlayer& player, std::string why);

    ChallengeState& state_;
    ChallengeAcceptance& acceptance_;
    bool _incomingChallengeRefreshInFlight = false;
    // What was last logged as ignored, by player, for the players of the last lobby checked.
    std::map<std::string, std::string> ignoredEntries_;
};

}  // namespace vantor
