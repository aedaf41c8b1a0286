// The boards: highest score first; of equal scores, the one that was reached first.
#pragma once

#include <string>
#include <vector>

#include "base/Record.h"

namespace vantor::wire {

struct RankedScore {
    std::string playerId;
    // The player's current name, with its '#' and digits; empty when they have none.
    std::string playerName;
    // 0 for the best.
    int rank = 0;
    double score = 0;
};
VANTOR_RECORD(RankedScore, playerId, playerName, rank, score)

struct AddScore {
    static constexpr auto kName = "leaderboards.addScore";
    using Reply = RankedScore;
    std::string leaderboardId;
    double score = 0;
};
VANTOR_RECORD(AddScore, leaderboardId, score)

struct GetOwnScore {
    static constexpr auto kName = "leaderboards.ownScore";
    using Reply = RankedScore;
    std::string leaderboardId;
};
VANTOR_RECORD(GetOwnScore, leaderboardId)

struct GetScores {
    static constexpr auto kName = "leaderboards.scores";
    using Reply = std::vector<RankedScore>;
    std::string leaderboardId;
    int offset = 0;
    int limit = 10;
};
VANTOR_RECORD(GetScores, leaderboardId, offset, limit)

}  // namespace vantor::wire
