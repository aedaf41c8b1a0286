/*
 * Pins the rule-based opponent's choice of card, and its explanation, to tables of situations.
 * Each Row becomes a MoveSituation in which the number of cards on the trick selects the action:
 * leading, answering or extending. The explanation belongs to the last answer, so it has to be
 * read after DoResponse and before the next call. Where the choice depends on chance, the tests
 * count outcomes over many calls.
 */
#include "opponents/AI.h"

#include <gtest/gtest.h>

#include <set>

#include "opponents/Strategies.h"
#include "rules/Levels.h"
#include "support/CardText.h"
#include "support/TestRuntime.h"

namespace vantor {
namespace {

using test::CardsOf;

constexpr int kNone = -1;

// Each character of hand and trick is one card, with T for ten. The defaults describe a round
// under way without points, so a row names just what its rule depends on.
struct Row {
    const char* hand;
    const char* trick;
    int plays;  // position in the hand
    const char* explanation;
    const char* played = "";  // earlier in the round
    int playedCount = 12;
    int myPoints = 0;
    int otherPoints = 0;
    bool iHaveNoTrick = false;
    bool otherHasNoTrick = false;

    MoveSituation Situation() const {
        MoveSituation situation{.myHandCards = CardsOf(hand),
                                .myState = {.HasNoTrick = iHaveNoTrick, .RoundPoints = myPoints},
                                .opponentState = {.HasNoTrick = otherHasNoTrick, .RoundPoints = otherPoints},
                                .cardsPlayedCount = playedCount,
                                .trickCards = CardsOf(trick)};
        situation.action = AIBase::getAIAction(static_cast<int>(situation.trickCards.size()));
        for (const Card card : CardsOf(played)) ++situation.cardsPlayedMemory[static_cast<int>(card.Value())];
        return situation;
    }
    std::optional<Card> Expected() const { return plays == kNone ? std::nullopt : std::optional(CardsOf(hand)[plays]); }
};

struct AITest : testing::Test, test::TestRuntime {
    void ExpectRows(std::initializer_list<Row> rows, int level = kLevelNormal) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.hand) + " on " + row.trick + ": " + row.explanation);
            EXPECT_EQ(ai.DoResponse(row.Situation(), level), row.Expected());
            EXPECT_EQ(ai.AIExplanation(), row.explanation);
        }
    }

    AI ai{random, log};
};

TEST_F(AITest, Leading) {
    // Fallen cards shift the choice: with none remembered KK88 leads an eight, while one fallen
    // nine makes 9J9J lead a nine. For 7A98 three fallen sevens and the one in hand account for
    // all four, so the ace can go.
    const Row kRows[] = {
        {"9J9J", "", 2, "Am häufigsten gefallenes Paar", "9"},
        {"KK88", "", 3, "Am häufigsten gefallenes Paar"},
        {"7TA9", "", 2, "Frühe Runde: 7 und Dicken → Dicken schmeißen", "", 0},
        {"7TA9", "", 1, "Frühe Runde: 7 und Dicken → Dicken schmeißen", "A", 7},
        {"77A9", "", 2, "Siebenen als Rückendeckung für Dicken"},
        {"7A98", "", 1, "Alle 7 gefallen → Teuerste Karte schmeißen", "777AA"},
        {"7TK9", "", 2, "Keine Paare → Häufigste Karte ohne Punkte", "KTT", 8},
        {"77K9", "", 3, "Keine Paare → Häufigste Karte ohne Punkte"},
        {"TA", "", 1, "Letzter Fallback: Teuerste Karte inkl. Punkte", "A"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.hand);
        const MoveSituation s = row.Situation();
        EXPECT_EQ(
            SearchBestCardStrategy::Execute(s.myHandCards, s.cardsPlayedMemory, s.cardsPlayedCount, log).Explanation,
            row.explanation);
        EXPECT_EQ(ai.DoResponse(s, kLevelHard), row.Expected());
    }
    ExpectRows({{"77", "", 1, "undefined"}, {"", "", kNone, "undefined"}});
}

