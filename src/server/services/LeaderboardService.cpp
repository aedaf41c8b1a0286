/*
 * Ranks players on a fixed set of leaderboards. The scores table is the record, and each board is
 * also held in memory as a sorted vector, where an entry's index is its rank. The constructor
 * loads and sorts the boards, Add changes table and vector together, and Own and Page read
 * positions from the vector and names through the database. The lookups rely on the two agreeing,
 * so a score must not be written to the table by another way.
 */
#include "server/services/LeaderboardService.h"

#include <algorithm>

namespace vantor::server {
namespace {

// A board added here gets loaded and served without further code; ids outside the list are refused
// by BoardNamed.
constexpr const char* kBoards[] = {"KorvelElo", "KorvelEloHard", "KorvelEloVeryHard", "PvP32Assisted", "PlayerLevels"};

}  // namespace

LeaderboardService::LeaderboardService(ServiceContext context, AuthService& auth)
    : database_(context.database), sessions_(context.sessions), auth_(auth) {
    database_.Define(R"(
        CREATE TABLE IF NOT EXISTS scores (
            id INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL, player TEXT NOT NULL, score REAL NOT NULL,
            UNIQUE (board, player)))");
    for (const char* id : kBoards) {
        // Creates the board even when it has no scores yet, so that BoardNamed finds it.
        Board& board = boards_[id];
        Rows rows = database_.Query("SELECT score, id FROM scores WHERE board = ?", id);
        while (rows.Next()) board.push_back({rows.Real(0), rows.Integer(1)});
        // Sorted once here; Add then keeps the order by inserting in place.
        std::sort(board.begin(), board.end());
    }
    context.dispatcher.Handle(*this, &LeaderboardService::Add);
    context.dispatcher.Handle(*this, &LeaderboardService::Own);
    context.dispatcher.Handle(*this, &LeaderboardService::Page);
}

wire::RankedScore LeaderboardService::Add(const Caller& caller, const wire::AddScore& request) {
    Board& board = BoardNamed(request.leaderboardId);
    // Read before the replace, which deletes the old row and with it the only way to find the old
    // entry in the vector. An unchanged score writes nothing and keeps its row id.
    const auto old = EntryOf(request.leaderboardId, caller.playerId);
    if (!old || old->score != request.score) {
        // The table goes first: if this throws, the vector is untouched and still matches.
        database_.Execute("INSERT OR REPLACE INTO scores (board, player, score) VALUES (?, ?, ?)",
                          request.leaderboardId, caller.playerId, request.score);
        // A replaced score gets a new row id, so the entry must carry the one just given.
        const Entry entry{request.score, database_.LastRowId()};
        // The search is repeated for the insert below, since erasing shifts the entries behind it.
        if (old) board.erase(std::lower_bound(board.begin(), board.end(), *old));
        board.insert(std::lower_bound(board.begin(), board.end(), entry), entry);
    }
    return Own(caller, {request.leaderboardId});
}

wire::RankedScore LeaderboardService::Own(const Caller& caller, const wire::GetOwnScore& request) {
    const Board& board = BoardNamed(request.leaderboardId);
    const auto entry = EntryOf(request.leaderboardId, caller.playerId);
    Require(entry.has_value(), ErrorCode::EntryNotFound, "The player has no score on this leaderboard.");
    // The entry read from the table is also in the sorted vector, so a binary search gives its
    // place without walking the board.
    return At(board, std::lower_bound(board.begin(), board.end(), *entry));
}

std::vector<wire::RankedScore> LeaderboardService::Page(const Caller& caller, const wire::GetScores& request) {
    const Board& board = BoardNamed(request.leaderboardId);
    Require(request.offset >= 0 && request.limit >= 1 && request.limit <= kMaxPageSize, ErrorCode::BadRequest,
            "A page starts at 0 or later and has 1 to 1000 entries.");
    // Each entry costs two lookups; four of them weigh about as much as a plain request.
    constexpr double kEntriesPerRequest = 4;
    // Charged by the limit asked for, even if the board is shorter: 100 entries count as 25
    // requests.
    sessions_.Charge(caller, request.limit / kEntriesPerRequest);
    std::vector<wire::RankedScore> page;
    // One transaction, so that the file is not locked anew for every row.
    database_.Transact([&] {
        // An offset past the end is cut to the end, so offset 50 on a board of 30 gives an empty
        // page instead of an invalid iterator.
        auto place = board.begin() + std::min<std::ptrdiff_t>(request.offset, std::ssize(board));
        for (; place != board.end() && std::ssize(page) < request.limit; ++place) page.push_back(At(board, place));
    });
    return page;
}

// The boards are set up in the constructor, and the check keeps a client's id from adding one.
LeaderboardService::Board& LeaderboardService::BoardNamed(const std::string& id) {
    Require(boards_.contains(id), ErrorCode::NotFound, "There is no such leaderboard.");
    return boards_.at(id);
}

std::optional<LeaderboardService::Entry> LeaderboardService::EntryOf(const std::string& boardId,
                                                                     const std::string& playerId) {
    Rows rows = database_.Query("SELECT score, id FROM scores WHERE board = ? AND player = ?", boardId, playerId);
    if (!rows.Next()) return std::nullopt;
    return Entry{rows.Real(0), rows.Integer(1)};
}

// The place must point at an entry, not at the end. Ranks start at 0, so the first entry gets 0,
// and a player without a name gets an empty one.
wire::RankedScore LeaderboardService::At(const Board& board, Board::const_iterator place) {
    const std::string playerId = database_.FindText("SELECT player FROM scores WHERE id = ?", place->row).value();
    return {playerId, auth_.NameOf(playerId).value_or(""), static_cast<int>(place - board.begin()), place->score};
}

}  // namespace vantor::server
