/*
 * Tests the small brain that keeps its table as plain text, one state per line with its actions
 * and values separated by "][". Unlike the larger brain it updates a value directly in
 * UpdateReward, with no replay batch. The expected texts therefore show both the arithmetic and
 * the moments at which the file is written.
 */
#include "qlearning/LittleQBrain.h"

#include "BrainFixture.h"

namespace vantor::QLearning {
namespace {

class TextBrain : public BrainFixture {
protected:
    LittleQBrain& little = scene.AddObject("Little").Add<LittleQBrain>();
    // Used as the key of the file itself, whatever the word directory suggests. It is read from
    // little, so it must be declared after it.
    const std::string name = little.brainsSaveDirectory;
};

TEST_F(TextBrain, LearnsAtOnceAndWritesOnlyForNewStatesAndSaves) {
    little.InitializeQBRain();
    EXPECT_FALSE(little.loaded);

    little.State_And_Actions_List = {{"b", {"A", "B"}}};
    little.epsilon = 0;
    little.InitializeQBRain();
    EXPECT_EQ(little.MakeAChoice("b"), "A");
    little.UpdateReward(5, "C");
    // Written when the new state "C" was taken in, before the reward was applied, so A of "b"
    // still reads 0 although it is 0.5 in memory.
    EXPECT_EQ(files.contents[name], "C][A][0][B][0\nb][A][0][B][0\n");

    little.MakeAChoice("C");
    little.UpdateReward(2.05f, "b");
    little.TakeInANewStates({"a", {}});
    little.TakeInANewStates({"b", {"ignored"}});
    little.Save_QBrain(true);
    // A of "C" is 0.1 * (2.05 + 0.9 * 0.5) = 0.25. The sorted save ignores case, as "C" comes
    // after "b"; a state without actions is just its name, and taking in "b" again changed
    // nothing.
    EXPECT_EQ(files.contents[name], "a\nb][A][0.5][B][0\nC][A][0.25][B][0\n");
    EXPECT_FALSE(files.Exists(kBrainFile));
}

TEST_F(TextBrain, ReadsADecimalCommaAndWritesAPoint) {
    // Also holds a second A, a second line for S0 and a carriage return. The first action and the
    // first line win.
    files.contents[name] = "S0][A][0,5][B][-1.25][A][9\r\nS0][C][1\n";
    little.InitializeQBRain();
    little.Save_QBrain(false);
    EXPECT_EQ(files.contents[name], "S0][A][0.5][B][-1.25\n");
}

TEST_F(TextBrain, ADamagedLineIsReportedAndCostsOnlyItself) {
    int copies = 0;
    // A value that is no number, and an action with no value after it.
    for (const char* damage : {"S1][A][many\n", "S1][A\n"}) {
        const std::string damaged = std::string("S0][A][1\n") + damage + "S2][A][1\n";
        files.contents[name] = damaged;
        EXPECT_THROW(little.InitializeQBRain(), std::runtime_error);
        EXPECT_EQ(little.Open_QBrain_Container.size(), 2u);
        EXPECT_FALSE(little.loaded);
        EXPECT_EQ(files.contents[fmt::format("Little_Q.unreadable-{}.bak", ++copies)], damaged);
        little.Save_QBrain(false);
        EXPECT_EQ(files.contents[name], "S0][A][1\nS2][A][1\n");
    }
}

}  // namespace
}  // namespace vantor::QLearning
