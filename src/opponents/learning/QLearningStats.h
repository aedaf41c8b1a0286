// The learning opponent's counters for this run, and the CSV file that gets one row of them for every round.
// Nothing reads the file back; it is there to plot how learning goes.
#pragma once

#include <cstdint>

#include "rules/GameModel.h"

namespace vantor {

class Files;
class Log;

class QLearningStats {
public:
    static constexpr char kFileName[] = "qai_stats.csv";

    QLearningStats(Files& files, const Log& log) : files_(files), log_(log) {}

    void Open(bool deleteOldFile);
    void AddReward(float reward);
    // `stats` counts from the human player's side. The first round of a run starts the file anew.
    void LogRound(int ELO, const GameModel::Statistics& stats, float epsilon);

    int responseCount = 0;
    std::int64_t statesCreated = 0;
    std::int64_t statesFound = 0;
    float roundWinRate = 0;
    float CumulativeReward = 0;
    int rewardUpdateCounter = 0;
    float roundReward = 0;
    int tricksPlayedCount = 0;
    float trickWinRate = 0;
    int roundsPlayed = 0;

private:
    void WriteRow(int ELO, const GameModel::Statistics& stats, float epsilon);

    Files& files_;
    const Log& log_;
    bool csvInitialized_ = false;
};

}  // namespace vantor
