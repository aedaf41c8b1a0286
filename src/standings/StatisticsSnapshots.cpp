#include "standings/StatisticsSnapshots.h"

#include "profile/ClientIdentity.h"
#include "rules/Levels.h"
#include "standings/StandingsFormats.h"

namespace vantor {
namespace {

// The profile keeps no round-point counters, so every all-time tab repeats the card points there.
#define VANTOR_READ_BLOCK(snapshot, profile, block)          \
    snapshot.BadMoves = profile.block##BadMoves;             \
    snapshot.TimeUpFails = profile.block##TimeUpFails;       \
    snapshot.WonTricks = profile.block##WonTricks;           \
    snapshot.LostTricks = profile.block##LostTricks;         \
    snapshot.WonPoints = profile.block##WonPoints;           \
    snapshot.LostPoints = profile.block##LostPoints;         \
    snapshot.WonRounds = profile.block##WonRounds;           \
    snapshot.LostRounds = profile.block##LostRounds;         \
    snapshot.WonByPoints = profile.block##WonByPoints;       \
    snapshot.LostByPoints = profile.block##LostByPoints;     \
    snapshot.WonBy4AndLast = profile.block##WonBy4AndLast;   \
    snapshot.LostBy4AndLast = profile.block##LostBy4AndLast; \
    snapshot.WonBy16er = profile.block##WonBy16er;           \
    snapshot.LostBy16er = profile.block##LostBy16er;         \
    snapshot.WonBy24er = profile.block##WonBy24er;           \
    snapshot.LostBy24er = profile.block##LostBy24er;         \
    snapshot.RoundPointsWon = profile.block##WonPoints;      \
    snapshot.RoundPointsLost = profile.block##LostPoints;    \
    snapshot.WonGames = profile.block##WonGames;             \
    snapshot.LostGames = profile.block##LostGames;

StatisticsSnapshot Total(const ClientIdentity& p) {
    StatisticsSnapshot snapshot{.LevelName = "Total",
                                .Elo = standings::MeanRating(p.ELO, p.ELOPvP32A, p.ELO_Hard, p.ELO_VeryHard),
                                .EloHistory = standings::ParseHistory(p.EloHistoryTotal)};
    VANTOR_READ_BLOCK(snapshot, p, Stats)
    return snapshot;
}

}  // namespace

StatisticsSnapshot BuildAllTimeSnapshot(const ClientIdentity& p, StatisticsTab tab) {
    StatisticsSnapshot snapshot = Total(p);
    switch (tab) {
        case StatisticsTab::PvP:
            snapshot.LevelName = "PvP 32 Assisted";
            snapshot.Elo = p.ELOPvP32A;
            snapshot.EloHistory = standings::ParseHistory(p.EloHistoryPvP32A);
            VANTOR_READ_BLOCK(snapshot, p, StatsPvP32A)
            break;
        case StatisticsTab::Normal:
            snapshot.LevelName = "Normal";
            snapshot.Elo = p.ELO;
            snapshot.EloHistory = standings::ParseHistory(p.EloHistoryNormal);
            VANTOR_READ_BLOCK(snapshot, p, StatsNormal)
            break;
        case StatisticsTab::Hard:
            snapshot.LevelName = "Hard";
            snapshot.Elo = p.ELO_Hard;
            snapshot.EloHistory = standings::ParseHistory(p.EloHistoryHard);
            VANTOR_READ_BLOCK(snapshot, p, StatsHard)
            break;
        case StatisticsTab::VeryHard:
            snapshot.LevelName = "Extreme";
            snapshot.Elo = p.ELO_VeryHard;
            snapshot.EloHistory = standings::ParseHistory(p.EloHistoryVeryHard);
            VANTOR_READ_BLOCK(snapshot, p, StatsVeryHard)
            break;
        default:
            break;
    }
    return snapshot;
}

#undef VANTOR_READ_BLOCK

const std::string& GetHistoryForLevel(const ClientIdentity& profile, int level) {
    switch (level) {
        case kLevelPvP:
            return profile.EloHistoryPvP32A;
        case kLevelHard:
            return profile.EloHistoryHard;
        case kLevelExtreme:
            return profile.EloHistoryVeryHard;
        default:
            return profile.EloHistoryNormal;
    }
}

StatisticsSnapshot BuildLastGameSnapshot(const ClientIdentity& profile, const LastGame& game) {
    StatisticsSnapshot snapshot = game.statistics;
    snapshot.EloHistory = standings::EnsureHistoryContainsLatest(
        standings::ParseHistory(GetHistoryForLevel(profile, game.eloEvolution.PlayerLevel)), snapshot.Elo);
    return snapshot;
}

}  // namespace vantor
