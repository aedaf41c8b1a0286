// One row of the leaderboard window, as the window keeps it.
#pragma once

#include <string>

namespace vantor {

struct LeaderboardEntry {
    int rank = 0;  // 0 for the best; rows show rank + 1
    std::string playerId;
    std::string playerName;
    int score = 0;  // cut toward zero
    bool isLocalPlayer = false;
    std::string locale;
    // Filled in from the challenge service, or from its answers of the last five minutes.
    bool pushAvailabilityKnown = false;
    bool canReceivePush = false;
    std::string pushPlatform;
    std::string pushAvailabilityReason;
};

}  // namespace vantor
