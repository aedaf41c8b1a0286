// Makes the rating's export records readable and writable as JSON.
#pragma once

#include "base/Record.h"
#include "rules/EloRating.h"

namespace vantor {

// Lists the fields of each export record by name for the JSON conversion. Every list covers all
// fields of its struct in `EloRating.h`, so a field added, renamed or removed there has to be
// changed here as well, and a new name becomes a new JSON key. The records nested in
// `EloStateExport` are described before it, and it comes last because it contains them.
VANTOR_RECORD(EloRating::EloStateMatchInput, ratingA, ratingB, playerAWon, badMovesA, badMovesB, timeUpFailsA,
              timeUpFailsB, wonBy16A, wonBy16B, wonBy24A, wonBy24B, wonBy4AndLastA, wonBy4AndLastB)
VANTOR_RECORD(EloRating::EloStateConstants, bonusPer16, bonusPer24, bonusPer4AndLast, malusPerBadMove,
              malusPerTimeUpFail, minimumLossPenalty, minimumTotalFailurePenalty, kFactorRule, expectedScoreFormula,
              baseDeltaFormula, performanceModifierFormula, performanceDeltaFormula, rawDeltaFormula,
              finalRatingFormula)
VANTOR_RECORD(EloRating::EloStatePlayerExport, playerLabel, oldRating, opponentOldRating, newRating, change, kFactor,
              won, badMoves, timeUpFails, ownWonBy16, ownWonBy24, ownWonBy4AndLast, opponentWonBy16, opponentWonBy24,
              opponentWonBy4AndLast, baseScore, expectedScore, bonus, malus, performanceModifier, baseDelta,
              performanceDelta, rawDelta, calculatedRatingBeforeFloor, lossFailureFloorApplied,
              totalFailureFloorApplied)
VANTOR_RECORD(EloRating::EloStateExport, version, formulaId, generatedUtc, constants, input, playerA, playerB)

}  // namespace vantor
