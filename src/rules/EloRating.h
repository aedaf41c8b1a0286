// Rates one finished game: classic Elo, plus a performance modifier for special round wins, bad moves and time-ups,
// then floors that make a loser's failures cost a fixed minimum. The export records explain a calculation; their
// field names are the JSON keys that the online explainer reads.
#pragma once

#include <string>

namespace vantor {

// Declares the rating rules, the records that pass through them and the calls that run them. An
// `EloStateMatchInput` becomes a pair of `EloBreakdown`, from which the callers take either the
// new ratings or the export records. The weights and penalties are constants shared by
// calculation, log and export, so changing one here changes all three.
class Log;

// Keeps no state between calls apart from the log reference, so the log must outlive it.
class EloRating {
public:
    // Weights are fractions of the K factor, not rating points: at K 32 a 16er is worth 0.04 * 32
    // = 1.28 points before rounding, at K 16 only half of that.
    static constexpr float BonusPer16 = 0.04f;
    static constexpr float BonusPer24 = 0.08f;
    static constexpr float BonusPer4AndLast = 0.02f;
    static constexpr float MalusPerBadMove = 0.04f;
    // One time-up weighs as much as three bad moves.
    static constexpr float MalusPerTimeUpFail = 0.12f;
    // The penalties, unlike the weights, are whole rating points and do not depend on K.
    static constexpr int MinimumLossPenalty = 8;
    static constexpr int MinimumTotalFailurePenalty = 40;
    static constexpr int EloStateExportVersion = 1;
    static constexpr const char* EloStateFormulaId = "classic_elo_plus_performance_modifier_v1";

    // The old ratings and the counts over the whole game. The game passes the local player as side A.
    struct EloStateMatchInput {
        // The order of these fields matters: the swap of sides fills them by position, and most
        // are ints, so a reordering could compile and still mix up the counts.
        int ratingA = 0;
        int ratingB = 0;
        bool playerAWon = false;
        int badMovesA = 0;
        int badMovesB = 0;
        int timeUpFailsA = 0;
        int timeUpFailsB = 0;
        int wonBy16A = 0;
        int wonBy16B = 0;
        int wonBy24A = 0;
        int wonBy24B = 0;
        int wonBy4AndLastA = 0;
        int wonBy4AndLastB = 0;
    };

    // One side's calculation, step by step.
    struct EloBreakdown {
        // `BuildBreakdown` sets the fields it copies from the input by name, in this order; the
        // calculated ones follow one after another, each from those before it.
        std::string PlayerLabel;
        int OldRating = 0;
        int NewRating = 0;
        int Change = 0;
        int OpponentOldRating = 0;
        int KFactor = 0;
        bool Won = false;
        int BadMoves = 0;
        int TimeUpFails = 0;
        int WonBy16 = 0;
        int WonBy24 = 0;
        int WonBy4AndLast = 0;
        // The score and the weighted sums are single precision; the expected score and the deltas
        // are double.
        float BaseScore = 0;
        float Bonus = 0;
        float Malus = 0;
        float AdjustedScore = 0;
        double ExpectedScore = 0;
        double BaseDelta = 0;
        double PerformanceModifier = 0;
        double PerformanceDelta = 0;
        double RawDelta = 0;
        // Kept beside `NewRating` so that the effect of the floors stays visible; the two are
        // equal when no floor applied.
        int CalculatedRatingBeforeFloor = 0;
        // Both floor flags can be true for the same side, as the total floor is tried after the
        // loss floor.
        bool LossFailureFloorApplied = false;
        bool TotalFailureFloorApplied = false;
        // These three counts feed `Malus`, while the side's own counts feed `Bonus`.
        int OpponentWonBy16 = 0;
        int OpponentWonBy24 = 0;
        int OpponentWonBy4AndLast = 0;
    };

    struct Breakdowns {
        EloBreakdown playerA;
        EloBreakdown playerB;
    };

