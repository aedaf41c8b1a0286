/*
 * Checks the opponent that learns from play: how it names states, seeds and picks actions, earns
 * rewards, and keeps its table and statistics in files. Ask puts a hand and a trick to it, and
 * ApplyTrainingStep then rewards that last move, so a step before the first question has no
 * effect. The files belong to the fixture and outlast Restart, which therefore acts as a new start
 * of the program.
 */
#include "opponents/learning/QLearningAI.h"

#include <gtest/gtest.h>

#include <locale>

#include "opponents/AI.h"
#include "opponents/learning/QActionMapper.h"
#include "opponents/learning/QLearningRewardEvaluator.h"
#include "qlearning/OpenQLearningBrain.h"
#include "support/CardText.h"
#include "support/OpponentDuel.h"
#include "support/TestScene.h"

namespace vantor {
namespace {

using test::CardsOf;
using enum ActionMode;
using enum GameModel::WonState;

constexpr char kStatsHeader[] =
    "RoundsPlayed,RoundsWon,roundWinrate,RoundReward,CumulativeReward,avgReward,Response Count,States created,"
    "States found,Trick Played count,WonTricks,TrickWinRate,ELO,Epsilon\n";

class LearningOpponent : public testing::Test, public test::TestScene {
protected:
    LearningOpponent() { Restart(); }

    // The brain must exist before the opponent that is built on it. Epsilon 0 switches exploration
    // off, so the action with the highest value is played and answers can be repeated.
    void Restart() {
        brain = &scene.AddObject("Brain").Add<QLearning::OpenQLearningBrain>();
        brain->epsilon = 0;
        qai.emplace(runtime, rules, *brain);
    }

    // Takes the length of the trick's text as its number of cards, which holds while each card is
    // one character. The learner sits on the side of gm.Opponent, so gm.Player is its opponent.
    std::optional<Card> Ask(std::string_view hand, std::string_view trick) {
        return qai->DoResponse({.myHandCards = CardsOf(hand),
                                .myState = gm.Opponent,
                                .opponentState = gm.Player,
                                .action = AIBase::getAIAction(static_cast<int>(trick.size())),
                                .trickCards = CardsOf(trick)},
                               0);
    }

    std::string LastActions() const {
        std::string text;
        for (const auto& [action, value] : brain->Open_QBrain_Container().at(brain->old_state).Entries()) {
            text += fmt::format("{}={} ", action, value);
        }
        return text;
    }

