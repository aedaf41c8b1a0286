// The log lines that let a rating be checked by hand.
#pragma once

#include <string>

#include "rules/EloRating.h"

namespace vantor {

void LogEloInput(Log& log, const EloRating::EloStateMatchInput& input);
void LogEloSteps(Log& log, const EloRating::EloBreakdown& side);
void LogEloResult(Log& log, const EloRating::Breakdowns& sides);
void LogEloFloor(Log& log, const std::string& label, int calculatedRating, int finalRating);

}  // namespace vantor
