/*
 * Tests the dodge sample at two levels: the reward rule alone, from a table of sights, and the
 * built scene, where bots meet obstacles put at known places. The scene tests start sessions, let
 * simulated time run and then read the outcome from the log, the scene and the brain's replay
 * buffer.
 */
#include "SampleFixture.h"
#include "samples/dodge/DodgeBotGameController.h"

namespace vantor::QLearningExample {
namespace {

TEST(DodgeRules, Rewards) {
    const struct {
        const char* action;
        DodgeSight before;
        std::optional<float> aheadAfter;
        bool hit;
        float reward;
    } cases[] = {
        {"Stay", {}, {}, false, 0.9f},
        {"Stay", {.distanceAhead = 3}, 3, true, -3},
        {"Left", {.lane = Lane::Left}, {}, false, -1.55f},
        {"Left", {.distanceAhead = 3, .obstacleRight = true}, {}, false, 0.9f},
        {"Right", {.distanceAhead = 3, .obstacleRight = true}, 5, false, 0.45f},
        {"Right", {.distanceAhead = 3}, 2, false, -0.05f},
    };
    for (const auto& c : cases) {
        // The lane after the step follows from the action, so a row lists just the distance ahead,
        // empty when nothing is there. The pointer difference is the row's index from 0.
        const DodgeSight after{LaneAfter(c.before.lane, c.action), c.aheadAfter};
        EXPECT_NEAR(DodgeReward(c.action, c.before, after, c.hit), c.reward, 1e-6) << "case " << &c - cases;
    }
}

class LaneDodger : public SampleFixture<BuildDodgeScene> {
protected:
    void PlaceObstacle(Vec3 position) {
        auto& course = *scene.FindFirst<ObstacleCourse>();
        // Spawn appends the new obstacle, so back() finds it only after this call.
        course.Spawn();
        course.object().Children().back()->SetLocalPosition(position);
    }

    DodgeBotExample& bot = *scene.FindFirst<DodgeBotExample>();
};

TEST_F(LaneDodger, SeesWhatIsAheadAndBeside) {
    PlaceObstacle({0, 0, 4});
    PlaceObstacle({-2, 0, 1.5f});
    PlaceObstacle({2, 0, 5});
    // The obstacle at 4 is seen at distance 3.5. Beside the bot, the left one at 1.5 counts as
    // present and the right one at 5 does not.
    const QLearning::State_Class expected{"Center_Lane",
                                          {{"Obstacle Present", "True"},
                                           {"Target Distance", "3.5"},
                                           {"Obstacle Speed", "0.15"},
                                           {"Left Obstacle Present", "True"},
                                           {"Right Obstacle Present", "False"}}};
    EXPECT_TRUE(bot.StateAndAttributesRaycast().ToState() == expected);
}

TEST_F(LaneDodger, AHitEndsTheSessionAndTheNextOneStartsAfresh) {
    bot.stepsToBeTaken = 10;
    bot.StartTraining();
    // With an obstacle in every lane, the hit does not depend on the action that the bot picks.
    for (const float lane : bot.lanePositions) PlaceObstacle({lane, 0, 3});
    RunFor(0.5);
    EXPECT_TRUE(log.Has("Bot has been hit."));
    EXPECT_EQ(scene.Find("Obstacle"), nullptr);

    bot.StartTraining();
    RunFor(1.2);
    EXPECT_EQ(log.Count("Finished the entire run."), 1);
    EXPECT_EQ(log.Count("Bot has been hit."), 1);
}

TEST_F(LaneDodger, TheBotsShareOutTheSessions) {
    scene.FindFirst<DodgeBotGameController>()->amountOfTries = 7;
    for (DodgeBotExample* each : scene.FindAll<DodgeBotExample>()) each->stepsToBeTaken = 5;
    driver.Tap("StartDodgeBotRun");
    RunFor(3);
    // Seven tries yield six finished sessions, and 30 entries are exactly 6 sessions of 5 steps,
    // so nothing of a seventh was recorded.
    EXPECT_EQ(log.Count("Finished the entire run."), 6);
    EXPECT_EQ(Brain().Open_QBrain_Replay_Buffer().size(), 30u);
}

}  // namespace
}  // namespace vantor::QLearningExample
