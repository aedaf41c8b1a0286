/*
 * Games are added to the profile's counters, and the counters read back, through constant tables
 * that pair a member of Statistics with its total in ClientIdentity. Read and Add walk whichever
 * table they are given, and BlockOf picks it from the level. AddEloHistory takes the mean from the
 * identity's ratings as they stand, so these must be updated first if the total history is to
 * include the game.
 */
#include "profile/ProfileStatistics.h"

#include <span>

#include "base/Numbers.h"
#include "base/Text.h"
#include "rules/Levels.h"

namespace vantor {
namespace {

struct Counter {
    int GameModel::Statistics::* ofGame;
    int ClientIdentity::* total;
};
using Block = std::span<const Counter>;

// Pastes the block's prefix onto the counter's name: a counter X in the Hard block pairs
// Statistics::X with ClientIdentity::StatsHardX. A counter without such a member stops the build.
#define VANTOR_PAIR(counter, block) {&GameModel::Statistics::counter, &ClientIdentity::block##counter},
constexpr Counter kOverall[] = {VANTOR_OVERALL_COUNTERS(VANTOR_PAIR, Stats)};
constexpr Counter kNormal[] = {VANTOR_LEVEL_COUNTERS(VANTOR_PAIR, StatsNormal)};
constexpr Counter kPvP[] = {VANTOR_LEVEL_COUNTERS(VANTOR_PAIR, StatsPvP32A)};
constexpr Counter kHard[] = {VANTOR_LEVEL_COUNTERS(VANTOR_PAIR, StatsHard)};
constexpr Counter kExtreme[] = {VANTOR_LEVEL_COUNTERS(VANTOR_PAIR, StatsVeryHard)};
#undef VANTOR_PAIR

Block BlockOf(int level) {
    if (level == kLevelPvP) return kPvP;
    if (level == kLevelHard) return kHard;
    if (level == kLevelExtreme) return kExtreme;
    return kNormal;
}

GameModel::Statistics Read(const ClientIdentity& identity, Block block) {
    GameModel::Statistics stats;
    for (const auto [ofGame, total] : block) stats.*ofGame = identity.*total;
    return stats;
}

void Add(ClientIdentity& identity, Block block, const GameModel::Statistics& stats) {
    for (const auto [ofGame, total] : block) {
        // Summed in 64 bits, where 2147483647 + 5 is 2147483652 and not an int overflow, and only
        // then brought back to an int.
        identity.*total = SaturateToInt(std::int64_t{identity.*total} + stats.*ofGame);
    }
}

}  // namespace

int MeanElo(const ClientIdentity& identity) {
    const std::int64_t sum =
        std::int64_t{identity.ELO} + identity.ELOPvP32A + identity.ELO_Hard + identity.ELO_VeryHard;
    // A sum of 6002 becomes 1500.5 before RoundToEven makes an int of it.
    return RoundToEven(static_cast<float>(sum) * 0.25f);
}

GameModel::Statistics OverallStats(const ClientIdentity& identity) {
    return Read(identity, kOverall);
}

GameModel::Statistics StatsForLevel(const ClientIdentity& identity, int level) {
    return Read(identity, BlockOf(level));
}

void AddOverallStats(ClientIdentity& identity, const GameModel& game) {
    Add(identity, kOverall, game.Stats);
}

void AddStatsForLevel(ClientIdentity& identity, const GameModel& game) {
    Add(identity, BlockOf(game.Player.PlayerLevel), game.Stats);
}

void AddEloHistory(ClientIdentity& identity, const GameModel& game) {
    std::string& history = identity.EloHistoryForLevel(game.Player.PlayerLevel);
    history = AppendBoundedHistory(history, game.Player.ELO);
    identity.EloHistoryTotal = AppendBoundedHistory(identity.EloHistoryTotal, MeanElo(identity));
}

std::string AppendBoundedHistory(const std::string& history, int value) {
    constexpr std::size_t kKept = kMaxEloHistoryEntries - 1;
    std::vector<std::string> entries = Split(history, ',');
    // Makes room for the new entry: at most 6999 stay, so the list ends at 7000 or fewer. The size
    // test also keeps end() - kKept from pointing before the beginning.
    if (entries.size() > kKept) entries.erase(entries.begin(), entries.end() - kKept);
    // Without this, a blank entry would leave a stray comma: "1500,,1510" with 1520 added becomes
    // "1500,1510,1520".
    std::erase(entries, "");
    entries.push_back(std::to_string(value));
    return Join(entries, ",");
}

}  // namespace vantor
