/*
 * Writes a rating calculation to the log as formulas with their numbers filled in. For a full
 * rating the order is input and rules, then the steps of side A and side B, then a summary of
 * both. Nothing is recalculated here: the lines print the values stored in the breakdown, so they
 * show what the rating really used.
 */
#include "rules/EloLog.h"

#include "base/Log.h"
#include "base/Text.h"

namespace vantor {
namespace {

using EloBreakdown = EloRating::EloBreakdown;

// Formats the text first and hands it to the log as an argument, so braces inside a label are not
// read as placeholders. The `format_string` parameter still lets the compiler check each format
// against its arguments.
template <class... Args>
void Green(Log& log, fmt::format_string<const Args&...> format, const Args&... args) {
    log.Info("<color=green>{}</color>", fmt::vformat(format, fmt::make_format_args(args...)));
}

// Mirrors the conditions of `CalculateFailurePenaltyFloor` and has to change with them.
const char* FloorVerdict(const EloBreakdown& side) {
    if (side.Won) return "Skipped because the player won.";
    if (side.BadMoves <= 0 && side.TimeUpFails <= 0) return "Skipped because there was no bad move and no time-up.";
    // Asked before the loss floor because both flags can be set. A loser at 1500 with a calculated
    // 1495 and one time-up drops to 1492 by the loss floor, then to 1460 by the total one, which
    // decides the result.
    if (side.TotalFailureFloorApplied) return "Total failure floor applied because of a time-up or too many bad moves.";
    if (side.LossFailureFloorApplied) return "Loss floor applied because of a bad move or a time-up.";
    // Reached by a loser with failures whose rating had already dropped far enough, such as by 20
    // points after a single bad move, where the floor asks for 8.
    return "Skipped because the loss already reaches the floor.";
}

void LogBreakdownFormula(Log& log, const EloBreakdown& side) {
    const std::string& label = side.PlayerLabel;
    Green(log, "[ELO {} SUMMARY] baseDelta = {} * ({} - {:.6f}) = {:.4f}", label, side.KFactor, side.BaseScore,
          side.ExpectedScore, side.BaseDelta);
    Green(log, "[ELO {} SUMMARY] performanceDelta = {} * ({} - {}) = {:.4f}", label, side.KFactor, side.Bonus,
          side.Malus, side.PerformanceDelta);
    // The delta is cut to four decimals for display only. A delta of 12.49996 prints as 12.5000
    // and still rounds down, so a hand check near a half can be off by one.
    Green(log, "[ELO {} SUMMARY] beforeFloor = Round({} + {:.4f}) = {}", label, side.OldRating, side.RawDelta,
          side.CalculatedRatingBeforeFloor);
    Green(log, "[ELO {} SUMMARY] newRating={}, lossFloor={}, totalFailureFloor={}", label, side.NewRating,
          BoolText(side.LossFailureFloorApplied), BoolText(side.TotalFailureFloorApplied));
}

}  // namespace

void LogEloInput(Log& log, const EloRating::EloStateMatchInput& in) {
    Green(log,
          "[ELO INPUT] ratingA={}, ratingB={}, playerAWon={}, badMovesA={}, badMovesB={}, timeUpFailsA={}, "
          "timeUpFailsB={}, wonBy16A={}, wonBy16B={}, wonBy24A={}, wonBy24B={}, wonBy4AndLastA={}, wonBy4AndLastB={}",
          in.ratingA, in.ratingB, BoolText(in.playerAWon), in.badMovesA, in.badMovesB, in.timeUpFailsA, in.timeUpFailsB,
          in.wonBy16A, in.wonBy16B, in.wonBy24A, in.wonBy24B, in.wonBy4AndLastA, in.wonBy4AndLastB);
    // A default-constructed record carries the constants of `EloRating`, so the weights and
    // penalties logged are the ones in use. The formulas and the K rule are plain texts, which do
    // not follow a change in the code.
    const EloRating::EloStateConstants rules;
    Green(log, "[ELO RULES] K: {}", rules.kFactorRule);
    Green(log,
          "[ELO RULES] bonusPer16={}, bonusPer24={}, bonusPer4AndLast={}, malusPerBadMove={}, malusPerTimeUpFail={}",
          rules.bonusPer16, rules.bonusPer24, rules.bonusPer4AndLast, rules.malusPerBadMove, rules.malusPerTimeUpFail);
    Green(log, "[ELO RULES] expected = {}; baseDelta = {}; performanceDelta = {}; rating = {}",
          rules.expectedScoreFormula, rules.baseDeltaFormula, rules.performanceDeltaFormula, rules.finalRatingFormula);
    Green(log, "[ELO RULES] minimumLossPenalty={}, minimumTotalFailurePenalty={}", rules.minimumLossPenalty,
          rules.minimumTotalFailurePenalty);
}

void LogEloSteps(Log& log, const EloBreakdown& side) {
    const std::string& label = side.PlayerLabel;
    Green(log, "[ELO {} BASE] baseScore = {}", label, side.Won ? "1 because player won" : "0 because player lost");
    // Two 16er and one 24er give 2 * 0.04 + 1 * 0.08 = 0.16.
    Green(log, "[ELO {} BONUS] 16er {} * {} + 24er {} * {} + 4aL {} * {}, totalOwnBonus={}", label, side.WonBy16,
          EloRating::BonusPer16, side.WonBy24, EloRating::BonusPer24, side.WonBy4AndLast, EloRating::BonusPer4AndLast,
          side.Bonus);
    // The opponent's achievements weigh as much here as they do in the opponent's own bonus. One
    // opponent 16er, one bad move and one time-up add up to 0.04 + 0.04 + 0.12 = 0.2.
    Green(log,
          "[ELO {} MALUS] opponent 16er {} * {} + opponent 24er {} * {} + opponent 4aL {} * {} + bad moves {} * {} + "
          "time-ups {} * {}, totalMalus={}",
          label, side.OpponentWonBy16, EloRating::BonusPer16, side.OpponentWonBy24, EloRating::BonusPer24,
          side.OpponentWonBy4AndLast, EloRating::BonusPer4AndLast, side.BadMoves, EloRating::MalusPerBadMove,
          side.TimeUpFails, EloRating::MalusPerTimeUpFail, side.Malus);
    Green(log, "[ELO {} PERFORMANCE MODIFIER] {} - {} = {:.4f}", label, side.Bonus, side.Malus,
          side.PerformanceModifier);
    // Equal ratings give 0.5; a player 400 points ahead gets 1 / (1 + 0.1) = 0.909091.
    Green(log, "[ELO {} EXPECTED] 1 / (1 + 10 ^ (({} - {}) / 400)) = {:.6f}", label, side.OpponentOldRating,
          side.OldRating, side.ExpectedScore);
    Green(log, "[ELO {} CLASSIC ELO DELTA] {} * ({} - {:.6f}) = {:.4f}", label, side.KFactor, side.BaseScore,
          side.ExpectedScore, side.BaseDelta);
    Green(log, "[ELO {} PERFORMANCE DELTA] {} * {:.4f} = {:.4f}", label, side.KFactor, side.PerformanceModifier,
          side.PerformanceDelta);
    Green(log, "[ELO {} FINAL FORMULA BEFORE FLOOR] Round({} + {:.4f} + {:.4f}) = {}", label, side.OldRating,
          side.BaseDelta, side.PerformanceDelta, side.CalculatedRatingBeforeFloor);
    // This line carries no player label; its side follows from the labelled lines around it.
    Green(log, "[ELO FLOOR CALC] {}", FloorVerdict(side));
    // The sign is always printed, so an unchanged rating shows +0.
    Green(log, "[ELO {} FINAL FORMULA AFTER FLOOR] {} -> {} ({:+})", label, side.OldRating, side.NewRating,
          side.Change);
}

void LogEloResult(Log& log, const EloRating::Breakdowns& sides) {
    // The names bind in declaration order, `playerA` first.
    const auto& [a, b] = sides;
    Green(log, "[ELO K] A={}, B={}", a.KFactor, b.KFactor);
    Green(log, "[ELO CALCULATION] expectedA={:.6f}, expectedB={:.6f}", a.ExpectedScore, b.ExpectedScore);
    LogBreakdownFormula(log, a);
    LogBreakdownFormula(log, b);
    Green(log, "[ELO OLD RATINGS] A={}, B={}", a.OldRating, b.OldRating);
    Green(log, "[ELO RAW DELTA] A={:.4f}", a.RawDelta);
    Green(log, "[ELO RAW DELTA] B={:.4f}", b.RawDelta);
    Green(log, "[ELO FINAL DELTA] A={:+}, B={:+}", a.Change, b.Change);
    Green(log, "[ELO NEW RATINGS] A={}, B={}", a.NewRating, b.NewRating);
}

// Serves `ApplyFailurePenaltyFloor`, which has no full breakdown to log. Equal numbers mean that
// no floor changed the rating.
void LogEloFloor(Log& log, const std::string& label, int calculatedRating, int finalRating) {
    Green(log, "[ELO FLOOR {}] calculated={}, final={}", label, calculatedRating, finalRating);
}

}  // namespace vantor
