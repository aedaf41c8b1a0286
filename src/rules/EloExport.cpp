/*
 * Turns one match input into a record, or JSON text, that explains the rating of both sides. The
 * numbers come from the same `CalculateBreakdowns` that rates a game, so an export cannot drift
 * from the real calculation. Asking for one also writes the calculation steps to the log.
 */
#include <utility>

#include "base/Json.h"
#include "rules/EloExportRecords.h"

namespace vantor {
namespace {

// Copies without recalculating. The initializers must keep the order in which the export struct
// declares its fields, and the side's own counts gain the prefix `own` to set them apart from the
// opponent's.
EloRating::EloStatePlayerExport BuildEloStatePlayerExport(const EloRating::EloBreakdown& side) {
    return {.playerLabel = side.PlayerLabel,
            .oldRating = side.OldRating,
            .opponentOldRating = side.OpponentOldRating,
            .newRating = side.NewRating,
            .change = side.Change,
            .kFactor = side.KFactor,
            .won = side.Won,
            .badMoves = side.BadMoves,
            .timeUpFails = side.TimeUpFails,
            .ownWonBy16 = side.WonBy16,
            .ownWonBy24 = side.WonBy24,
            .ownWonBy4AndLast = side.WonBy4AndLast,
            .opponentWonBy16 = side.OpponentWonBy16,
            .opponentWonBy24 = side.OpponentWonBy24,
            .opponentWonBy4AndLast = side.OpponentWonBy4AndLast,
            .baseScore = side.BaseScore,
            .expectedScore = side.ExpectedScore,
            .bonus = side.Bonus,
            .malus = side.Malus,
            .performanceModifier = side.PerformanceModifier,
            .baseDelta = side.BaseDelta,
            .performanceDelta = side.PerformanceDelta,
            .rawDelta = side.RawDelta,
            .calculatedRatingBeforeFloor = side.CalculatedRatingBeforeFloor,
            .lossFailureFloorApplied = side.LossFailureFloorApplied,
            .totalFailureFloorApplied = side.TotalFailureFloorApplied};
}

}  // namespace

EloRating::EloStateExport EloRating::BuildEloStateExport(const EloStateMatchInput& input,
                                                         std::string generatedUtc) const {
    const Breakdowns sides = CalculateBreakdowns(input);
    // Version, formula id and constants are not set here; they keep the defaults declared in the
    // struct, which come from the rating's own constants.
    return {.generatedUtc = std::move(generatedUtc),
            .input = input,
            .playerA = BuildEloStatePlayerExport(sides.playerA),
            .playerB = BuildEloStatePlayerExport(sides.playerB)};
}

std::string EloRating::ExportEloStateJson(const EloStateMatchInput& input, std::string generatedUtc,
                                          bool prettyPrint) const {
    // Both layouts are written from this one JSON value, so `prettyPrint` has no influence on the
    // numbers.
    const Json json = ToJson(BuildEloStateExport(input, std::move(generatedUtc)));
    return prettyPrint ? DumpPrettyJson(json) : DumpJson(json);
}

}  // namespace vantor
