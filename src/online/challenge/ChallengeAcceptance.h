// Turns an accepted challenge into a relay connection. It runs on both sides: on the receiver when the player accepts,
// and on the sender when it sees that. The host publishes a join code in its lobby data, for which the client waits.
//
// Every failure ends in a message box.
#pragma once

#include <optional>
#include <string>

#include "base/Task.h"
#include "online/ChallangeStatus.h"
#include "online/challenge/ChallengeRules.h"

namespace vantor {

class ChallengeBackend;
class ChallengeState;
class ChallengerLobby;
class HandledChallenges;

class ChallengeAcceptance final : public TaskOwner {
public:
    static constexpr int kMaxConnections = 4;
    static constexpr int kJoinCodeTries = 12;
    static constexpr double kJoinCodeTrySeconds = 1;

    ChallengeAcceptance(ChallengeState& state, ChallengerLobby& challengerLobby, HandledChallenges& handled,
                        ChallengeBackend& backend);

    // Does nothing while an acceptance is running.
    Task<> AcceptChallenge();
    bool IsInFlight() const { return _acceptChallengeInFlight; }

private:
    Task<> Prepare();
    Task<> Connect(bool iAmChallenger);
    Task<> Host(std::string lobbyId, bool useWs);
    Task<> Join(std::string lobbyId, std::string hostPlayerId);
    Task<std::optional<RelayMetadata>> WaitForJoinCode(std::string lobbyId, std::string hostPlayerId);
    Task<std::optional<RelayMetadata>> ReadJoinCode(std::string lobbyId, std::string hostPlayerId, bool byQuery);

    ChallangeStatus BuildOpponentStatusForNetworkEvent(const wire::LobbyPlayer& opponent) const;
    void Drop(const char* message);
    Task<> Fail(const char* title, const char* message);

    ChallengeState& state_;
    ChallengerLobby& challengerLobby_;
    HandledChallenges& handled_;
    ChallengeBackend& backend_;
    bool _acceptChallengeInFlight = false;
};

}  // namespace vantor