    GameModel gm;
    AI rules{random, log};
    QLearning::OpenQLearningBrain* brain = nullptr;
    std::optional<QLearningAI> qai;
};

TEST_F(LearningOpponent, NamesTheStateAndExplainsItsChoice) {
    gm.Opponent.RoundPoints = 2;
    gm.Player.RoundPoints = 3;
    gm.Player.HasNoTrick = true;
    // The state's name sorts the hand, 87T becoming 7,8,10. P and O are the points of the learner
    // and of the other side, NTP and NTO their flags for having no trick.
    Ask("87T", "J");
    EXPECT_EQ(qai->AIExplanation(),
              "🧠 ✅ Q-Learning chose action Play_eight in state H:7,8,10|T:11|P:2|O:3|NTP:0|NTO:1");
}

TEST_F(LearningOpponent, SeedsANewStateWithTheRuleBasedMove) {
    // Two jacks make one action, since an action names a value. The rule-based move starts at 0.5
    // and the others at 0, so a new state is first played by the rules.
    EXPECT_EQ(Ask("9JJA", ""), CardsOf("J")[0]);
    EXPECT_EQ(LastActions(), "Play_nine=0 Play_Jack=0.5 Play_Ace=0 ");
    // The king fits neither the nine that was led nor counts as a seven, so it is not offered.
    EXPECT_EQ(Ask("79K", "9T"), std::nullopt);
    EXPECT_EQ(LastActions(), "Play_seven=0 Play_nine=0 CloseTrick=0.5 ");

    *brain->Open_QBrain_Container().at(brain->old_state).Find("Play_nine") = 1;
    // K97 names the same state as 79K, so it is found, not created. Its nine now stands at 1
    // against 0.5 for closing, and the learnt value overrules the rules.
    EXPECT_EQ(Ask("K97", "9T"), CardsOf("9")[0]);
    EXPECT_EQ(qai->Stats().statesCreated, 2);
    EXPECT_EQ(qai->Stats().statesFound, 1);
}

TEST_F(LearningOpponent, AnswersInAStateThatATimeUpLeftBehind) {
    Ask("89JK", "");
    // The step is given the very situation that is asked about next, and what it leaves behind for
    // that state must not keep Ask from finding a move.
    qai->ApplyTrainingStep(gm, CardsOf("9JK"), CardsOf("8"));
    EXPECT_NE(Ask("9JK", "8"), std::nullopt);
}

TEST_F(LearningOpponent, Rewards) {
    // Each Play action names a card still in the row's hand, and undefined marks a trick or round
    // that is not decided yet.
    const struct {
        ActionMode mode;
        const char* action;
        const char* hand;
        const char* trick;
        GameModel::WonState wonTrick;
        GameModel::WonState wonRound;
        float reward;
    } cases[] = {
        {Coming, "Play_King", "K89", "KT", Won, undefined, 3},
        {Coming, "Play_King", "KK9", "K8", undefined, Won, 12},
        {Coming, "Play_King", "K89", "Q8", undefined, Lost, -15},
        {Responding, "Play_seven", "789", "T7TJ", Lost, undefined, 0},
        {Responding, "Play_Ace", "A89", "AA", undefined, undefined, 4},
        {Responding, "Play_ten", "T89", "AT", undefined, undefined, 0},
        {ExtendingOrTakeOrAbandon, "Play_nine", "9", "989A", Won, undefined, 5},
        {ExtendingOrTakeOrAbandon, "CloseTrick", "9", "97", Lost, undefined, -1},
    };
    for (const auto& c : cases) {
        const Cards trick = CardsOf(c.trick);
        EXPECT_EQ(QLearningRewardEvaluator(log).Evaluate(c.action, CardsOf(c.hand), trick, c.mode, c.wonTrick,
                                                         c.wonRound, AIBase::getPointsInTrick(trick)),
                  c.reward)
            << c.action << " in " << c.trick;
    }
}

TEST_F(LearningOpponent, AnActionThatFitsNoCardIsLogged) {
    // The last name shows that case counts: the action for a jack is Play_Jack.
    for (const char* action : {"", "Fold", "Play_jack"}) {
        EXPECT_EQ(QActionMapper::MapToHandCard(action, CardsOf("J7"), log), std::nullopt);
    }
    EXPECT_EQ(log.Text(LogLevel::Error),
              "QActionMapper: Action is null or empty\nQActionMapper: Invalid action prefix: Fold\n"
              "❌ QActionMapper: Card 'jack' not found in hand. Current hand: 11♥, 7♥\n");
}

TEST_F(LearningOpponent, ReportsEveryHundredStepsAndSavesEveryFiveThousand) {
    qai->ApplyTrainingStep(gm, {}, {});
    EXPECT_EQ(qai->Stats().rewardUpdateCounter, 0) << "nothing to reward before the first move";

    Ask("K", "");
    for (int step = 0; step < 5000; ++step) {
        // Checked before each step, so the file may appear with step 5000 and no sooner. Each step
        // brings a reward of 1, hence the total of 100 after 100.
        ASSERT_FALSE(files.Exists("replay_Buffer_DazuDadUredi.brain"));
        qai->ApplyTrainingStep(gm, {}, CardsOf("K8"));
    }
    EXPECT_EQ(log.Count("📊 Cumulative Reward after"), 50);
    EXPECT_TRUE(log.Has("📊 Cumulative Reward after 100 steps: 100"));
    EXPECT_TRUE(files.Exists("replay_Buffer_DazuDadUredi.brain"));
}

TEST_F(LearningOpponent, WritesOneRowARoundWithDecimalPointsInAnyLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    files.contents["qai_stats.csv"] = "an earlier run\n";
    // The locale takes over the new facet and deletes it. The former global locale is put back
    // before the checks, so that other tests do not run with a decimal comma.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    Ask("KK", "");
    qai->ApplyTrainingStep(gm, CardsOf("K"), CardsOf("K8"));
    brain->epsilon = 0.1f;
    // The counts are those of the other side, whose lost tricks are the learner's won ones: 3 and
    // 9 give 12 played, 9 won and a rate of 0.75.
    qai->LogRoundStats(800, {.WonTricks = 3, .LostTricks = 9, .LostRounds = 1});
    // Rounds are running totals, so 1 and 1 make two played and one won. The round's reward is
    // back at 0, while the cumulative 2 now averages 1. Without tricks the rate has to be 0, not
    // the result of a division by zero.
    qai->LogRoundStats(800, {.WonRounds = 1, .LostRounds = 1});
    std::locale::global(before);

    EXPECT_EQ(files.contents["qai_stats.csv"], std::string(kStatsHeader) +
                                                   "1,1,1.000,2.00,2.000,2.00,1,1,0,12,9,0.75,800,0.1\n"
                                                   "2,1,0.500,0.00,2.000,1.00,1,1,0,0,0,0,800,0.1\n");
}

TEST_F(LearningOpponent, PlaysOnlyLegalMovesAndFindsItsBrainAfterARestart) {
    brain->epsilon = 0.5f;
    test::OpponentDuel duel(runtime, rules, *qai);
    for (int round = 0; round < 60; ++round) duel.PlayRound();
    EXPECT_EQ(log.Text(LogLevel::Error), "");

    brain->Save_Open_QBrain();
    // A copy, since Restart replaces the brain and the comparison needs the table as it was saved.
    const QLearning::QTable learnt = brain->Open_QBrain_Container();
    Restart();
    EXPECT_TRUE(brain->Open_QBrain_Container() == learnt);
    EXPECT_EQ(qai->AIExplanation(), fmt::format("🧠Q-Learning AI initialized with # states: {}", learnt.size()));
    EXPECT_FALSE(files.Exists("qai_stats.csv"));
}

TEST_F(LearningOpponent, PlaysOnWithADamagedReplayFileAndAFullDisk) {
    files.contents["replay_Buffer_DazuDadUredi.brain"] = "not json\n";
    files.failWrites = true;
    Restart();
    EXPECT_FALSE(brain->loaded);
    EXPECT_TRUE(log.Has("Malformed JSON"));
    EXPECT_NO_THROW(test::OpponentDuel(runtime, rules, *qai).PlayRound());
}

}  // namespace
}  // namespace vantor
