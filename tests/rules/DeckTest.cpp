/*
 * Pins the numbering of cards, the output of the seeded generator and the contents and order of a
 * deck. An id counts 13 values per colour, in the order hearts, diamonds, spades, clubs, and the
 * deck is a list of such ids. Exact numbers are expected for seeded draws and shuffles, so a
 * change in the generator or in the way the deck uses it shows up here.
 */
#include "rules/Deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "base/Log.h"
#include "base/Random.h"
#include "rules/Card.h"
#include "rules/SeededRandom.h"

namespace vantor {
namespace {

TEST(Card, NamesFollowFromTheId) {
    EXPECT_EQ(Card{0}.Name(), "hearts two");
    // 18 is 13 + 5: the second colour, and the sixth value counted from two. Spades seven is
    // likewise 26 + 5 = 31.
    EXPECT_EQ(Card{18}.Name(), "diamonds seven");
    EXPECT_EQ(Card{51}.Name(), "clubs Ace");
    EXPECT_EQ(Card::Of(CardColor::spades, CardValue::seven).id, 31);
    EXPECT_EQ(Card{12}.GetShortName(), "14♥");
    EXPECT_EQ(Card{47}.GetShortName(), "10♣");
    // One past the last card: the colour is unknown and shown as a question mark, while the value
    // wraps round to two.
    EXPECT_EQ(Card{52}.GetShortName(), "2?");
    EXPECT_EQ(ToString(static_cast<CardValue>(77)), "77");
}

TEST(SeededRandom, GivesTheSequenceThatPeersRelyOn) {
    EXPECT_EQ(SeededRandom(0).NextRaw(), 1559595546);
    EXPECT_EQ(SeededRandom(1).NextRaw(), 534011718);
    // The sign of a seed is ignored. INT_MIN has no positive counterpart in an int, so it has to
    // share the sequence of INT_MAX.
    EXPECT_EQ(SeededRandom(INT_MIN).NextRaw(), SeededRandom(INT_MAX).NextRaw());
    for (const int seed : {42, -42}) {
        SeededRandom random(seed);
        for (const int expected : {1434747710, 302596119, 269548474}) EXPECT_EQ(random.NextRaw(), expected);
    }
}

TEST(SeededRandom, StaysInRangeForLargeSeeds) {
    Random seeds(1);
    for (int i = 0; i < 2000; ++i) {
        SeededRandom random(static_cast<int>(seeds.Next()));
        // The bounds 52 down to 2 are those of a shuffle that runs through a full deck; the bound
        // itself must not be drawn.
        for (int n = 52; n > 1; --n) {
            const int drawn = random.Next(n);
            ASSERT_TRUE(drawn >= 0 && drawn < n);
        }
    }
}

struct DeckTest : testing::Test {
    // The deck is built from random and log, so both must be declared before it.
    Random random{1};
    Log log;
    Deck deck{random, log};
};

TEST_F(DeckTest, AnySizeBut52HoldsSevenToAce) {
    EXPECT_EQ(deck.GetCards().size(), 52u);
    for (const int size : {32, 40}) {
        deck.SetDeckSize(size);
        ASSERT_EQ(deck.GetCards().size(), 32u);
        // Eight cards per colour: hearts start at seven with id 5, diamonds follow at index 8 with
        // 13 + 5 = 18, and the ace of clubs comes last.
        EXPECT_EQ(deck.GetCards()[0], 5);
        EXPECT_EQ(deck.GetCards()[8], 18);
        EXPECT_EQ(deck.GetCards()[31], 51);
    }
}

TEST_F(DeckTest, ASeedGivesItsOrderWhateverCameBefore) {
    deck.SetDeckSize(32);
    const std::vector<int> clean = deck.GetCards();
    deck.Shuffle(false);
    EXPECT_TRUE(deck.DeckIsShuffled());
    EXPECT_NE(deck.GetCards(), clean);
    EXPECT_TRUE(std::ranges::is_permutation(deck.GetCards(), clean));

    // The deck is already shuffled here. The fixed order can come out only if a seeded shuffle
    // does not start from the order it finds.
    deck.Shuffle(42);
    EXPECT_EQ(std::vector(deck.GetCards().begin(), deck.GetCards().begin() + 6), (std::vector{23, 34, 7, 35, 44, 19}));
}

}  // namespace
}  // namespace vantor
