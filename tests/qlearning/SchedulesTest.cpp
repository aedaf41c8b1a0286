/*
 * Follows epsilon and temperature through the schedules that change them while a brain learns. The
 * fixture turns dynamic epsilon on, and the tests then switch on a schedule and compare its course
 * step by step. Choices and finished episodes are counted separately: Step makes a choice, while
 * UpdateEpisodeForSessionAnnealingDecay ends an episode.
 */
#include "BrainFixture.h"

namespace vantor::QLearning {
namespace {

class Schedule : public BrainFixture {
protected:
    Schedule() {
        brain.dynamicEpsilon = true;
        brain.InitializeQBrain();
    }

    // The value after each of as many one-step episodes as are expected.
    void ExpectCourse(const float& value, const std::vector<float>& expected) {
        // The value is held by reference, so it is read afresh after each Step. The episode ends
        // after the check, which makes the first number that of episode zero.
        for (const float& next : expected) {
            Step(brain);
            EXPECT_NEAR(value, next, 1e-6) << "step " << &next - expected.data();
            brain.UpdateEpisodeForSessionAnnealingDecay();
        }
    }
};

TEST_F(Schedule, AnnealingFollowsEpisodesAndStartsOver) {
    brain.epsilonAnnealingDecay = brain.epsilonEpisodeDecay = true;
    brain.epsilonDynamicDecayTotalSessionValue = 3;
    // From 1 to 0.1 in three episodes is 0.3 apiece. The count then restarts, and the next value
    // seen is 0.7 and not 1. Annealing wins over the episode decay, which is also on.
    ExpectCourse(brain.epsilon, {1, 0.7f, 0.4f, 0.1f, 0.7f});
}

TEST_F(Schedule, EpisodeDecayFollowsChoicesAndStartsOver) {
    brain.epsilonEpisodeDecay = true;
    brain.epsilonDynamicEpisode_InteractionsAmount = 2;
    brain.epsilonDecayRate = 0.5f;
    // Each choice takes off 0.25 until two choices have used up the decay of 0.5; the third starts
    // over.
    ExpectCourse(brain.epsilon, {0.75f, 0.5f, 0.75f});
    brain.ResetDecayInteractionCounter();
    EXPECT_EQ(brain.epsilon, 1);
    ExpectCourse(brain.epsilon, {0.75f});
}

TEST_F(Schedule, TemperatureMovesOnlyWhenAskedForAndEpsilonDoesNot) {
    brain.temperatureDynamicDecayTotalSessionValue = 9;
    brain.Boltzmann_Exploration = true;
    ExpectCourse(brain.temperature, {1, 1});
    brain.Greedy_Epsilon = false;
    // Episodes were counted while the temperature stood still: two have passed, so it jumps to 1 -
    // 2 * 0.1 = 0.8.
    ExpectCourse(brain.temperature, {0.8f, 0.7f});
    brain.Boltzmann_Exploration = false;
    ExpectCourse(brain.temperature, {0.7f});
}

TEST_F(Schedule, ExperienceTakesOneSampleFromBatchToBatch) {
    brain.epsilonExperienceFluctuations = brain.epsilonAnnealingDecay = true;
    brain.choicesBetweenBatchLearning = 3;
    brain.ReplayBufferSize = 10;
    const struct {
        float reward;
        float epsilon;
    } steps[] = {{4, 0.95f}, {50, 0.9f}, {-2, (4 + 10 - 2) * 0.85f / 3 / 10}};
    for (const auto& step : steps) {
        Step(brain, step.reward);
        EXPECT_FLOAT_EQ(brain.epsilon, step.epsilon);
    }
}

TEST_F(Schedule, OneThatWouldDivideByZeroLeavesTheValue) {
    // The schedules are not switched off again. The order matters, because annealing wins over
    // episode decay and experience over annealing, so each one gets its turn.
    for (bool* schedule :
         {&brain.epsilonEpisodeDecay, &brain.epsilonAnnealingDecay, &brain.epsilonExperienceFluctuations}) {
        *schedule = true;
        Step(brain, -1);
        EXPECT_EQ(brain.epsilon, 0.1f);
    }
}

}  // namespace
}  // namespace vantor::QLearning
