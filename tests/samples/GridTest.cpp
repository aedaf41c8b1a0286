/*
 * Tests the grid sample from the map up: generated rooms are repeatable and well formed, moves on
 * a small handmade room give known states and rewards, and a walker in the built scene learns to
 * arrive. The walker tests also check when the displayed map may change.
 */
#include <algorithm>

#include "SampleFixture.h"
#include "samples/grid/EGMovementBot2D.h"

namespace vantor::QLearningExample {
namespace {

TEST(GridRoom, AMapIdAlwaysGivesTheSameWellFormedRoom) {
    for (int id = 0; id < GridRoom::kMapCount; ++id) {
        const auto cells = GridRoom::Generate(id, 9, 9).Grid_States_For_Map;
        const auto count = [&](std::string_view status) {
            return std::ranges::count(cells, status, &Grid_State_Class::status);
        };
        // Generating a second time from the same id must give equal cells, so a room can depend on
        // nothing but its id and size.
        EXPECT_EQ(cells, GridRoom::Generate(id, 9, 9).Grid_States_For_Map);
        EXPECT_TRUE(count("Start") == 1 && count("End") == 1) << id;
        EXPECT_TRUE(count("Obstacle") >= 8 && count("Obstacle") <= 14 && count("Gold") >= 2 && count("Gold") <= 6)
            << id;
    }
}

TEST(GridRoom, Moves) {
    // The cells are listed row by row with x running fastest: (0,0), (1,0), (0,1), (1,1).
    const GridRoom room{
        .grid_width = 2,
        .grid_height = 2,
        .endPosition = {1, 1},
        .Grid_States_For_Map = {
            {3, 0, "Start", 0, 0}, {3, 0, "Obstacle", 1, 0}, {3, 0, "Gold", 0, 1}, {3, 0, "End", 1, 1}}};
    const struct {
        const char* action;
        const char* state;
        float reward;
    } walk[] = {
        {"Left", "3 , 4 , Start , 0 , 0", -0.5f},       {"Forward", "3 , 3 , Gold , 0 , 1", 0.3f},
        {"Backward", "3 , 2 , Start , 0 , 0", -0.225f}, {"Right", "3 , 1 , Obstacle , 1 , 0", -0.15f},
        {"Forward", "3 , 0 , End , 1 , 1", 1.75f},
    };
    // The second number falls by one with each move, from 5 to 0, even when Left at x = 0 leaves
    // the walker where it was. An obstacle does not block: Right enters (1,0) and costs 0.15.
    Grid_State_Class walker{3, 5, "Start", 0, 0};
    for (const auto& step : walk) {
        EXPECT_FLOAT_EQ(room.Move(walker, step.action), step.reward) << step.state;
        EXPECT_EQ(walker.Text(), step.state);
    }
}

class GridWalker : public SampleFixture<BuildGridScene> {
protected:
    int ArrivalsIn(int runs) {
        walker.runTest = 1;
        int arrivals = 0;
        for (int run = 0; run < runs; ++run) {
            // A run has to finish before successfulRun is read and the next run starts.
            walker.StartRunning();
            RunUntil([&] { return !walker.currentlyNavigating(); });
            arrivals += walker.successfulRun;
        }
        return arrivals;
    }

    EGMovementBot2D& walker = *scene.FindFirst<EGMovementBot2D>();
};

TEST_F(GridWalker, ArrivesFarMoreOftenAfterTraining) {
    // A learning rate of 0 keeps the first 30 runs from teaching the brain, so they measure the
    // untrained walker. The old rate is put back before the 300 training runs.
    const float learningRate = std::exchange(Brain().learningRate, 0);
    const int before = ArrivalsIn(30);
    Brain().learningRate = learningRate;
    ArrivalsIn(300);
    const int after = ArrivalsIn(30);
    EXPECT_LE(before, 3);
    EXPECT_GE(after, 20);
}

TEST_F(GridWalker, RunsUntilItArrivesAndOnlyThenTakesANewMap) {
    const SceneObject& area = *scene.Find("grid_area");
    driver.Tap("StartRunning");
    driver.Tap("CreateANewMap");
    // The 81 cells of the 9 by 9 map are still there, so the tap during a run did not clear them.
    EXPECT_EQ(area.Children().size(), 81u);
    driver.Until("Status", "arrived", 200);
    EXPECT_TRUE(Brain().Open_QBrain_Replay_Buffer().back().value.Done);
    EXPECT_EQ(log.Count("Run Successful || "), 1);

    driver.Tap("CreateANewMap");
    driver.Tap("StartRunning");
    // After the arrival the same button does take effect: the old cells go at once and the new
    // ones appear as time runs.
    EXPECT_EQ(area.Children().size(), 0u);
    RunFor(1);
    EXPECT_EQ(area.Children().size(), 81u);
}

}  // namespace
}  // namespace vantor::QLearningExample
