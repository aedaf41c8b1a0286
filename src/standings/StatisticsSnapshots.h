// The figures of each tab of the statistics window, read from the profile at every refresh. The last-game tab shows
// the held game instead, with the history of that game's level.
#pragma once

#include <optional>

#include "standings/LastGameStatistics.h"

namespace vantor {

struct ClientIdentity;

enum class StatisticsTab { LastGame, Total, PvP, Normal, Hard, VeryHard };

// Every level tab starts as the Total figures and overwrites all of them but the change, which stays 0.
StatisticsSnapshot BuildAllTimeSnapshot(const ClientIdentity& profile, StatisticsTab tab);
// The held game, drawn over its level's history with its new rating at the end.
StatisticsSnapshot BuildLastGameSnapshot(const ClientIdentity& profile, const LastGame& game);
// PvP, Hard and Extreme have histories of their own; every other level, Learn included, draws Normal's.
const std::string& GetHistoryForLevel(const ClientIdentity& profile, int level);

}  // namespace vantor
