// Writes the signed-in player's scores and reads the boards.
#pragma once

#include "base/Task.h"
#include "wire/messages/Leaderboards.h"

namespace vantor::cloud {

class ServiceConnection;

class LeaderboardsClient {
public:
    explicit LeaderboardsClient(ServiceConnection& connection) : connection_(connection) {}

    // Replaces the player's score, also with a lower one.
    Task<wire::RankedScore> AddPlayerScoreAsync(std::string leaderboardId, double score);
    // EntryNotFound when the player has no score on the board.
    Task<wire::RankedScore> GetPlayerScoreAsync(std::string leaderboardId);
    Task<std::vector<wire::RankedScore>> GetScoresAsync(std::string leaderboardId, int offset, int limit);

private:
    ServiceConnection& connection_;
};

}  // namespace vantor::cloud