// Some rows sit on either side of a boundary: with 78 against a king, five points for the opponent
// and no trick of its own, the AI keeps the seven at 30 cards played and spends it at 31.
TEST_F(AITest, Answering) {
    ExpectRows({
        {"A89J", "K", 2, "Question 10", "9"},
        {"TA", "K", 1, "Question 10", "A"},
        {"", "K", kNone, "Question 10"},
        {"K78", "K", 0, "16er verhindern?", "", 12, 0, 5, true},
        {"78", "K", 0, "Einfach stechen?", "", 31, 0, 5, true},
        {"778", "K", 1, "Einfach stechen?", "", 12, 0, 5, true},
        {"78", "K", 1, "Sieben behalten für 4&L", "", 30, 0, 5, true},
        {"78", "T", 0, "sonst verloren über Punkte", "", 12, 0, 4},
        {"7A", "T", 0, "Question 1", "", 12, 0, 3},
        {"T8", "T", 1, "Question 2", "", 12, 0, 2},
        {"78", "K", 1, "Question 4", "", 30, 4},
        {"78", "K", 0, "Question 5", "", 31, 4},
        {"78", "TA7", 0, "Question 6"},
        {"A8", "A", 1, "Question 7"},
        {"778", "K", 2, "Question 9"},
        {"AA8", "A", 1, "Question 8"},
        {"K8", "K", 0, "Question 8", "KKK"},
        {"AK", "K", 1, "Question 8"},
        {"778", "7", 1, "Bluff? False"},  // on a led seven each seven counts twice
        {"K7K8", "K", 2, "Bluff? False"},
    });
}

TEST_F(AITest, BluffsAsOftenAsItsDeficitSays) {
    const Row row{"K8", "K", 0, "", "", 12, 0, 4};
    int bluffs = 0;
    for (int i = 0; i < 1000; ++i) {
        const Card card = *ai.DoResponse(row.Situation(), kLevelNormal);
        ASSERT_EQ(card.Value() == CardValue::eight, ai.isBluff());
        ASSERT_EQ(ai.AIExplanation(), ai.isBluff() ? "Bluff? True" : "Bluff? False");
        bluffs += ai.isBluff();
    }
    // At a share of 0.6 the standard deviation over 1000 draws is about 15, so a margin of 50
    // allows more than three deviations.
    EXPECT_NEAR(bluffs, 600, 50);
}

// With two cards on the trick the AI may also add nothing, which is kNone. Holding 78 it puts the
// seven on TT but not on KK, since tens carry points and kings do not.
TEST_F(AITest, ExtendingIsTheSameAtEveryLevel) {
    // The learning level is included because it leads and answers at random, which must not spread
    // to extending.
    for (const int level : {kLevelLearn, kLevelExtreme}) {
        ExpectRows(
            {
                {"T7", "T8", kNone, "Question 11", "", 12, 4, 0, false, true},
                {"K7", "K8", 0, "Question 12", "", 12, 4, 0, false, true},
                {"7", "77", 0, "Question 12", "", 12, 4, 0, false, true},
                {"777", "KK", 2, "Question 13", "", 12, 3, 0, false, true},
                {"78", "KK", 0, "Question 14", "", 12, 5},
                {"K7", "KK", kNone, "Give up the trick - 15", "", 12, 4},
                {"K7", "KK", kNone, "Give up the trick - 16", "", 0},
                {"89", "KK", kNone, "Question 20"},
                {"78", "TT", 0, "Question 18"},
                {"78", "KK", kNone, "Question 19"},
                {"K78", "K7", 0, "Question 17"},
            },
            level);
    }
}

TEST_F(AITest, LearnLeadsAndAnswersWithAnyCard) {
    for (const char* trick : {"", "K"}) {
        std::set<int> played;
        // If the four cards are equally likely, 60 draws miss a given one with a chance of 0.75 to
        // the 60th power, about 3 in 100 million.
        for (int i = 0; i < 60; ++i) played.insert(ai.DoResponse(Row{"7KA8", trick}.Situation(), kLevelLearn)->id);
        EXPECT_EQ(played.size(), 4u);
    }
}

}  // namespace
}  // namespace vantor
