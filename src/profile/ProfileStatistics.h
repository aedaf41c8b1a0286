// The profile's blocks of counters, read and added to as `GameModel::Statistics`. Counters that the profile does not
// keep read as 0. PvP, Hard and Extreme have a block of their own; every other level uses that of Normal.
#pragma once

#include <string>

#include "profile/ClientIdentity.h"
#include "rules/GameModel.h"

namespace vantor {

inline constexpr std::size_t kMaxEloHistoryEntries = 7000;

GameModel::Statistics OverallStats(const ClientIdentity& identity);
GameModel::Statistics StatsForLevel(const ClientIdentity& identity, int level);

// The three steps of recording a finished game.
void AddOverallStats(ClientIdentity& identity, const GameModel& game);
void AddStatsForLevel(ClientIdentity& identity, const GameModel& game);
void AddEloHistory(ClientIdentity& identity, const GameModel& game);

// The rounded mean of the four ratings, as `EloHistoryTotal` records it.
int MeanElo(const ClientIdentity& identity);

// Adds a value to a comma list, dropping empty entries and, once the list is full, the oldest.
std::string AppendBoundedHistory(const std::string& history, int value);

}  // namespace vantor
