/*
 * Turns what the bot sees into a state for the brain and prices its moves. The action names
 * defined here are shared by the action list, the lane change and the reward, so they have to
 * agree in all three.
 */
#include "samples/dodge/DodgeRules.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"

namespace vantor::QLearningExample {
namespace {

constexpr char kMoveLeft[] = "Left";
constexpr char kStayHere[] = "Stay";
constexpr char kMoveRight[] = "Right";
constexpr const char* kLaneNames[] = {"Left_Lane", "Center_Lane", "Right_Lane"};

constexpr float kOffTheRoadCost = 1.5f;
constexpr float kSideObstacleCost = 0.45f;
constexpr float kHitCost = 2;

float Judge(bool good) {
    return good ? 0.45f : -0.5f;
}

}  // namespace

QLearning::State_Class DodgeSight::ToState() const {
    // With nothing ahead, distance and speed are both written as 0, so the course's changing speed
    // doesn't split a clear view into many states.
    return {kLaneNames[static_cast<int>(lane)],
            {{"Obstacle Present", BoolText(distanceAhead.has_value())},
             {"Target Distance", FormatFloat(distanceAhead.value_or(0))},
             {"Obstacle Speed", FormatFloat(distanceAhead ? obstacleSpeed : 0)},
             {"Left Obstacle Present", BoolText(obstacleLeft)},
             {"Right Obstacle Present", BoolText(obstacleRight)}}};
}

std::vector<std::string> DodgeActions() {
    return {kMoveLeft, kStayHere, kMoveRight};
}

Lane LaneAfter(Lane lane, std::string_view action) {
    // Each comparison counts as 0 or 1. "Left" from the left lane gives -1, which the clamp turns
    // back into the left lane.
    const int wanted = static_cast<int>(lane) + (action == kMoveRight) - (action == kMoveLeft);
    return std::clamp(static_cast<Lane>(wanted), Lane::Left, Lane::Right);
}

float DodgeReward(std::string_view action, const DodgeSight& before, const DodgeSight& after, bool hit) {
    const bool swerved = action != kStayHere;
    // Swerving is right exactly when something is ahead. A swerve away from an obstacle into a
    // free, clear lane earns 0.45 + 0.45 = 0.9.
    float reward = Judge(swerved == before.distanceAhead.has_value());
    if (swerved && after.lane == before.lane) reward -= kOffTheRoadCost;
    if (swerved && (action == kMoveLeft ? before.obstacleLeft : before.obstacleRight)) reward -= kSideObstacleCost;
    // With nothing ahead before, the old distance counts as 0, so an obstacle newly in view at 5
    // is still judged good.
    reward += Judge(!after.distanceAhead || *after.distanceAhead > before.distanceAhead.value_or(0));
    return hit ? reward - kHitCost : reward;
}

}  // namespace vantor::QLearningExample
