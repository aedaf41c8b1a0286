#include "BrainFixture.h"

namespace vantor::QLearning {
namespace {

using BrainFiles = BrainFixture;

std::string BrainLine(const std::string& state, const std::string& value) {
    return R"({"state_String":")" + state + R"(","attribute_Pairs":[],"action_values":[{"key":"A","value":)" + value +
           "}]}\n";
}

constexpr char kReplayLine[] =
    R"({"stateString":"s","stateAttributes":[{"key":"k","value":"v"}],"action":"A","experiID":7,"reward":0.04,)"
    R"("newStateString":"t","newStateAttributes":[],"done":true})"
    "\n";

TEST_F(BrainFiles, KeepTheirFormat) {
    files.contents[kBrainFile] = BrainLine("c", "0.25") + BrainLine("a", "0.04") + BrainLine("b", "-1.5");
    files.contents[kReplayFile] = kReplayLine;
    brain.sortedOutput = true;
    brain.InitializeQBrain();
    files.contents.clear();
    brain.Save_Open_QBrain();
    EXPECT_EQ(files.contents[kBrainFile], BrainLine("a", "0.04") + BrainLine("b", "-1.5") + BrainLine("c", "0.25"));
    EXPECT_EQ(files.contents[kReplayFile], kReplayLine);
}

TEST_F(BrainFiles, SurviveARoundTrip) {
    brain.choicesBetweenBatchLearning = 7;
    brain.InitializeQBrain();
    for (int i = 0; i < 30; ++i) {
        brain.MakeAChoice("\"line\"\n♥\\", {{"step", std::to_string(i % 4)}});
        brain.UpdateReward(random.Range(-3.0f, 3.0f), {"next", {{"x", std::to_string(i)}, {"y", ""}}}, i % 2 == 0);
    }
    brain.Save_Open_QBrain();

    OpenQLearningBrain& restarted = NewBrain();
    restarted.InitializeQBrain();
    EXPECT_TRUE(restarted.Open_QBrain_Container() == brain.Open_QBrain_Container());
    EXPECT_TRUE(restarted.Open_QBrain_Replay_Buffer() == brain.Open_QBrain_Replay_Buffer());
}

TEST_F(BrainFiles, ADamagedBrainLineEndsTheReadingSilently) {
    for (const char* damage : {"not json\n", "null\n", "{\"action_values\":3}\n"}) {
        files.contents[kBrainFile] =
            BrainLine("a", "1") + BrainLine("a", "2") + BrainLine("b", "3") + damage + BrainLine("c", "4");
        brain.InitializeQBrain();
        EXPECT_TRUE(brain.loaded);
        EXPECT_EQ(brain.Open_QBrain_Container().size(), 2u) << damage;
        EXPECT_EQ(Value("a", "A"), 1);
    }
    EXPECT_EQ(log.Text(), "");
}

TEST_F(BrainFiles, ADamagedReplayLineIsReportedToTheHost) {
    files.contents[kBrainFile] = BrainLine("a", "1");
    files.contents[kReplayFile] = std::string(kReplayLine) + "{\"stateStr\n" + kReplayLine;
    EXPECT_THROW(brain.InitializeQBrain(), std::runtime_error);
    EXPECT_FALSE(brain.loaded);
    EXPECT_EQ(brain.Open_QBrain_Container().size(), 1u);
    EXPECT_EQ(brain.Open_QBrain_Replay_Buffer().size(), 1u);
}

TEST_F(BrainFiles, AFailedSaveIsLoggedAndLearningGoesOn) {
    files.failWrites = true;
    brain.choicesBetweenBatchLearning = 1;
    brain.InitializeQBrain();
    Step(brain);
    EXPECT_EQ(log.Count("Not multithread, are we???"), 2);
    EXPECT_TRUE(log.Has("Error saving replay buffer: Cannot write"));
    EXPECT_GT(Value("base", brain.action_Choosen), 0);
}

}  // namespace
}  // namespace vantor::QLearning
