// One challenge between two players. A copy travels on the channels `RecievedChallange` and
// `NetworkConnectionEstablished`; on the latter, the source fields describe the opponent.
#pragma once

#include <string>

namespace vantor {

// The enumerators' spellings are the "status" texts in a lobby's player data.
enum class challangeStatusValues { available, challanged, challanging, denied, accepted, loggedOut, inProgress };

struct ChallangeStatus {
    challangeStatusValues challangeStatus = challangeStatusValues::available;
    std::string targetPlayerId;
    std::string targetPlayerName;
    std::string sourcePlayerName;
    std::string sourceId;
    std::string sourceElo;    // decimal
    std::string sourceLevel;  // decimal
    std::string challengeId;
    std::string sourceLobbyId;
};

}  // namespace vantor
