/*
 * Turns a finished game model into two flat records, one with the game's figures and one with the
 * inputs and results of its rating change, and keeps both as encrypted JSON in a single local
 * file. Saving runs from the model through the completion check and the two Create functions to
 * the snapshot save, which tests the game count, encrypts and writes. Loading goes the opposite
 * way and tells a file that gave no record from one that was read but counts no game. Exceptions
 * in the body of either direction are caught there and end as log warnings.
 */
#include "standings/LastGameStatistics.h"

#include <cstdint>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "profile/SimpleEncryption.h"
#include "rules/GameModel.h"
#include "rules/Levels.h"

namespace vantor {
namespace {

using WonState = GameModel::WonState;

std::string Summary(const StatisticsSnapshot& statistics, int level) {
    return fmt::format("Level={}, Games={}/{}, Rounds={}/{}, ELO={}", level, statistics.WonGames, statistics.LostGames,
                       statistics.WonRounds, statistics.LostRounds, statistics.Elo);
}

std::string DescribeModel(const GameModel& gm) {
    return fmt::format("Level={}, Won={}, Games={}/{}, Rounds={}/{}, Tricks={}/{}, ELO={}, Change={}",
                       gm.Player.PlayerLevel, ToString(gm.PlayerWonLastGame), gm.Stats.WonGames, gm.Stats.LostGames,
                       gm.Stats.WonRounds, gm.Stats.LostRounds, gm.Stats.WonTricks, gm.Stats.LostTricks, gm.Player.ELO,
                       gm.Player.lastELOChange);
}

}  // namespace

// The list is positional, so it has to follow the field order of EloStateMatchInput, with each
// player value before the matching opponent value. Many neighbours are plain ints, and swapping
// two of them would still compile but change the rating.
EloRating::EloStateMatchInput LastGameEloEvolutionSnapshot::RatingInput() const {
    return {PlayerOldElo,         OpponentOldElo,    PlayerWon,           PlayerBadMoves,
            OpponentBadMoves,     PlayerTimeUpFails, OpponentTimeUpFails, PlayerWonBy16er,
            OpponentWonBy16er,    PlayerWonBy24er,   OpponentWonBy24er,   PlayerWonBy4AndLast,
            OpponentWonBy4AndLast};
}

bool IsCompletedLastGameModel(const GameModel* gm) {
    return gm && gm->PlayerWonLastGame != WonState::undefined && gm->Stats.WonGames + gm->Stats.LostGames > 0;
}

// Casting the first count widens the whole sum: 2000000000 won and 2000000000 lost give
// 4000000000, which an int cannot hold. 0 and 1 is usable, 0 and 0 is not.
bool IsUsable(const StatisticsSnapshot& statistics) {
    // Wide, as a damaged file may hold any counts.
    return std::int64_t{statistics.WonGames} + statistics.LostGames > 0;
}

// EloHistory is left out and so starts empty. The round points come from the two players, not from
// Stats.
StatisticsSnapshot CreateLastGameSnapshot(const GameModel& gm) {
    const GameModel::Statistics& s = gm.Stats;
    return {.LevelName = GetLevelName(gm.Player.PlayerLevel),
            .Elo = gm.Player.ELO,
            .EloChange = gm.Player.lastELOChange,
            .BadMoves = s.BadMoves,
            .TimeUpFails = s.TimeUpFails,
            .WonTricks = s.WonTricks,
            .LostTricks = s.LostTricks,
            .WonPoints = s.WonPoints,
            .LostPoints = s.LostPoints,
            .WonRounds = s.WonRounds,
            .LostRounds = s.LostRounds,
            .WonByPoints = s.WonByPoints,
            .LostByPoints = s.LostByPoints,
            .WonBy4AndLast = s.WonBy4AndLast,
            .LostBy4AndLast = s.LostBy4AndLast,
            .WonBy16er = s.WonBy16er,
            .LostBy16er = s.LostBy16er,
            .WonBy24er = s.WonBy24er,
            .LostBy24er = s.LostBy24er,
            .RoundPointsWon = gm.Player.GamePoints,
            .RoundPointsLost = gm.Opponent.GamePoints,
            .WonGames = s.WonGames,
            .LostGames = s.LostGames};
}

// The old ratings are worked back from the new ones, so the model must already carry the rating
// change. An ELO of 1210 with a last change of 10 gives an old value of 1200; 985 with a change of
// -15 gives 1000.
LastGameEloEvolutionSnapshot CreateLastGameEloEvolutionSnapshot(const GameModel& gm) {
    const GameModel::Statistics& s = gm.Stats;
    return {.PlayerLevel = gm.Player.PlayerLevel,
            .PlayerOldElo = gm.Player.ELO - gm.Player.lastELOChange,
            .PlayerNewElo = gm.Player.ELO,
            .PlayerEloChange = gm.Player.lastELOChange,
            .OpponentOldElo = gm.Opponent.ELO - gm.Opponent.lastELOChange,
            .OpponentNewElo = gm.Opponent.ELO,
            .OpponentEloChange = gm.Opponent.lastELOChange,
            .PlayerWon = gm.PlayerWonLastGame == WonState::Won,
            .PlayerBadMoves = s.BadMoves,
            .OpponentBadMoves = s.BadMovesOpponent,
            .PlayerTimeUpFails = s.TimeUpFails,
            .OpponentTimeUpFails = s.TimeUpFailsOpponent,
            .PlayerWonBy16er = s.WonBy16er,
            .OpponentWonBy16er = s.LostBy16er,
            .PlayerWonBy24er = s.WonBy24er,
            .OpponentWonBy24er = s.LostBy24er,
            .PlayerWonBy4AndLast = s.WonBy4AndLast,
            .OpponentWonBy4AndLast = s.LostBy4AndLast};
}

std::string LastGameStatisticsFile::Path() const {
    return files_.PathOf(kFileName);
}

void LastGameStatisticsFile::SaveLastGameStatisticsLocal(const GameModel* gm) {
    if (!gm) {
        log_.Warning("Cannot save last-game statistics because GameModel is missing.");
        return;
    }
    // The null test has to come first, since the warning here dereferences the model to describe
    // it.
    if (!IsCompletedLastGameModel(gm)) {
        log_.Warning(
            "Skipped saving last-game statistics because the GameModel does not contain a completed game "
            "result. {}",
            DescribeModel(*gm));
        return;
    }
    SaveLastGameSnapshotLocal(CreateLastGameSnapshot(*gm), CreateLastGameEloEvolutionSnapshot(*gm));
}

void LastGameStatisticsFile::SaveLastGameSnapshotLocal(const StatisticsSnapshot& statistics,
                                                       const LastGameEloEvolutionSnapshot& elo) {
    try {
        // Works on a copy, so clearing the history leaves the caller's record as it was.
        LastGameStatisticsSaveData data{kSchemaVersion, statistics, elo};
        data.statistics.EloHistory.clear();
        if (!IsUsable(data.statistics)) {
            log_.Warning("Skipped saving unusable last-game statistics. {}", Summary(statistics, elo.PlayerLevel));
            return;
        }
        // Serializing and encrypting finish before Write is called, so an exception in either
        // leaves the stored file untouched.
        files_.Write(kFileName, SimpleEncryption::Encrypt(DumpJson(ToJson(data))));
        log_.Info("Saved last-game statistics locally to {}", Path());
    } catch (const std::exception& error) {
        log_.Warning("Failed to save last-game statistics locally: {}", error.what());
    }
}

std::optional<LastGameStatisticsFile::Loaded> LastGameStatisticsFile::TryLoad() {
    try {
        const std::optional<std::string> content = files_.Read(kFileName);
        if (!content || content->empty()) return std::nullopt;
        // The prefix alone decides whether the content is decrypted or parsed as it stands.
        const std::string text =
            content->starts_with(SimpleEncryption::Prefix) ? SimpleEncryption::Decrypt(*content) : *content;
        const Json json = ParseJson(text);
        // Valid JSON that is not an object, such as an array or a number, is turned away before
        // the fields are read.
        if (!json.is_object()) return std::nullopt;
        LastGameStatisticsSaveData data;
        ReadJson(json, data);
        if (data.schemaVersion != kSchemaVersion) return std::nullopt;
        // A history found in the file is dropped here too, so loaded records have the same form as
        // saved ones.
        data.statistics.EloHistory.clear();
        const bool usable = IsUsable(data.statistics);
        if (usable) {
            log_.Info("Loaded last-game statistics from local storage: {}", Path());
        } else {
            log_.Warning("Ignored unusable saved last-game statistics from local storage: {}. {}", Path(),
                         Summary(data.statistics, data.eloEvolution.PlayerLevel));
        }
        return Loaded{{data.statistics, data.eloEvolution}, usable};
    } catch (const std::exception& error) {
        log_.Warning("Failed to load last-game statistics locally: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace vantor
