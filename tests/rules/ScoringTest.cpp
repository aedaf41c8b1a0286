/*
 * Covers the rules from a single move up to a whole game, all working on one GameModel. BookTrick
 * adds a trick's points to its holder, BookRound turns points, cards and rule breaks into game
 * points, isGameOn decides whether the game goes on, and BookGame counts the finished game. The
 * statistics are seen from the player's side and compared as a whole, so a counter raised by
 * mistake fails as well.
 */
#include "rules/Scoring.h"

#include <gtest/gtest.h>

#include "rules/Levels.h"
#include "support/CardText.h"

namespace vantor {
namespace {

using test::CardsOf;
using Stats = GameModel::Statistics;
using enum GameModel::RoundWonResult;
using enum BreakeRuleOrigin;

TEST(MoveRules, OnlyTheLeadersExtendingCardMustBeat) {
    const struct {
        const char* trick;
        const char* card;
        bool moverLeads;
        // A leader who extends the trick must match its first card or play a seven. On "KQ" a
        // queen is therefore bad although it equals the last card, and an ace is bad although it
        // is higher. A follower may play anything.
        bool bad;
    } kCases[] = {{"", "8", true, false},   {"K", "8", false, false}, {"KQ", "K", true, false},
                  {"KQ", "7", true, false}, {"KQ", "Q", true, true},  {"KQ", "A", true, true}};
    for (const auto& c : kCases) {
        EXPECT_EQ(IsBadMove(CardsOf(c.trick), CardsOf(c.card)[0], c.moverLeads), c.bad) << c.trick << " + " << c.card;
    }
}

TEST(Scoring, ATrickGoesToItsHolderWithItsTensAndAces) {
    GameModel gm;
    ResetRound(gm);
    // False stands for the opponent. Two tens and an ace give 3 points, while the seven gives
    // none.
    gm.GiveTrickTo(false);
    BookTrick(gm, CardsOf("TAT7"));
    EXPECT_EQ(gm.Opponent.RoundPoints, 3);
    EXPECT_EQ(gm.Stats, (Stats{.LostTricks = 1, .LostPoints = 3}));
    EXPECT_TRUE(gm.Player.HasNoTrick);
    EXPECT_FALSE(gm.Opponent.HasNoTrick);
    EXPECT_EQ(gm.Player.WonLastTrick, GameModel::WonState::Lost);
}

TEST(Scoring, RoundResults) {
    const struct {
        BreakeRuleOrigin origin;
        int points, cards;  // the player's, of 8 and 32
        bool lastTrick;
        GameModel::RoundWonResult result;
        int playerGains, opponentGains;
        Stats stats;
    } kCases[] = {
        {NoRuleBreak, 8, 32, true, by24er, 3, 0, {.WonRounds = 1, .WonBy24er = 1}},
        {NoRuleBreak, 8, 30, true, by16er, 2, 0, {.WonRounds = 1, .WonBy16er = 1}},
        {NoRuleBreak, 5, 10, false, byPoints, 1, 0, {.WonRounds = 1, .WonByPoints = 1}},
        {NoRuleBreak, 4, 10, true, by4andLast, 1, 0, {.WonRounds = 1, .WonBy4AndLast = 1}},
        {NoRuleBreak, 4, 22, false, by4andLast, 0, 1, {.LostRounds = 1, .LostBy4AndLast = 1}},
        {NoRuleBreak, 1, 22, true, byPoints, 0, 1, {.LostRounds = 1, .LostByPoints = 1}},
        {NoRuleBreak, 0, 2, true, by16er, 0, 2, {.LostRounds = 1, .LostBy16er = 1}},
        {NoRuleBreak, 0, 0, false, by24er, 0, 3, {.LostRounds = 1, .LostBy24er = 1}},
        {PlayerBadMove, 8, 32, true, byBadMove, 0, 2, {.LostRounds = 1, .LostByBadMoves = 1}},
        {OpponentBadMove, 0, 0, false, byBadMove, 3, 0, {.WonRounds = 1, .WonByBadMovesOpponent = 1}},
        {PlayerTimeUp, 8, 32, true, byTimeUpFail, 0, 2, {.LostRounds = 1, .TimeUpFails = 1, .LostByTimeUpFails = 1}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        GameModel gm;
        gm.Player = {.IsTrickOwner = c.lastTrick, .RoundPoints = c.points, .breakRuleCounter = 2};
        gm.Opponent = {.IsTrickOwner = !c.lastTrick, .RoundPoints = 8 - c.points, .breakRuleCounter = 3};
        ASSERT_TRUE(BookRound(gm, c.origin, c.cards, 32 - c.cards));
        EXPECT_EQ(gm.LastRoundResult, c.result);
        EXPECT_EQ(gm.Player.GamePoints, c.playerGains);
        EXPECT_EQ(gm.Opponent.GamePoints, c.opponentGains);
        EXPECT_EQ(gm.Player.WonLastRound == GameModel::WonState::Won, c.playerGains > 0);
        EXPECT_EQ(gm.Stats, c.stats);
    }

    GameModel undecided;
    // With no points on either side and two cards each there is no result; the call returns false
    // and must leave the model untouched.
    EXPECT_FALSE(BookRound(undecided, NoRuleBreak, 2, 2));
    EXPECT_EQ(undecided, GameModel{});
}

TEST(Scoring, AGameNeedsSevenPointsAndALeadOfTwo) {
    const struct {
        int player, opponent;
        bool on;
    } kCases[] = {{6, 0, true}, {7, 5, false}, {7, 6, true}, {8, 6, false}, {9, 8, true}, {5, 7, false}};
    for (const auto& c : kCases) {
        GameModel gm;
        gm.Player.GamePoints = c.player;
        gm.Opponent.GamePoints = c.opponent;
        EXPECT_EQ(isGameOn(gm), c.on) << c.player << ":" << c.opponent;
        // A game still in progress is not booked.
        if (c.on) continue;
        BookGame(gm);
        EXPECT_EQ(gm.Stats, c.player > c.opponent ? (Stats{.WonGames = 1, .WonMatches = 1})
                                                  : (Stats{.LostGames = 1, .LostMatches = 1}));
    }
}

TEST(Scoring, TwoCountersRunOnAcrossMatches) {
    GameModel gm;
    gm.Stats = {.WonTricks = 9, .LostByBadMoves = 2, .WonByBadMovesOpponent = 1, .BadMoves = 2};
    resetGameStats(gm);
    // The tricks and BadMoves go back to zero, while the two counters of rounds decided by bad
    // moves keep their values.
    EXPECT_EQ(gm.Stats, (Stats{.LostByBadMoves = 2, .WonByBadMovesOpponent = 1}));
}

TEST(Levels, IdsOutsideTheTableAreNamedNormal) {
    // 3 and 7 lie next to valid levels, so a mere range check from the lowest to the highest id
    // would let 7 through.
    for (const int level : {-1, 3, 7, 10}) {
        EXPECT_EQ(GetLevelName(level), "Normal");
        EXPECT_EQ(GetLevelHeaderName(level), "Normal");
    }
}

}  // namespace
}  // namespace vantor
