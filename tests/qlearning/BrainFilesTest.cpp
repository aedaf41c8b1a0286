/*
 * Checks what the brain reads from and writes to its two files, the table of action values and the
 * replay buffer, when all goes well and when lines are damaged or the disk fails. Tests put text
 * into the in-memory files, call InitializeQBrain to load it, and look at the table, the log and
 * the files after a save. Damage in the table is logged and the brain still loads, while damage in
 * the replay buffer also reaches the caller as an exception.
 */
#include <algorithm>

#include "BrainFixture.h"

namespace vantor::QLearning {
namespace {

using BrainFiles = BrainFixture;

// The value is passed as text, so a test also pins how the number is spelled. The state goes in
// unescaped and must be valid inside a JSON string.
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
    // Emptied so that the texts compared below must come from the save and not from the setup.
    files.contents.clear();
    brain.Save_Open_QBrain();
    EXPECT_EQ(files.contents[kBrainFile], BrainLine("a", "0.04") + BrainLine("b", "-1.5") + BrainLine("c", "0.25"));
    EXPECT_EQ(files.contents[kReplayFile], kReplayLine);
}

TEST_F(BrainFiles, SurviveARoundTrip) {
    // Small enough for batches to run during the 30 choices, so the table to be saved holds
    // learned fractions and not just zeros.
    brain.choicesBetweenBatchLearning = 7;
    brain.InitializeQBrain();
    for (int i = 0; i < 30; ++i) {
        // Quotes, a line break, a backslash and a non-ASCII sign all need to survive a format that
        // keeps one record per line.
        brain.MakeAChoice("\"line\"\n♥\\", {{"step", std::to_string(i % 4)}});
        brain.UpdateReward(random.Range(-3.0f, 3.0f), {"next", {{"x", std::to_string(i)}, {"y", ""}}}, i % 2 == 0);
    }
    brain.Save_Open_QBrain();

    OpenQLearningBrain& restarted = NewBrain();
    restarted.InitializeQBrain();
    EXPECT_TRUE(restarted.Open_QBrain_Container() == brain.Open_QBrain_Container());
    EXPECT_TRUE(restarted.Open_QBrain_Replay_Buffer() == brain.Open_QBrain_Replay_Buffer());
}

TEST_F(BrainFiles, ADamagedLineCostsOnlyItselfAndTheFileIsKeptAsideBeforeTheNextSave) {
    // Text that is no JSON, JSON that is no object, a field of the wrong type, and a blank line,
    // which counts as damage too.
    const std::vector<std::string> damages{"not json\n", "null\n", "{\"action_values\":3}\n", "\n"};
    for (std::size_t i = 0; i < damages.size(); ++i) {
        const std::string damaged =
            BrainLine("a", "1") + BrainLine("a", "2") + BrainLine("b", "3") + damages[i] + BrainLine("c", "4");
        files.contents[kBrainFile] = damaged;
        brain.InitializeQBrain();
        EXPECT_TRUE(brain.loaded);
        EXPECT_EQ(brain.Open_QBrain_Container().size(), 3u) << damages[i];
        // Of two lines for the same state the first one wins, so "a" has 1 and not 2. That also
        // makes three states out of four good lines.
        EXPECT_EQ(Value("a", "A"), 1);
        EXPECT_EQ(Value("c", "A"), 4);
        // Each damage gets its own copy, and the earlier ones stay.
        const std::string copy = fmt::format("DazuDadUredi.unreadable-{}.bak", i + 1);
        EXPECT_EQ(files.contents[copy], damaged);
        EXPECT_TRUE(log.Has("[Brain] 1 of the 5 lines of /memory/DazuDadUredi.brain could not be read (line 4: "));
        EXPECT_TRUE(log.Has("were left out; the file is kept as /memory/" + copy));
        brain.Save_Open_QBrain();
        // The save drops the damaged line and the duplicate for good, which is why the copy must
        // exist before it.
        EXPECT_EQ(std::ranges::count(files.contents[kBrainFile], '\n'), 3);
    }
}

TEST_F(BrainFiles, AFileThatCannotBeReadOrKeptAsideIsNotReplaced) {
    const std::string damaged = BrainLine("a", "1") + "not json\n" + BrainLine("b", "2");
    files.contents[kBrainFile] = damaged;
    files.failReads = true;
    // Makes the single choice in Step enough to trigger learning and a save, so the file would be
    // overwritten if nothing held the save back.
    brain.choicesBetweenBatchLearning = 1;
    brain.InitializeQBrain();
    EXPECT_TRUE(log.Has("[Brain] Cannot read /memory/DazuDadUredi.brain"));
    Step(brain);
    EXPECT_EQ(files.contents[kBrainFile], damaged);
    files.failReads = false;

    // Writing fails just while the copy is made. Writes work again by the next Step, yet the brain
    // file must still be left alone, as it is the sole record of the damaged line.
    files.failWrites = true;
    brain.InitializeQBrain();
    files.failWrites = false;
    EXPECT_EQ(brain.Open_QBrain_Container().size(), 2u);
    EXPECT_TRUE(log.Has("the file cannot be kept aside (Cannot write /memory/DazuDadUredi.unreadable-1.bak"));
    Step(brain);
    EXPECT_EQ(files.contents[kBrainFile], damaged);
    // The hold applies to the damaged file alone; the replay buffer is saved as usual.
    EXPECT_TRUE(files.Exists(kReplayFile));
}

TEST_F(BrainFiles, ADamagedReplayLineIsReportedToTheHostAfterTheRestIsRead) {
    files.contents[kBrainFile] = BrainLine("a", "1");
    const std::string damaged = std::string(kReplayLine) + "{\"stateStr\n" + kReplayLine;
    files.contents[kReplayFile] = damaged;
    EXPECT_THROW(brain.InitializeQBrain(), std::runtime_error);
    // Both good experiences and the table are in memory despite the exception, but the brain does
    // not count as loaded.
    EXPECT_FALSE(brain.loaded);
    EXPECT_EQ(brain.Open_QBrain_Container().size(), 1u);
    EXPECT_EQ(brain.Open_QBrain_Replay_Buffer().size(), 2u);
    EXPECT_EQ(files.contents["replay_Buffer_DazuDadUredi.unreadable-1.bak"], damaged);
}

TEST_F(BrainFiles, AFailedSaveIsLoggedAndLearningGoesOn) {
    files.failWrites = true;
    brain.choicesBetweenBatchLearning = 1;
    brain.InitializeQBrain();
    Step(brain);
    EXPECT_EQ(log.Count("Not multithread, are we???"), 2);
    EXPECT_TRUE(log.Has("Error saving replay buffer: Cannot write"));
    // Epsilon is left at its default, so the choice may be random; the test asks for whichever
    // action was taken.
    EXPECT_GT(Value("base", brain.action_Choosen), 0);
}

}  // namespace
}  // namespace vantor::QLearning
