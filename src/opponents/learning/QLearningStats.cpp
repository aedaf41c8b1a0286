/*
 * Keeps a run's totals in memory and appends one CSV row for each finished round. Rewards collect
 * between rounds through AddReward; LogRound then derives the rates, has the row written and
 * clears the round's reward. The statistics count from the human's side, so the opponent's wins
 * are the human's losses, and the Lost fields fill the Won columns.
 */
#include "opponents/learning/QLearningStats.h"

#include "base/Files.h"
#include "base/Log.h"

namespace vantor {
namespace {

constexpr std::string_view kHeader =
    "RoundsPlayed,RoundsWon,roundWinrate,RoundReward,CumulativeReward,avgReward,Response Count,States created,"
    "States found,Trick Played count,WonTricks,TrickWinRate,ELO,Epsilon\n";

// A round can end by a rule break before any trick has been counted.
float Rate(int part, int whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

void QLearningStats::Open(bool deleteOldFile) {
    const std::string statsLogPath = files_.PathOf(kFileName);
    if (deleteOldFile && files_.Exists(kFileName)) {
        files_.Remove(kFileName);
        log_.Info("🧹 QAI Stats log file reset at: {}", statsLogPath);
    }
    log_.Info("📁 QAI Stats will be saved to: {}", statsLogPath);
}

void QLearningStats::AddReward(float reward) {
    ++rewardUpdateCounter;
    roundReward += reward;
    CumulativeReward += reward;
}

void QLearningStats::LogRound(int ELO, const GameModel::Statistics& stats, float epsilon) {
    ++roundsPlayed;
    // Uses the count just raised: if the human won 6 rounds and lost 4, the opponent's rate is 4 /
    // 10 = 0.4.
    roundWinRate = Rate(stats.LostRounds, roundsPlayed);
    if (roundsPlayed != stats.WonRounds + stats.LostRounds) log_.Error("Error in Calculation of totalrounds");
    tricksPlayedCount = stats.WonTricks + stats.LostTricks;
    trickWinRate = Rate(stats.LostTricks, tricksPlayedCount);
    try {
        WriteRow(ELO, stats, epsilon);
    } catch (const FileError& error) {
        log_.Warning("QLearningAI: The round's statistics were not written. {}", error.what());
    }
    // Cleared even when the row could not be written, so that one round's reward never runs into
    // the next.
    roundReward = 0;
}

void QLearningStats::WriteRow(int ELO, const GameModel::Statistics& stats, float epsilon) {
    // The flag is set only after the header went through; if Write throws, the next round tries it
    // again.
    if (!csvInitialized_) files_.Write(kFileName, kHeader);
    csvInitialized_ = true;
    const float avgReward = CumulativeReward / static_cast<float>(roundsPlayed);
    files_.Append(kFileName, fmt::format("{},{},{:.3f},{:.2f},{:.3f},{:.2f},{},{},{},{},{},{},{},{}\n", roundsPlayed,
                                         stats.LostRounds, roundWinRate, roundReward, CumulativeReward, avgReward,
                                         responseCount, statesCreated, statesFound, tricksPlayedCount, stats.LostTricks,
                                         trickWinRate, ELO, epsilon));
}

}  // namespace vantor
