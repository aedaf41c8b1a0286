// The last finished game, kept in "last_game_statistics.json" so that the statistics window can show it and explain
// its rating change after a restart. The file is the "ENC:" form over compact JSON; plain JSON is read as well.
//
// Only a finished game is ever written, and a file is never deleted: each finished game replaces the one before.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"
#include "rules/EloRating.h"

namespace vantor {

class Files;
class Log;
struct GameModel;

// The figures of one tab of the statistics window.
struct StatisticsSnapshot {
    std::string LevelName;
    int Elo = 0;
    int EloChange = 0;
    int BadMoves = 0;
    int TimeUpFails = 0;
    int WonTricks = 0;
    int LostTricks = 0;
    int WonPoints = 0;
    int LostPoints = 0;
    int WonRounds = 0;
    int LostRounds = 0;
    int WonByPoints = 0;
    int LostByPoints = 0;
    int WonBy4AndLast = 0;
    int LostBy4AndLast = 0;
    int WonBy16er = 0;
    int LostBy16er = 0;
    int WonBy24er = 0;
    int LostBy24er = 0;
    int RoundPointsWon = 0;
    int RoundPointsLost = 0;
    int WonGames = 0;
    int LostGames = 0;
    // Oldest first. Always written empty: on display it is the level's history from the profile.
    std::vector<int> EloHistory;

    bool operator==(const StatisticsSnapshot&) const = default;
};
VANTOR_RECORD(StatisticsSnapshot, LevelName, Elo, EloChange, BadMoves, TimeUpFails, WonTricks, LostTricks, WonPoints,
              LostPoints, WonRounds, LostRounds, WonByPoints, LostByPoints, WonBy4AndLast, LostBy4AndLast, WonBy16er,
              LostBy16er, WonBy24er, LostBy24er, RoundPointsWon, RoundPointsLost, WonGames, LostGames, EloHistory)

// The rating inputs and results of the last game. The opponent's achievements are the player's losses of that kind.
struct LastGameEloEvolutionSnapshot {
    int PlayerLevel = 0;
    int PlayerOldElo = 0;
    int PlayerNewElo = 0;
    int PlayerEloChange = 0;
    int OpponentOldElo = 0;
    int OpponentNewElo = 0;
    int OpponentEloChange = 0;
    bool PlayerWon = false;
    int PlayerBadMoves = 0;
    int OpponentBadMoves = 0;
    int PlayerTimeUpFails = 0;
    int OpponentTimeUpFails = 0;
    int PlayerWonBy16er = 0;
    int OpponentWonBy16er = 0;
    int PlayerWonBy24er = 0;
    int OpponentWonBy24er = 0;
    int PlayerWonBy4AndLast = 0;
    int OpponentWonBy4AndLast = 0;

    bool operator==(const LastGameEloEvolutionSnapshot&) const = default;

    // The rating inputs of the game, the player as side A. The stored results are not among them.
    EloRating::EloStateMatchInput RatingInput() const;
};
VANTOR_RECORD(LastGameEloEvolutionSnapshot, PlayerLevel, PlayerOldElo, PlayerNewElo, PlayerEloChange, OpponentOldElo,
              OpponentNewElo, OpponentEloChange, PlayerWon, PlayerBadMoves, OpponentBadMoves, PlayerTimeUpFails,
              OpponentTimeUpFails, PlayerWonBy16er, OpponentWonBy16er, PlayerWonBy24er, OpponentWonBy24er,
              PlayerWonBy4AndLast, OpponentWonBy4AndLast)

struct LastGameStatisticsSaveData {
    int schemaVersion = 1;
    StatisticsSnapshot statistics;
    LastGameEloEvolutionSnapshot eloEvolution;
};
VANTOR_RECORD(LastGameStatisticsSaveData, schemaVersion, statistics, eloEvolution)

struct LastGame {
    StatisticsSnapshot statistics;
    LastGameEloEvolutionSnapshot eloEvolution;
};

// A model holds a finished game when its result is set and it counts a won or lost game.
bool IsCompletedLastGameModel(const GameModel* gm);
StatisticsSnapshot CreateLastGameSnapshot(const GameModel& gm);
LastGameEloEvolutionSnapshot CreateLastGameEloEvolutionSnapshot(const GameModel& gm);
// At least one won or lost game.
bool IsUsable(const StatisticsSnapshot& statistics);

class LastGameStatisticsFile {
public:
    static constexpr const char* kFileName = "last_game_statistics.json";
    static constexpr int kSchemaVersion = 1;

    LastGameStatisticsFile(Files& files, Log& log) : files_(files), log_(log) {}

    // The game loop's entry. Never throws; anything but a finished game only gives a warning.
    void SaveLastGameStatisticsLocal(const GameModel* gm);
    // Never throws; a record without a game is not written.
    void SaveLastGameSnapshotLocal(const StatisticsSnapshot& statistics, const LastGameEloEvolutionSnapshot& elo);

    struct Loaded {
        LastGame game;
        bool usable = false;
    };
    // Nothing for a missing, empty, unreadable or damaged file, or one of another version: the caller keeps what it
    // holds. A record without a game is returned as unusable, which clears what the caller holds.
    std::optional<Loaded> TryLoad();

private:
    std::string Path() const;

    Files& files_;
    Log& log_;
};

}  // namespace vantor
