// Turns tricks into round points, rounds into game points, and game points into a result.
//
// A round has eight points. It gives its winner 1 game point for five to seven of them or for 4:4 with the last
// trick, 2 for all points (16er) and 3 for all cards (24er). A round ended by a rule break costs the offender as many
// game points as rules it has broken in the match. The game goes to whoever has 7 game points and leads by 2.
#pragma once

#include "rules/EloRating.h"
#include "rules/GameModel.h"
#include "rules/MoveRules.h"

namespace vantor {

inline constexpr int kPointsPerRound = 8;

// Clears the match's counters, except the two that run on across matches.
void resetGameStats(GameModel& gm);
void ResetRound(GameModel& gm);

// Gives the finished trick to the side that holds it.
void BookTrick(GameModel& gm, CardSpan trick);
// False, with nothing booked, when the points decide nothing.
[[nodiscard]] bool BookRound(GameModel& gm, BreakeRuleOrigin origin, int playerWonCards, int opponentWonCards);
// Books the game and, since a match is one game, the match.
void BookGame(GameModel& gm);

bool isRoundOn(const GameModel& gm, bool exitRound);
bool isGameOn(const GameModel& gm);

// A finished game as the rating sees it, with the player as side A.
EloRating::EloStateMatchInput RatingInputOf(const GameModel::Statistics& stats, int playerRating, int opponentRating,
                                            bool playerWon);

}  // namespace vantor
