/*
 * Calculates the new ratings of both sides from one match input. Each side goes through the same
 * steps: K factor, bonus and malus, expected score, two deltas, one rounding, then the floors for
 * a loser with failures. Side B is handled by swapping the input and running the calculation for
 * side A again. Both runs start from the old ratings, so neither side's result influences the
 * other's.
 */
#include "rules/EloRating.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/Numbers.h"
#include "rules/EloLog.h"

// A fused multiply-add would round the single-precision sums differently from one device to the next.
#pragma STDC FP_CONTRACT OFF

namespace vantor {
namespace {

using EloBreakdown = EloRating::EloBreakdown;
using MatchInput = EloRating::EloStateMatchInput;

constexpr int kBadMovesOfTotalFailure = 5;

// An online opponent reports its own rating, so any int may arrive here.
int Difference(int a, int b) {
    // Widened to 64 bits first, because two extreme ratings can lie further apart than an int can
    // hold.
    return SaturateToInt(std::int64_t{a} - b);
}

// The flags tell whether a floor really lowered the rating, not merely whether its condition was
// met.
struct FlooredRating {
    int rating;
    bool lossFloorApplied = false;
    bool totalFloorApplied = false;
};

// With the standard penalties, a loser at 1500 with a calculated 1497 ends at 1492 after one bad
// move and at 1460 after five. A winner keeps the calculated rating whatever the failures.
FlooredRating CalculateFailurePenaltyFloor(int oldRating, int calculatedRating, bool playerWon, int badMoves,
                                           int timeUpFails, int lossPenalty, int totalPenalty) {
    FlooredRating result{calculatedRating};
    if (playerWon) return result;
    const auto loseAtLeast = [&](int penalty) {
        const int before = result.rating;
        // Taking the minimum means a floor can only lower the rating; a loss that is already
        // larger stays as it is.
        result.rating = std::min(before, Difference(oldRating, penalty));
        return result.rating < before;
    };
    // The condition must stand before the call, since `loseAtLeast` changes the rating and `&&`
    // skips it when the condition is false. The total floor then works on the rating that the loss
    // floor left.
    result.lossFloorApplied = (badMoves > 0 || timeUpFails > 0) && loseAtLeast(lossPenalty);
    result.totalFloorApplied = (timeUpFails > 0 || badMoves >= kBadMovesOfTotalFailure) && loseAtLeast(totalPenalty);
    return result;
}

float Weigh(int count, float weight) {
    return static_cast<float>(count) * weight;
}

float Achievements(int by16, int by24, int by4AndLast) {
    return Weigh(by16, EloRating::BonusPer16) + Weigh(by24, EloRating::BonusPer24) +
           Weigh(by4AndLast, EloRating::BonusPer4AndLast);
}

MatchInput WithSidesSwapped(const MatchInput& in) {
    // Filled by position, so this must follow the field order of `EloStateMatchInput`: B before A
    // in each pair, with the winner inverted.
    return {in.ratingB,      in.ratingA,        !in.playerAWon,   in.badMovesB, in.badMovesA,
            in.timeUpFailsB, in.timeUpFailsA,   in.wonBy16B,      in.wonBy16A,  in.wonBy24B,
            in.wonBy24A,     in.wonBy4AndLastB, in.wonBy4AndLastA};
}

// The calculation for side A of `in`.
EloBreakdown BuildBreakdown(const char* label, const MatchInput& in) {
    EloBreakdown side{.PlayerLabel = label,
                      .OldRating = in.ratingA,
                      .OpponentOldRating = in.ratingB,
                      .KFactor = EloRating::GetKFactor(in.ratingA),
                      .Won = in.playerAWon,
                      .BadMoves = in.badMovesA,
                      .TimeUpFails = in.timeUpFailsA,
                      .WonBy16 = in.wonBy16A,
                      .WonBy24 = in.wonBy24A,
                      .WonBy4AndLast = in.wonBy4AndLastA,
                      .OpponentWonBy16 = in.wonBy16B,
                      .OpponentWonBy24 = in.wonBy24B,
                      .OpponentWonBy4AndLast = in.wonBy4AndLastB};
    side.AdjustedScore = side.BaseScore = side.Won ? 1.0f : 0.0f;
    side.Bonus = Achievements(in.wonBy16A, in.wonBy24A, in.wonBy4AndLastA);
    // The opponent's achievements count against this side with the same weights that make up the
    // opponent's bonus.
    side.Malus = Achievements(in.wonBy16B, in.wonBy24B, in.wonBy4AndLastB) +
                 Weigh(in.badMovesA, EloRating::MalusPerBadMove) +
                 Weigh(in.timeUpFailsA, EloRating::MalusPerTimeUpFail);
    side.PerformanceModifier = side.Bonus - side.Malus;
    // At 1400 against 1600 the exponent is 0.5, which gives 1 / (1 + 3.1623) = 0.2403.
    side.ExpectedScore = 1 / (1 + std::pow(10.0, Difference(in.ratingB, in.ratingA) / 400.0));
    side.BaseDelta = (side.BaseScore - side.ExpectedScore) * side.KFactor;
    side.PerformanceDelta = side.PerformanceModifier * side.KFactor;
    side.RawDelta = side.BaseDelta + side.PerformanceDelta;
    // Rounded once, after adding both deltas. A win between equals at 1500 with a modifier of 0.1
    // gives 16 + 3.2, so 1519.
    side.CalculatedRatingBeforeFloor = RoundToEven(side.OldRating + side.RawDelta);

    const FlooredRating floored = CalculateFailurePenaltyFloor(
        side.OldRating, side.CalculatedRatingBeforeFloor, side.Won, side.BadMoves, side.TimeUpFails,
        EloRating::MinimumLossPenalty, EloRating::MinimumTotalFailurePenalty);
    side.LossFailureFloorApplied = floored.lossFloorApplied;
    side.TotalFailureFloorApplied = floored.totalFloorApplied;
    side.NewRating = floored.rating;
    // Taken from the floored rating, so it can differ from the rounded raw delta.
    side.Change = Difference(side.NewRating, side.OldRating);
    return side;
}

}  // namespace

EloRating::NewRatings EloRating::CalculateNewRatings(const EloStateMatchInput& input) const {
    LogEloInput(log_, input);
    const Breakdowns sides = CalculateBreakdowns(input);
    LogEloResult(log_, sides);
    return {sides.playerA.NewRating, sides.playerB.NewRating};
}

EloRating::Breakdowns EloRating::CalculateBreakdowns(const EloStateMatchInput& input) const {
    // The two changes need not cancel out: 1150 against 1250 is rated with K 40 on one side and 32
    // on the other.
    Breakdowns sides{BuildBreakdown("A", input), BuildBreakdown("B", WithSidesSwapped(input))};
    LogEloSteps(log_, sides.playerA);
    LogEloSteps(log_, sides.playerB);
    return sides;
}

int EloRating::ApplyFailurePenaltyFloor(const std::string& playerLabel, int oldRating, int calculatedRating,
                                        bool playerWon, int badMoves, int timeUpFails, int minimumLossPenalty,
                                        int minimumTotalFailurePenalty) const {
    const FlooredRating floored = CalculateFailurePenaltyFloor(
        oldRating, calculatedRating, playerWon, badMoves, timeUpFails, minimumLossPenalty, minimumTotalFailurePenalty);
    LogEloFloor(log_, playerLabel, calculatedRating, floored.rating);
    return floored.rating;
}

int EloRating::GetKFactor(int rating) {
    // Each bound belongs to the next step: 1199 gives 40, 1200 gives 32. The text in `kFactorRule`
    // repeats these numbers and must change with them.
    if (rating < 1200) return 40;
    if (rating < 1800) return 32;
    if (rating < 2200) return 24;
    return 16;
}

}  // namespace vantor
