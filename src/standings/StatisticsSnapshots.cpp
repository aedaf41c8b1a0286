/*
 * Builds the figures for the statistics tabs from the player's profile or from a held game. An
 * all-time snapshot begins as the totals; a table then maps a level tab to the profile fields that
 * replace them. The last-game snapshot instead copies the game's own figures and takes only the
 * history from the profile. Results are returned by value, and the profile is only read.
 */
#include "standings/StatisticsSnapshots.h"

#include <array>

#include "profile/ClientIdentity.h"
#include "standings/StandingsFormats.h"

namespace vantor {
namespace {

// The profile keeps no round-point counters, so every all-time tab repeats the card points there.
#define VANTOR_READ_BLOCK(snapshot, profile, block)              \
    (snapshot).BadMoves = (profile).block##BadMoves;             \
    (snapshot).TimeUpFails = (profile).block##TimeUpFails;       \
    (snapshot).WonTricks = (profile).block##WonTricks;           \
    (snapshot).LostTricks = (profile).block##LostTricks;         \
    (snapshot).WonPoints = (profile).block##WonPoints;           \
    (snapshot).LostPoints = (profile).block##LostPoints;         \
    (snapshot).WonRounds = (profile).block##WonRounds;           \
    (snapshot).LostRounds = (profile).block##LostRounds;         \
    (snapshot).WonByPoints = (profile).block##WonByPoints;       \
    (snapshot).LostByPoints = (profile).block##LostByPoints;     \
    (snapshot).WonBy4AndLast = (profile).block##WonBy4AndLast;   \
    (snapshot).LostBy4AndLast = (profile).block##LostBy4AndLast; \
    (snapshot).WonBy16er = (profile).block##WonBy16er;           \
    (snapshot).LostBy16er = (profile).block##LostBy16er;         \
    (snapshot).WonBy24er = (profile).block##WonBy24er;           \
    (snapshot).LostBy24er = (profile).block##LostBy24er;         \
    (snapshot).RoundPointsWon = (profile).block##WonPoints;      \
    (snapshot).RoundPointsLost = (profile).block##LostPoints;    \
    (snapshot).WonGames = (profile).block##WonGames;             \
    (snapshot).LostGames = (profile).block##LostGames;

StatisticsSnapshot Total(const ClientIdentity& p) {
    StatisticsSnapshot snapshot{.LevelName = "Total",
                                .Elo = standings::MeanRating(p.ELO, p.ELOPvP32A, p.ELO_Hard, p.ELO_VeryHard),
                                .EloHistory = standings::ParseHistory(p.EloHistoryTotal)};
    // The macro joins the block name to each field, so Stats reads StatsBadMoves, StatsWonGames
    // and so on. It ends with its own semicolon.
    VANTOR_READ_BLOCK(snapshot, p, Stats)
    return snapshot;
}

// The level tabs differ only in the fields they read.
struct LevelTab {
    StatisticsTab tab;
    const char* name;
    // Pointers to members let one loop read a different field for each tab.
    int ClientIdentity::* elo;
    std::string ClientIdentity::* history;
    void (*read)(StatisticsSnapshot&, const ClientIdentity&);
};
// Joining names happens in the preprocessor, so each block needs a function of its own. The lambda
// captures nothing, which is what lets it convert to the plain function pointer in LevelTab.
#define VANTOR_BLOCK_READER(block) \
    [](StatisticsSnapshot& snapshot, const ClientIdentity& p) { VANTOR_READ_BLOCK(snapshot, p, block) }
// A new level tab needs a row here; a tab without one shows the totals.
const std::array<LevelTab, 4> kLevelTabs{{
    {StatisticsTab::PvP, "PvP 32 Assisted", &ClientIdentity::ELOPvP32A, &ClientIdentity::EloHistoryPvP32A,
     VANTOR_BLOCK_READER(StatsPvP32A)},
    {StatisticsTab::Normal, "Normal", &ClientIdentity::ELO, &ClientIdentity::EloHistoryNormal,
     VANTOR_BLOCK_READER(StatsNormal)},
    {StatisticsTab::Hard, "Hard", &ClientIdentity::ELO_Hard, &ClientIdentity::EloHistoryHard,
     VANTOR_BLOCK_READER(StatsHard)},
    {StatisticsTab::VeryHard, "Extreme", &ClientIdentity::ELO_VeryHard, &ClientIdentity::EloHistoryVeryHard,
     VANTOR_BLOCK_READER(StatsVeryHard)},
}};
#undef VANTOR_BLOCK_READER

}  // namespace

// LastGame and Total match no row and return the totals unchanged. For Hard, the name, ELO_Hard,
// EloHistoryHard and the StatsHard counters replace them.
StatisticsSnapshot BuildAllTimeSnapshot(const ClientIdentity& p, StatisticsTab tab) {
    StatisticsSnapshot snapshot = Total(p);
    for (const LevelTab& level : kLevelTabs) {
        if (level.tab != tab) continue;
        snapshot.LevelName = level.name;
        snapshot.Elo = p.*level.elo;
        snapshot.EloHistory = standings::ParseHistory(p.*level.history);
        level.read(snapshot, p);
    }
    return snapshot;
}

#undef VANTOR_READ_BLOCK

const std::string& GetHistoryForLevel(const ClientIdentity& profile, int level) {
    return profile.EloHistoryForLevel(level);
}

StatisticsSnapshot BuildLastGameSnapshot(const ClientIdentity& profile, const LastGame& game) {
    // Copied first, because the rating it brings along is the one compared with the history's end
    // below.
    StatisticsSnapshot snapshot = game.statistics;
    // The level comes from the game, not from the profile's present level. A stored "1200,1215"
    // with a new rating of 1230 is drawn as 1200, 1215, 1230; if the rating is 1215, nothing is
    // added.
    snapshot.EloHistory = standings::EnsureHistoryContainsLatest(
        standings::ParseHistory(GetHistoryForLevel(profile, game.eloEvolution.PlayerLevel)), snapshot.Elo);
    return snapshot;
}

}  // namespace vantor
