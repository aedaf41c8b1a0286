/*
 * Packs each request into its wire record and returns the task of the server call without awaiting
 * it. Nothing is cached or checked here, so offset and limit reach the server as given, and errors
 * arrive through the task.
 */
#include "cloud/LeaderboardsClient.h"

#include "cloud/Calls.h"

namespace vantor::cloud {

Task<wire::RankedScore> LeaderboardsClient::AddPlayerScoreAsync(std::string leaderboardId, double score) {
    return Call(connection_, wire::AddScore{std::move(leaderboardId), score});
}

Task<wire::RankedScore> LeaderboardsClient::GetPlayerScoreAsync(std::string leaderboardId) {
    return Call(connection_, wire::GetOwnScore{std::move(leaderboardId)});
}

Task<std::vector<wire::RankedScore>> LeaderboardsClient::GetScoresAsync(std::string leaderboardId, int offset,
                                                                        int limit) {
    return Call(connection_, wire::GetScores{std::move(leaderboardId), offset, limit});
}

}  // namespace vantor::cloud
