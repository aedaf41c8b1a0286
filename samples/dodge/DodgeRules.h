// What the lane dodger knows of its surroundings, and what a move is worth.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qlearning/State.h"

namespace vantor::QLearningExample {

enum class Lane { Left, Center, Right };

struct DodgeSight {
    Lane lane = Lane::Center;
    std::optional<float> distanceAhead;  // to the obstacle ahead, if there is one
    float obstacleSpeed = 0;
    bool obstacleLeft = false;
    bool obstacleRight = false;

    QLearning::State_Class ToState() const;
};

// "Left", "Stay", "Right"
std::vector<std::string> DodgeActions();
// The same lane for "Stay" and for a move off the road.
Lane LaneAfter(Lane lane, std::string_view action);
float DodgeReward(std::string_view action, const DodgeSight& before, const DodgeSight& after, bool hit);

}  // namespace vantor::QLearningExample
