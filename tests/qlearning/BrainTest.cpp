/*
 * Covers how a brain picks actions, learns from rewards and shares its table with others.
 * MakeAChoice selects an action for a state, UpdateReward stores the outcome as an experience, and
 * after enough choices a batch of stored experiences is replayed into the table. Most expected
 * values follow from the default rates: a learning rate of 0.1 and a discount of 0.9. Setting
 * epsilon to 0 makes choices predictable, since equal values then go to the first action.
 */
#include "BrainFixture.h"
#include "qlearning/OpenQLearningSharedData.h"

namespace vantor::QLearning {
namespace {

using Brain = BrainFixture;

TEST_F(Brain, StartsFromItsBaseStatesAndGivesNewStatesTheFirstOnesActions) {
    // The second entry for "base" must have no effect: the last check finds A and B alone.
    brain.State_And_Actions.push_back({{"base"}, {"ignored"}});
    brain.State_And_Actions.push_back({{"other"}, {"C"}});
    brain.epsilon = 0;
    brain.InitializeQBrain();
    EXPECT_TRUE(brain.loaded);
    EXPECT_TRUE(files.Exists(kBrainFile));
    EXPECT_FALSE(files.Exists(kReplayFile));

    EXPECT_EQ(brain.MakeAChoice("other"), "C");
    // The state is unknown, so it gets the actions of the first base state, A and B, both at 0.
    EXPECT_EQ(brain.MakeAChoice("new", {{"a", "1"}, {"b", "2"}}), "A");
    brain.UpdateReward(0, {"new", {{"b", "2"}, {"a", "1"}}}, false);
    EXPECT_EQ(brain.Open_QBrain_Container().size(), 4u) << "the order of attributes tells states apart";
    EXPECT_EQ(brain.Open_QBrain_Container().at({"base"}), ActionMap({"A", "B"}));
}

TEST_F(Brain, StaysUnloadedWithNothingToStartFrom) {
    brain.State_And_Actions.clear();
    brain.InitializeQBrain();
    EXPECT_FALSE(brain.loaded);
    EXPECT_TRUE(log.Has("Please ensure their are States and Actions."));
}

TEST_F(Brain, UpdateRule) {
    const struct {
        const char* name;
        ReplayBuffer experiences;
        float expected;
    } cases[] = {
        {"final state: the bare reward", {{{{"base"}, "A"}, {3, {"next"}, true}}}, 1.2f},
        {"adds the discounted best value", {{{{"base"}, "A"}, {3, {"next"}, false}}}, 1.02f},
        {"later ones see earlier ones", ReplayBuffer(2, {{{"base"}, "A"}, {3, {"next"}, true}}), 1.38f},
        {"missing action", {{{{"base"}, "Z"}, {3, {"next"}, true}}}, 1},
        {"missing next state", {{{{"base"}, "A"}, {3, {"lost"}, false}}}, 1},
        {"missing state with actions of its own", {{{{"lost"}, "Z"}, {3, {"next"}, false}}}, 1},
    };
    brain.InitializeQBrain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        brain.InitialzeANewOpenBrain();
        // Creates "next" with the actions A and B; Value looks states up and does not add them.
        brain.GetCurrentState({"next"});
        Value("base", "A") = 1;
        // Both next values are below zero, so a search for the best one that began at 0 would be
        // caught.
        Value("next", "A") = -5;
        Value("next", "B") = -2;
        brain.Open_QBrain_Replay_Buffer() = c.experiences;
        brain.UpdateQTable();
        EXPECT_FLOAT_EQ(Value("base", "A"), c.expected);
        // Experiences about unknown states are skipped and do not add those states to the table.
        EXPECT_EQ(brain.Open_QBrain_Container().size(), 2u);
    }
}

TEST_F(Brain, LearnsTrimsAndSavesAfterEnoughChoicesNotRewards) {
    brain.choicesBetweenBatchLearning = 2;
    brain.ReplayBufferSize = 4;
    brain.amountOfExperiencesToRemove = 3;
    brain.epsilon = 0;
    brain.InitializeQBrain();

    brain.MakeAChoice("base");
    // One choice and three rewards: the rewards do not count towards the two choices a batch
    // needs.
    for (int i = 0; i < 3; ++i) brain.UpdateReward(1, {"base"}, true);
    EXPECT_EQ(Value("base", "A"), 0);

    Step(brain);
    // Four experiences with reward 1 are replayed, each closing a tenth of the gap: 1 - 0.9^4 =
    // 0.3439. Removing three of them then leaves one.
    EXPECT_FLOAT_EQ(Value("base", "A"), 0.3439f);
    EXPECT_EQ(brain.Open_QBrain_Replay_Buffer().size(), 1u);
    EXPECT_EQ(brain.choices_taken_count_batch_learning, 0);
    EXPECT_TRUE(files.Exists(kReplayFile));
}

TEST_F(Brain, ChoosesWithTheRightOdds) {
    const struct {
        bool greedy;
        float rate;
        float valueOfB;
        double shareOfB;
    } cases[] = {
        {true, 0, 0, 0},      {true, 0, 1, 1},       {true, 0.4f, 1, 0.8}, {true, 1.5f, 1, 0.5},
        {false, 1, 1, 0.731}, {false, 4, -4, 0.269}, {false, 0.1f, 50, 1}, {false, 0, 1, 1},
    };
    brain.InitializeQBrain();
    for (const auto& c : cases) {
        brain.Greedy_Epsilon = c.greedy;
        (c.greedy ? brain.epsilon : brain.temperature) = c.rate;
        Value("base", "B") = c.valueOfB;
        int chosen = 0;
        for (int i = 0; i < 2000; ++i) chosen += brain.MakeAChoice("base") == "B";
        EXPECT_NEAR(chosen / 2000.0, c.shareOfB, 0.03) << "case " << &c - cases;
    }
}

TEST_F(Brain, SharingBrainsUseOneTableAndKeepThreeSecondsBetweenBatches) {
    auto& shared = scene.AddObject("Shared").Add<OpenQLearningSharedData>();
    OpenQLearningBrain& second = NewBrain();
    for (OpenQLearningBrain* each : {&brain, &second}) {
        each->sharedData = true;
        each->sharedDataSource = &shared;
        each->choicesBetweenBatchLearning = 1;
        each->epsilon = 0;
        each->InitializeQBrain();
    }
    EXPECT_EQ(log.Count("I called this."), 1);

    Step(second);
    // Read through the first brain although the second one learned, which shows that the table is
    // shared.
    EXPECT_FLOAT_EQ(Value("base", "A"), 0.1f);
    RunFor(2.9);
    Step(brain);
    EXPECT_FLOAT_EQ(Value("base", "A"), 0.1f);
    // The counter starts again even though the batch was held back, 2.9 seconds after the last
    // one.
    EXPECT_EQ(brain.choices_taken_count_batch_learning, 0);
    RunFor(0.2);
    Step(brain);
    // The first batch replayed one experience. This one replays all three in the shared buffer,
    // including that of the held-back step, so four updates give 1 - 0.9^4.
    EXPECT_FLOAT_EQ(Value("base", "A"), 0.3439f);
}

TEST_F(Brain, SharingWithoutASourceFallsBackToLearningAlone) {
    brain.sharedData = true;
    brain.InitializeQBrain();
    EXPECT_TRUE(brain.loaded);
    EXPECT_FALSE(brain.sharedData);
    EXPECT_TRUE(log.Has("Individual Learning has been activated"));
}

}  // namespace
}  // namespace vantor::QLearning
