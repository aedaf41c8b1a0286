/*
 * Checks the rating change after a match: a classic Elo step, a modifier for how rounds were won
 * or lost, and floors that make failures cost a loser a minimum. CalculateBreakdowns returns the
 * intermediate numbers for both players, CalculateNewRatings the results, and ExportEloStateJson
 * the same calculation as text. Each player's step is scaled by a K-factor taken from that
 * player's own rating.
 */
#include "rules/EloRating.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/Log.h"
#include "base/Text.h"

namespace vantor {
namespace {

using Input = EloRating::EloStateMatchInput;

struct EloRatingTest : testing::Test {
    Log log;
    EloRating elo{log};
    const Input upset{.ratingA = 777, .ratingB = 1554, .playerAWon = true, .wonBy16A = 1};
};

TEST_F(EloRatingTest, ANewPlayerBeatsTheNormalComputer) {
    const auto [a, b] = elo.CalculateBreakdowns(upset);
    // 1 / (1 + 10^(777 / 400)) = 0.011287. With K = 40 the win is worth 40 * 0.988713 = 39.5485,
    // and the round won by 16 adds 40 * 0.04 = 1.6, so 777 becomes 818.
    EXPECT_NEAR(a.ExpectedScore, 0.011287, 1e-6);
    EXPECT_NEAR(a.BaseDelta, 39.5485, 1e-4);
    EXPECT_NEAR(a.PerformanceDelta, 1.6, 1e-4);
    EXPECT_NEAR(a.RawDelta, 41.1485, 1e-4);
    EXPECT_EQ(b.Malus, 0.04f);
    // The loser has K = 32: -31.64 for the defeat and -1.28 for the malus, rounded to -33.
    EXPECT_EQ(b.Change, -33);
    const auto ratings = elo.CalculateNewRatings(upset);
    EXPECT_EQ(ratings.ratingA, 818);
    EXPECT_EQ(ratings.ratingB, 1521);
}

TEST_F(EloRatingTest, FailureFloorsHoldOnlyForLosers) {
    const struct {
        Input input;
        int beforeFloor, rating;
        bool lossFloor, totalFloor;
    } kCases[] = {
        {{.ratingA = 777, .ratingB = 777, .playerAWon = true, .badMovesB = 1}, 797, 797, false, false},
        {{.ratingA = 777, .ratingB = 777, .badMovesA = 1}, 755, 755, false, false},
        {{.ratingA = 2331, .ratingB = 1500, .timeUpFailsA = 1}, 2313, 2291, false, true},
        {{.ratingA = 1500, .ratingB = 1500, .badMovesA = 5}, 1478, 1460, false, true},
        {{.ratingA = 1500, .ratingB = 1500, .badMovesA = 4}, 1479, 1479, false, false},
        {{.ratingA = 777, .ratingB = 2331, .wonBy24A = 1}, 780, 780, false, false},
        {{.ratingA = 777, .ratingB = 2331, .badMovesA = 1, .wonBy24A = 1}, 779, 769, true, false},
        {{.ratingA = 2331, .ratingB = 777, .playerAWon = true, .timeUpFailsA = 2}, 2327, 2327, false, false},
        {{.ratingA = INT_MIN, .ratingB = INT_MAX, .timeUpFailsA = 1}, INT_MIN, INT_MIN, false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(&c - kCases);
        const auto a = elo.CalculateBreakdowns(c.input).playerA;
        EXPECT_EQ(a.CalculatedRatingBeforeFloor, c.beforeFloor);
        EXPECT_EQ(a.NewRating, c.rating);
        EXPECT_EQ(a.LossFailureFloorApplied, c.lossFloor);
        EXPECT_EQ(a.TotalFailureFloorApplied, c.totalFloor);
    }
    // The loss of 2 is raised to the 5 passed in. The floor of 50 does not apply to a single
    // failure of this kind.
    EXPECT_EQ(elo.ApplyFailurePenaltyFloor("A", 1000, 998, false, 1, 0, 5, 50), 995);
}

TEST_F(EloRatingTest, TheKFactorStepsWithTheOwnRating) {
    for (const auto& [rating, k] :
         {std::pair{-5, 40}, {1199, 40}, {1200, 32}, {1799, 32}, {1800, 24}, {2199, 24}, {2200, 16}}) {
        EXPECT_EQ(elo.CalculateBreakdowns({.ratingA = 1500, .ratingB = rating}).playerB.KFactor, k) << rating;
    }
}

TEST_F(EloRatingTest, TheExportKeepsItsKeysInOrderAndItsFloatsShort) {
    const std::string json = elo.ExportEloStateJson(upset, "2025-01-31T12:00:00.0000000Z", false);
    // The text is compared from its first character, so a reordered key fails. A float constant
    // must come out as 0.04 and not with the extra digits of its conversion to double.
    EXPECT_TRUE(json.starts_with(R"({"version":1,"formulaId":"classic_elo_plus_performance_modifier_v1",)"
                                 R"("generatedUtc":"2025-01-31T12:00:00.0000000Z","constants":{"bonusPer16":0.04,)"))
        << json;
    EXPECT_TRUE(
        Contains(json, R"("playerB":{"playerLabel":"B","oldRating":1554,"opponentOldRating":777,"newRating":1521,)"));
    EXPECT_TRUE(Contains(elo.ExportEloStateJson(upset, "", true), "\n"));
}

}  // namespace
}  // namespace vantor
