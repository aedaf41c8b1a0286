// How the statistics round, sample and write their figures.
#include <gtest/gtest.h>

#include <climits>
#include <numeric>

#include "standings/EloGraphs.h"
#include "standings/StandingsFormats.h"

namespace vantor::standings {
namespace {

// Checks the number work behind the statistics: signs, win rates, means, stored histories,
// sampling, colours, plotted points and captions, and the escaping of ids. The functions take
// plain values and return results, so the tests share no state and may run in any order. Ties
// going to the even neighbour and inputs at the ends of the int range come back in several of
// them.
TEST(Figures, SignsWinRatesAndMeansRoundHalvesToEven) {
    EXPECT_EQ(FormatSigned(0), "0");
    EXPECT_EQ(FormatSigned(12), "+12");
    EXPECT_EQ(FormatSigned(-9), "-9");

    struct Rate {
        int won, lost;
        const char* text;
    };
    // 1 of 8 is 12.5% and gives 12, 3 of 8 is 37.5% and gives 38. No games at all must give 0% and
    // not a division by zero, and INT_MAX wins with one loss make a total that no int can hold. A
    // negative count of wins reads as 0%.
    for (const Rate& rate : {Rate{0, 0, "0%"}, Rate{1, 7, "12%"}, Rate{3, 5, "38%"}, Rate{1, 1, "50%"},
                             Rate{2, 1, "67%"}, Rate{5, 0, "100%"}, Rate{INT_MAX, 1, "100%"}, Rate{-3, 4, "0%"}}) {
        EXPECT_EQ(FormatWinRate(rate.won, rate.lost), rate.text) << rate.won << " of " << rate.won + rate.lost;
    }

    struct Mean {
        int normal, pvp, hard, extreme, mean;
    };
    // The first sum is 3110, a mean of 777.5, which goes up to the even 778. The second is 3114, a
    // mean of 778.5, which goes down to 778. Four times INT_MAX needs a sum wider than int.
    for (const Mean& m : {Mean{777, 777, 777, 779, 778}, Mean{778, 778, 778, 780, 778}, Mean{777, 777, 777, 778, 777},
                          Mean{777, 777, 777, 777, 777}, Mean{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}}) {
        EXPECT_EQ(MeanRating(m.normal, m.pvp, m.hard, m.extreme), m.mean);
    }
    for (const auto& [value, rounded] : {std::pair(2.5f, 2), {3.5f, 4}, {-2.5f, -2}, {12.5f, 12}, {37.5f, 38}}) {
        EXPECT_EQ(RoundFloat(value), rounded) << value;
    }
}

TEST(Figures, HistoriesSkipWhatIsNoNumberAndKeepTheirOldest2000Entries) {
    EXPECT_EQ(ParseHistory("777,abc,,800"), (std::vector<int>{777, 800}));
    EXPECT_EQ(ParseHistory(" 801 ,+5,-3"), (std::vector<int>{801, 5, -3}));
    EXPECT_TRUE(ParseHistory("").empty());

    std::string long_;
    // The entries run from 1000 to 3499. Only the first 2000 are kept, so the last one is 1000 +
    // 1999 = 2999 and the newest 500 are dropped.
    for (int i = 0; i < 2500; ++i) long_ += (i ? "," : "") + std::to_string(1000 + i);
    const std::vector<int> kept = ParseHistory(long_);
    ASSERT_EQ(kept.size(), 2000u);
    EXPECT_EQ(kept.front(), 1000);
    EXPECT_EQ(kept.back(), 2999);
    // The latest rating is added only if it differs from the last entry, and it may take the list
    // past the 2000 that parsing allows.
    EXPECT_EQ(EnsureHistoryContainsLatest(kept, 3499).size(), 2001u);
    EXPECT_EQ(EnsureHistoryContainsLatest(kept, 2999).size(), 2000u);
    EXPECT_EQ(EnsureHistoryContainsLatest({}, 777), std::vector<int>{777});
}

TEST(Figures, LongHistoriesAreSampledTo120PointsKeepingBothEnds) {
    // Each value equals its index, so a sampled value tells which index it was taken from.
    const auto series = [](int count) {
        std::vector<int> values(count);
        std::iota(values.begin(), values.end(), 0);
        return values;
    };
    // 120 values still fit and come back unchanged; sampling begins at 121.
    EXPECT_EQ(GetRenderValues(series(120)), series(120));
    EXPECT_TRUE(GetRenderValues({}).empty());
    // Positions in the sample, and the indices they take.
    for (const auto& [count, samples] : std::vector<std::pair<int, std::vector<std::pair<int, int>>>>{
             // t = i / 119 and index = t * (n - 1), rounded with ties to even.
             {121, {{0, 0}, {1, 1}, {59, 59}, {60, 61}, {119, 120}}},
             {239, {{0, 0}, {1, 2}, {60, 120}, {119, 238}}},
             {2000, {{0, 0}, {1, 17}, {119, 1999}}},
         }) {
        // With 121 values, position 59 lands on 59.496 and takes 59, while position 60 lands on
        // 60.504 and takes 61, so index 60 is the one left out. With 2000 values, position 1 lands
        // on 1999 / 119 = 16.8 and takes 17.
        const std::vector<int> sampled = GetRenderValues(series(count));
        ASSERT_EQ(sampled.size(), 120u) << count;
        for (const auto& [position, index] : samples) EXPECT_EQ(sampled[position], index) << count << "@" << position;
    }
}

TEST(Figures, RatingsAreColouredFromBlueThroughYellowAndGreenToRed) {
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f && a.a == 1;
    };
    const Color yellow{1, 235.0f / 255, 4.0f / 255, 1};
    // Ratings below 0 or above 2720 keep the colour of the nearest end.
    for (const auto& [elo, color] : {std::pair(0.0f, Color{0, 0, 1, 1}),
                                     {777.0f, yellow},
                                     {1942.0f, Color{0, 1, 0, 1}},
                                     {2720.0f, Color{1, 0, 0, 1}},
                                     {3500.0f, Color{1, 0, 0, 1}},
                                     {-50.0f, Color{0, 0, 1, 1}}}) {
        EXPECT_TRUE(near(GetColorForElo(elo), color)) << elo;
    }
}

TEST(Figures, GraphsPlotOldestLeftAndLowestAtTheBottom) {
    // x runs evenly from -0.46 to 0.46, and y is the value's place between lowest and highest,
    // spread over -0.4 to 0.4. For 800 that is (800 - 700) / 200 = 0.5, the middle, so y is 0.
    const std::vector<GraphPoint> points = PlotPoints({700, 900, 800});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[0].x, -0.46f);
    EXPECT_FLOAT_EQ(points[0].y, -0.4f);
    EXPECT_FLOAT_EQ(points[1].x, 0);
    EXPECT_FLOAT_EQ(points[1].y, 0.4f);
    EXPECT_FLOAT_EQ(points[2].x, 0.46f);
    EXPECT_FLOAT_EQ(points[2].y, 0);
    // Equal values leave a range of 0 to divide by; the points must then all lie at the bottom.
    for (const GraphPoint& point : PlotPoints({777, 777, 777})) EXPECT_FLOAT_EQ(point.y, -0.4f);
    // A damaged profile may hold any history.
    const std::vector<GraphPoint> extremes = PlotPoints({INT_MAX, INT_MIN});
    EXPECT_FLOAT_EQ(extremes[0].y, 0.4f);
    EXPECT_FLOAT_EQ(extremes[1].y, -0.4f);

    // The lowest and highest come from the history, but the latest is the value passed in, here
    // 850, which the history does not contain.
    EXPECT_EQ(GraphCaption({700, 900, 800}, 850), "MIN 700     MAX 900     LATEST 850");
    EXPECT_EQ(GraphCaption({}, 777), "No ELO history yet");
}

TEST(Figures, IdsAreEscapedAsUriData) {
    EXPECT_EQ(EscapeDataString("a b/c"), "a%20b%2Fc");
    EXPECT_EQ(EscapeDataString("Az09-._~"), "Az09-._~");
    // Escaping goes byte by byte over the UTF-8 text, so ä becomes two groups.
    EXPECT_EQ(EscapeDataString("ä?&="), "%C3%A4%3F%26%3D");
}

}  // namespace
}  // namespace vantor::standings
