/*
 * Tests the two fighting samples. A table plays single rounds on a bare fight and compares the
 * state text, the reward and the outcome, while the scene tests press the samples' buttons and
 * read the log, the status texts, the replay buffer and the saved file.
 */
#include "SampleFixture.h"
#include "samples/battle/BattleBot.h"
#include "samples/combat/AgentController.h"

namespace vantor::QLearningExample {
namespace {

TEST(Fight, RoundsRewardsAndOutcomesFromTheHerosSide) {
    using enum actionChoosen;
    using enum FightInstance::Outcome;
    const struct {
        int turns, hero, devil;
        actionChoosen action;
        const char* state;
        float reward;
        FightInstance::Outcome outcome;
    } cases[] = {
        {10, 10, 10, Attack, "9 , 8 , 7", 1, Open}, {5, 1, 2, Attack, "4 , 1 , 0", 2, Won},
        {5, 1, 4, Attack, "4 , 0 , 1", 1.5f, Lost}, {5, 8, 7, Defend, "4 , 7 , 7", -0.15f, Open},
        {5, 10, 10, Heal, "4 , 8 , 10", -1, Open},  {5, 9, 4, Heal, "4 , 8 , 4", -0.25f, Open},
        {1, 4, 7, Flee, "0 , 4 , 7", -2, Fled},     {1, 4, 7, Defend, "0 , 3 , 7", -0.01f, TimedOut},
    };
    Random random(1);
    for (const auto& c : cases) {
        FightInstance fight{.fightTurns = c.turns};
        fight.Hero_Bot_Fighter.HP = c.hero;
        fight.Devil_Bot_Enemy.HP = c.devil;
        fight.PlayRound(c.action, random);
        EXPECT_EQ(fight.StateString(), c.state);
        EXPECT_EQ(fight.RewardForCurrentState(), c.reward) << c.state;
        EXPECT_EQ(fight.CurrentOutcome(), c.outcome) << c.state;
    }
}

using BattleTrainer = SampleFixture<BuildBattleScene>;

TEST_F(BattleTrainer, ReportsEveryBattleAndCountsTheDevilsDeathAsWon) {
    Brain().epsilon = 0;  // an untaught hero then always attacks, and that wins
    scene.FindFirst<BattleBot>()->battlesAmount = 25;
    driver.Tap("FightButtonClick");
    driver.Tap("MultiFightTraining");
    RunFor(2);
    // With the table's damage, four attacks fell the devil, and the hero, struck in the first
    // three, goes from 10 to 4.
    EXPECT_EQ(log.Count("Attack || "), 4) << "only the single fight logs its rounds";
    EXPECT_TRUE(log.Has("Attack || 4 || 0"));
    EXPECT_TRUE(log.Has("Battles: Won = 25 || Lost = 0 || Fled = 0 || Timed Out = 0"));
    EXPECT_EQ(driver.Text("battleTrainingText"), "25 finished of 25");
}

using CombatAgent = SampleFixture<BuildCombatScene>;

TEST_F(CombatAgent, ASessionEndsOnlyWhenSomebodyFallsAndTheLastOneSaves) {
    auto& agent = *scene.FindFirst<AgentController>();
    agent.amountOfSessions = 1;
    driver.Tap("RunTrainingSessions");
    RunFor(0.95);
    // Ten steps are recorded, yet with both still standing the session stays open and nothing is
    // saved.
    EXPECT_EQ(Brain().Open_QBrain_Replay_Buffer().size(), 10u);
    EXPECT_FALSE(files.Exists("replay_Buffer_Combat_Agent.brain"));

    // Setting the health from outside forces the fall that ends the one session, which is also the
    // last and so writes the file.
    agent.enemyHealth = 0;
    RunFor(1);
    EXPECT_EQ(driver.Text("Status"), "1 of 1 sessions");
    EXPECT_TRUE(files.Exists("replay_Buffer_Combat_Agent.brain"));
}

}  // namespace
}  // namespace vantor::QLearningExample
