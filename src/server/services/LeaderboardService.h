// The five boards. SQLite holds the scores; their order is also kept in memory, because SQL can find a rank or an
// offset only by counting rows.
#pragma once

#include "server/services/AuthService.h"
#include "wire/messages/Leaderboards.h"

namespace vantor::server {

class LeaderboardService {
public:
    static constexpr int kMaxPageSize = 1000;

    LeaderboardService(ServiceContext context, AuthService& auth);

private:
    struct Entry {
        double score;
        // Grows with every new score, so it settles a tie.
        std::int64_t row;

        bool operator<(const Entry& other) const {
            return score != other.score ? score > other.score : row < other.row;
        }
    };
    // Sorted, the best first.
    using Board = std::vector<Entry>;

    wire::RankedScore Add(const Caller& caller, const wire::AddScore& request);
    wire::RankedScore Own(const Caller& caller, const wire::GetOwnScore& request);
    std::vector<wire::RankedScore> Page(const Caller&, const wire::GetScores& request);

    Board& BoardNamed(const std::string& id);
    std::optional<Entry> EntryOf(const std::string& boardId, const std::string& playerId);
    wire::RankedScore At(const Board& board, Board::const_iterator place);

    Database& database_;
    Sessions& sessions_;
    AuthService& auth_;
    std::map<std::string, Board> boards_;
};

}  // namespace vantor::server