    struct NewRatings {
        int ratingA = 0;
        int ratingB = 0;
    };

    // The numbers are taken from the constants above, but the texts are written by hand and have
    // to be kept in step with `BuildBreakdown` and `GetKFactor`.
    struct EloStateConstants {
        float bonusPer16 = BonusPer16;
        float bonusPer24 = BonusPer24;
        float bonusPer4AndLast = BonusPer4AndLast;
        float malusPerBadMove = MalusPerBadMove;
        float malusPerTimeUpFail = MalusPerTimeUpFail;
        int minimumLossPenalty = MinimumLossPenalty;
        int minimumTotalFailurePenalty = MinimumTotalFailurePenalty;
        std::string kFactorRule = "rating < 1200 => 40; rating < 1800 => 32; rating < 2200 => 24; otherwise => 16";
        std::string expectedScoreFormula = "1 / (1 + 10 ^ ((opponentRating - playerRating) / 400))";
        std::string baseDeltaFormula = "kFactor * (baseScore - expectedScore)";
        std::string performanceModifierFormula =
            "ownAchievementBonus - opponentAchievementMalus - badMoveMalus - timeUpMalus";
        std::string performanceDeltaFormula = "kFactor * performanceModifier";
        std::string rawDeltaFormula = "baseDelta + performanceDelta";
        std::string finalRatingFormula = "Round(oldRating + rawDelta), then optional losing-player failure floors";
    };

    // One side's `EloBreakdown` under the names used as JSON keys. Renaming a field changes the
    // exported format.
    struct EloStatePlayerExport {
        std::string playerLabel;
        int oldRating = 0;
        int opponentOldRating = 0;
        int newRating = 0;
        int change = 0;
        int kFactor = 0;
        bool won = false;
        int badMoves = 0;
        int timeUpFails = 0;
        int ownWonBy16 = 0;
        int ownWonBy24 = 0;
        int ownWonBy4AndLast = 0;
        int opponentWonBy16 = 0;
        int opponentWonBy24 = 0;
        int opponentWonBy4AndLast = 0;
        float baseScore = 0;
        double expectedScore = 0;
        float bonus = 0;
        float malus = 0;
        double performanceModifier = 0;
        double baseDelta = 0;
        double performanceDelta = 0;
        double rawDelta = 0;
        int calculatedRatingBeforeFloor = 0;
        bool lossFailureFloorApplied = false;
        bool totalFailureFloorApplied = false;
    };

    // The defaults identify format and formula, so a builder adds only the time, the input and the
    // two sides.
    struct EloStateExport {
        int version = EloStateExportVersion;
        std::string formulaId = EloStateFormulaId;
        std::string generatedUtc;
        EloStateConstants constants;
        EloStateMatchInput input;
        EloStatePlayerExport playerA;
        EloStatePlayerExport playerB;
    };

    // Every calculation explains itself in `log`.
    explicit EloRating(Log& log) : log_(log) {}

    // Logs input, steps and summary; `CalculateBreakdowns` alone logs just the steps.
    NewRatings CalculateNewRatings(const EloStateMatchInput& input) const;
    Breakdowns CalculateBreakdowns(const EloStateMatchInput& input) const;

    // `generatedUtc` is the current time in the round-trip form.
    EloStateExport BuildEloStateExport(const EloStateMatchInput& input, std::string generatedUtc) const;
    std::string ExportEloStateJson(const EloStateMatchInput& input, std::string generatedUtc, bool prettyPrint) const;

    // The two floors on their own, with other penalties.
    int ApplyFailurePenaltyFloor(const std::string& playerLabel, int oldRating, int calculatedRating, bool playerWon,
                                 int badMoves, int timeUpFails, int minimumLossPenalty,
                                 int minimumTotalFailurePenalty) const;

    // Depends on the player's own old rating alone, so the two sides of a game may use different
    // factors.
    static int GetKFactor(int rating);

private:
    Log& log_;
};

}  // namespace vantor
