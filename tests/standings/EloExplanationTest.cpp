// The texts of the Elo panel.
#include <gtest/gtest.h>

#include <climits>

#include "base/Log.h"
#include "engine/ui/text/RichText.h"
#include "standings/EloExplanation.h"

namespace vantor::standings {
namespace {

// Checks the texts that explain a rating change: the opponent's strength, the headline and the
// detailed lines for one side. Most tests fill EloBreakdown by hand and compare the built strings,
// with VisibleText taking out the markup where only the words matter. The last two run EloRating
// itself and pass its two breakdowns to the builders, own side first and opponent second, then
// swapped for the other player's view.
TEST(EloExplanation, TheOpponentIsNamedByTheGapBetweenTheOldRatings) {
    // Each row holds the player, the opponent and the text. The limit is 50 points: a gap of 49 is
    // still similar, a gap of 50 is not. In the last two rows the gap is 4294967295, more than an
    // int can hold, and the answer must still fall on the right side.
    for (const auto& [player, opponent, text] : {std::tuple(1500, 1549, "a similar opponent"),
                                                 {1500, 1550, "a stronger opponent"},
                                                 {1549, 1500, "a similar opponent"},
                                                 {1550, 1500, "an easier opponent"},
                                                 {777, 2331, "a stronger opponent"},
                                                 // A peer reports its own rating, and a file may say anything.
                                                 {INT_MIN, INT_MAX, "a stronger opponent"},
                                                 {INT_MAX, INT_MIN, "an easier opponent"}}) {
        EXPECT_EQ(GetSimpleRatingGapText(player, opponent), text) << player << " against " << opponent;
    }
}

TEST(EloExplanation, TheHeadlineGivesTheResultAndTheChangeInItsColour) {
    EloRating::EloBreakdown me{.OldRating = 1500, .Change = -12, .Won = false};
    const EloRating::EloBreakdown them{.OldRating = 1560};
    // The gap of 1560 - 1500 = 60 makes the opponent stronger. The line break belongs inside the
    // bold tag, so the exact string is compared, markup included.
    EXPECT_EQ(BuildEloHeadline(me, them),
              "<b>You lost against a stronger opponent.\n</b> Your real ELO change is "
              "<color=#FF3D33><b>-12</b></color>.");
    // Now the gap is 1600 - 1560 = 40, below the limit, so the opponent is similar.
    me = {.OldRating = 1600, .Change = 0, .Won = true};
    EXPECT_EQ(ui::VisibleText(BuildEloHeadline(me, them)),
              "You won against a similar opponent.\n Your real ELO change is 0.");
    // A change of 0 in a won game has no sign and takes the green, not the red of the loss above.
    EXPECT_TRUE(BuildEloHeadline(me, them).ends_with("<color=#56F273><b>0</b></color>."));
}

TEST(EloExplanation, FiguresAreRoundedHalvesToEvenAndTheFinalRuleIsNamed) {
    // The three counts differ, so a mix-up between them would show in the penalty text.
    const EloRating::EloBreakdown opponent{.WonBy16 = 1, .WonBy24 = 2, .WonBy4AndLast = 3};
    // Several figures lie exactly on a tie and go to the even neighbour: 12.5% gives 12, 2.5 gives
    // +2, 3.5 gives +4 and -2.5 gives -2. The fields need not agree with each other: 32 x (0 -
    // 0.125) would be -4, but the classic line shows the +2 of BaseDelta, so it quotes the
    // breakdown and does not work the result out again.
    EloRating::EloBreakdown side{.OldRating = 1210,
                                 .NewRating = 1198,
                                 .Change = -12,
                                 .KFactor = 32,
                                 .BadMoves = 2,
                                 .TimeUpFails = 1,
                                 .BaseScore = 0,
                                 .Malus = 0.4f,
                                 .ExpectedScore = 0.125,
                                 .BaseDelta = 2.5,
                                 .PerformanceModifier = -0.4,
                                 .PerformanceDelta = 3.5,
                                 .RawDelta = -2.5};
    EloSideTexts texts = BuildEloSideTexts("YOU", side, opponent);
    EXPECT_EQ(ui::VisibleText(texts.Title), "YOU");
    EXPECT_EQ(texts.RatingRange, "1210 -> 1198");
    EXPECT_EQ(ui::VisibleText(texts.Expected), "Expected: 12%");
    EXPECT_EQ(ui::VisibleText(texts.KFactor), "K: 32");
    const std::string adjusted = ui::VisibleText(texts.Adjusted);
    // Stops after the first decimal of the expected score: 0.125 is a tie at two places, and the
    // test leaves its last digit open.
    EXPECT_TRUE(adjusted.starts_with("Classic ELO: 32 x (0.00 - 0.1")) << adjusted;
    EXPECT_TRUE(adjusted.ends_with(") = +2\nPerformance: 32 x -0.40 = +4\nRaw change before final rule: -2"))
        << adjusted;
    // The achievements come from the opponent's breakdown, the bad moves and time-outs from the
    // side's own.
    EXPECT_EQ(ui::VisibleText(texts.Penalty),
              "Penalty source:\nopponent achievements 16er 1, 24er 2, 4+last 3, bad "
              "moves 2, time-outs 1 => total penalty 0.40");
    // The change keeps its own minus sign behind the plus.
    EXPECT_EQ(ui::VisibleText(texts.Formula), "Final ELO: \n1210 + -12 = 1198");
    EXPECT_TRUE(texts.Bonus.empty());
    EXPECT_EQ(ui::VisibleText(texts.Floor),
              "Final rule: classic ELO + performance result was used directly. No extra mistake/time-out floor "
              "changed it.");

    // 37.5 goes up to 38 because 38 is the even neighbour, while 12.5 above went down.
    side.ExpectedScore = 0.375;
    side.LossFailureFloorApplied = true;
    texts = BuildEloSideTexts("YOU", side, opponent);
    EXPECT_EQ(ui::VisibleText(texts.Expected), "Expected: 38%");
    EXPECT_EQ(ui::VisibleText(texts.Floor),
              "Final rule: extra failure floor applied because of bad move or time-out. Final change: -12");
    // The other floor flag is still set, so this shows that the total failure text wins when both
    // are true.
    side.TotalFailureFloorApplied = true;
    EXPECT_TRUE(BuildEloSideTexts("YOU", side, opponent).Floor.find("time-out or many bad moves") != std::string::npos);
}

TEST(EloExplanation, ARealCalculationExplainsBothSides) {
    Log log;
    const EloRating rating(log);
    // Player A beats an opponent rated twice as high and has one 24er win. The expected texts are
    // put together from the calculated figures, so they hold whatever change the rating formula
    // gives.
    const EloRating::Breakdowns sides =
        rating.CalculateBreakdowns({.ratingA = 777, .ratingB = 1554, .playerAWon = true, .wonBy24A = 1});
    const EloSideTexts me = BuildEloSideTexts("YOU", sides.playerA, sides.playerB);
    const EloSideTexts them = BuildEloSideTexts("OPPONENT", sides.playerB, sides.playerA);
    EXPECT_EQ(me.RatingRange, "777 -> " + std::to_string(sides.playerA.NewRating));
    EXPECT_EQ(ui::VisibleText(me.Change), "+" + std::to_string(sides.playerA.Change));
    EXPECT_TRUE(ui::VisibleText(me.Result).find("Own bonus source: 16er 0, 24er 1, 4+last 0.") != std::string::npos);
    // The same 24er win that is A's bonus source appears in B's text as an achievement of the
    // opponent.
    EXPECT_TRUE(ui::VisibleText(them.Penalty).find("opponent achievements 16er 0, 24er 1, 4+last 0") !=
                std::string::npos);
    EXPECT_LT(sides.playerB.Change, 0);
}

TEST(EloExplanation, RatingsAtTheEndsOfTheRangeAreExplainedToo) {
    Log log;
    const EloRating rating(log);
    // Three pairs with both results make six calculations, each with the largest possible counts
    // as well. The checks ask only that text comes out, not for certain figures.
    for (const auto& [a, b] : {std::pair(INT_MIN, INT_MAX), {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}}) {
        for (const bool aWon : {true, false}) {
            const EloRating::Breakdowns sides = rating.CalculateBreakdowns(
                {.ratingA = a, .ratingB = b, .playerAWon = aWon, .badMovesA = INT_MAX, .wonBy24B = INT_MAX});
            EXPECT_FALSE(BuildEloHeadline(sides.playerA, sides.playerB).empty());
            EXPECT_FALSE(BuildEloSideTexts("YOU", sides.playerA, sides.playerB).Formula.empty());
            EXPECT_FALSE(BuildEloSideTexts("OPPONENT", sides.playerB, sides.playerA).Formula.empty());
        }
    }
}

}  // namespace
}  // namespace vantor::standings
