// One challenge, as the local player knows it and as the challenge channels carry it.
#pragma once

#include <string>

#include "online/LobbyKeys.h"

namespace vantor {

// The source is the challenger and the target the one challenged. The rating and the level are decimal texts.
struct ChallangeStatus {
    static ChallangeStatus Empty() { return {}; }

    challangeStatusValues challangeStatus = challangeStatusValues::available;
    std::string targetPlayerId;
    std::string targetPlayerName;
    std::string sourcePlayerName;
    std::string sourceId;
    std::string sourceElo;
    std::string sourceLevel;
    std::string challengeId;
    // Empty on the receiving side of a live challenge.
    std::string sourceLobbyId;

    bool operator==(const ChallangeStatus&) const = default;
};

struct ChallengeRequestResult {
    bool Success = false;
    // Empty when the request stopped before an id was made.
    std::string ChallengeId;
    bool UsedLiveLobbyChallenge = false;
    bool PushChallengeLimitReached = false;
};

struct ChallengePushAllowanceInfo {
    int UsedCount = 0;
    int MaxCount = 0;
    bool LimitReached = false;
};

}  // namespace vantor
