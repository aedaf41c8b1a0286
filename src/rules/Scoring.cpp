/*
 * Books finished tricks, rounds and games into the shared GameModel: points, statistics and last
 * results. Tricks add to their owner's round points, the round's booking turns those into game
 * points, and the game's booking compares the game points. A caller resets the round, books its
 * tricks, then books the round, and books the game once isGameOn turns false.
 */
#include "rules/Scoring.h"

#include <algorithm>

namespace vantor {
namespace {

using Stats = GameModel::Statistics;
using Result = GameModel::RoundWonResult;
using WonState = GameModel::WonState;

constexpr int kGamePointsToWin = 7;
constexpr int kLeadToWin = 2;

WonState WonIf(bool won) {
    return won ? WonState::Won : WonState::Lost;
}

// A way to win a round, with the counters for the player's win and the player's loss.
struct RoundWin {
    Result result;
    int Stats::* won;
    int Stats::* lost;
};

constexpr RoundWin kByPoints{Result::byPoints, &Stats::WonByPoints, &Stats::LostByPoints};
constexpr RoundWin kBy16er{Result::by16er, &Stats::WonBy16er, &Stats::LostBy16er};
constexpr RoundWin kBy24er{Result::by24er, &Stats::WonBy24er, &Stats::LostBy24er};
constexpr RoundWin kBy4AndLast{Result::by4andLast, &Stats::WonBy4AndLast, &Stats::LostBy4AndLast};
constexpr RoundWin kByBadMove{Result::byBadMove, &Stats::WonByBadMovesOpponent, &Stats::LostByBadMoves};
constexpr RoundWin kByTimeUp{Result::byTimeUpFail, &Stats::WonByTimeUpFailsOpponent, &Stats::LostByTimeUpFails};

// The points go to the winner, while the statistics keep the player's view: an opponent's win
// raises LostRounds and the lost counter. The result is always true, so callers can return or
// chain it.
bool Award(GameModel& gm, bool player, const RoundWin& win, int gamePoints) {
    gm.Side(player).GamePoints += gamePoints;
    ++(player ? gm.Stats.WonRounds : gm.Stats.LostRounds);
    ++(gm.Stats.*(player ? win.won : win.lost));
    gm.LastRoundResult = win.result;
    gm.Player.WonLastRound = WonIf(player);
    gm.Opponent.WonLastRound = WonIf(!player);
    return true;
}

bool TryAwardMajority(GameModel& gm, bool player, int wonCards) {
    const int points = gm.Side(player).RoundPoints;
    // All cards include all eight points, so this test must come before the next, which would pay
    // 2 instead of 3.
    if (wonCards == gm.deckSize) return Award(gm, player, kBy24er, 3);
    if (points == kPointsPerRound) return Award(gm, player, kBy16er, 2);
    // Five to seven points reach the award; with four or fewer the && stops before anything is
    // booked.
    return points > kPointsPerRound / 2 && Award(gm, player, kByPoints, 1);
}

bool TryAwardDraw(GameModel& gm) {
    const bool drawn = gm.Player.RoundPoints == kPointsPerRound / 2 && gm.Opponent.RoundPoints == kPointsPerRound / 2;
    // At 4:4 the owner of the last trick wins, so IsTrickOwner must still stand as that trick left
    // it.
    return drawn && Award(gm, gm.Player.IsTrickOwner, kBy4AndLast, 1);
}

bool HasWonGame(const GameModel& gm, bool player) {
    const int points = gm.Side(player).GamePoints;
    // 7:6 plays on because the lead is 1; 7:5 and 8:6 are won.
    return points >= kGamePointsToWin && points - gm.Side(!player).GamePoints >= kLeadToWin;
}

}  // namespace

void resetGameStats(GameModel& gm) {
    gm.Player.lastELOChange = 0;
    // The new value is built in full before it is assigned, so both kept counters are read before
    // the old statistics go.
    gm.Stats = {.LostByBadMoves = gm.Stats.LostByBadMoves, .WonByBadMovesOpponent = gm.Stats.WonByBadMovesOpponent};
}

void ResetRound(GameModel& gm) {
    for (GameModel::PlayerState* side : {&gm.Player, &gm.Opponent}) {
        side->RoundPoints = 0;
        side->WonLastRound = WonState::undefined;
        side->HasNoTrick = true;
    }
    gm.cardsPlayedInRoundCount = 0;
    std::ranges::fill(gm.CardsPlayedMemory, 0);
    gm.LastRoundResult = Result::undefined;
}

void BookTrick(GameModel& gm, CardSpan trick) {
    // Ownership must be settled before this call: the flag decides who gets the points, and the
    // cards are not looked at for it.
    const bool player = gm.Player.IsTrickOwner;
    gm.PointsInTrick = AIBase::getPointsInTrick(trick);
    gm.Side(player).HasNoTrick = false;
    gm.Side(player).RoundPoints += gm.PointsInTrick;
    (player ? gm.Stats.WonPoints : gm.Stats.LostPoints) += gm.PointsInTrick;
    ++(player ? gm.Stats.WonTricks : gm.Stats.LostTricks);
    gm.Player.WonLastTrick = WonIf(player);
    gm.Opponent.WonLastTrick = WonIf(!player);
}

bool BookRound(GameModel& gm, BreakeRuleOrigin origin, int playerWonCards, int opponentWonCards) {
    switch (origin) {
        case BreakeRuleOrigin::PlayerBadMove:
            // The counter already includes this break, as TryApplyRuleBreak raised it: a first
            // offence gives the other side 1 point, a third gives 3.
            return Award(gm, false, kByBadMove, gm.Player.breakRuleCounter);
        case BreakeRuleOrigin::OpponentBadMove:
            return Award(gm, true, kByBadMove, gm.Opponent.breakRuleCounter);
        case BreakeRuleOrigin::PlayerTimeUp:
            ++gm.Stats.TimeUpFails;
            return Award(gm, false, kByTimeUp, gm.Player.breakRuleCounter);
        case BreakeRuleOrigin::OpponentTimeUp:  // only the player has a clock
            return false;
        case BreakeRuleOrigin::NoRuleBreak:
            break;
    }
    // When neither side has a majority and it is not 4:4, say 4:3, all three decline and the
    // result is false.
    return TryAwardMajority(gm, true, playerWonCards) || TryAwardDraw(gm) ||
           TryAwardMajority(gm, false, opponentWonCards);
}

void BookGame(GameModel& gm) {
    // Anything but a player's win is booked as a loss, so a call while the game is still on would
    // book one too.
    const bool won = HasWonGame(gm, true);
    gm.PlayerWonLastGame = gm.PlayerWonLastMatch = WonIf(won);
    ++(won ? gm.Stats.WonGames : gm.Stats.LostGames);
    ++(won ? gm.Stats.WonMatches : gm.Stats.LostMatches);
}

bool isRoundOn(const GameModel& gm, bool exitRound) {
    return !exitRound && gm.cardsPlayedInRoundCount < gm.deckSize;
}

bool isGameOn(const GameModel& gm) {
    return !HasWonGame(gm, true) && !HasWonGame(gm, false);
}

EloRating::EloStateMatchInput RatingInputOf(const Stats& stats, int playerRating, int opponentRating, bool playerWon) {
    // Side B's special wins are read from the player's losses: a 16er the opponent won is counted
    // in LostBy16er.
    return {.ratingA = playerRating,
            .ratingB = opponentRating,
            .playerAWon = playerWon,
            .badMovesA = stats.BadMoves,
            .badMovesB = stats.BadMovesOpponent,
            .timeUpFailsA = stats.TimeUpFails,
            .timeUpFailsB = stats.TimeUpFailsOpponent,
            .wonBy16A = stats.WonBy16er,
            .wonBy16B = stats.LostBy16er,
            .wonBy24A = stats.WonBy24er,
            .wonBy24B = stats.LostBy24er,
            .wonBy4AndLastA = stats.WonBy4AndLast,
            .wonBy4AndLastB = stats.LostBy4AndLast};
}

}  // namespace vantor
