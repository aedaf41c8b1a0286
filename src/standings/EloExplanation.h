// The Elo panel's texts: a headline that says how the game went and what it did to the rating, and for each side the
// calculation step by step. All are label markup; the figures come from the rating code's breakdown.
#pragma once

#include <string>

#include "rules/EloRating.h"

namespace vantor::standings {

// The labels of one side's group, in the order they are shown.
struct EloSideTexts {
    std::string Title, RatingRange, Change, Expected, KFactor, Result, Bonus, Penalty, Adjusted, Formula, Floor;
};

// By the difference of the old ratings, player minus opponent: below -49 stronger, 50 and above easier.
std::string GetSimpleRatingGapText(int playerOldRating, int opponentOldRating);
std::string BuildEloHeadline(const EloRating::EloBreakdown& player, const EloRating::EloBreakdown& opponent);
// `side` explained, with `other` as its opponent. The bonus is part of the result, so its text stays empty.
EloSideTexts BuildEloSideTexts(const std::string& title, const EloRating::EloBreakdown& side,
                               const EloRating::EloBreakdown& other);

}  // namespace vantor::standings
