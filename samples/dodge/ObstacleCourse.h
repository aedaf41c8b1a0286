// The obstacles of one lane dodger: they appear at the far end of a lane and slide toward the viewer.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace vantor::QLearningExample {

inline constexpr char kObstacleTag[] = "Obstacle";

class ObstacleCourse final : public Component {
public:
    // Obstacles become children of `object`, and the spawn points are positions in its space.
    ObstacleCourse(SceneObject& object, std::vector<Vec3> InstiationPoints, ObjectTemplate obstacleTemplate);

    // Runs the whole frames that fit into the time. Obstacles thereby move in equal steps at any tick rate, and the
    // distances that the brain knows a situation by come round again.
    void Advance(float seconds);
    void MoveObstacles();
    void Spawn();
    void Clear();

    float objectSpeed = 0.15f;              // per frame
    float obstaclesInstantiatingSpeed = 1;  // what the spawn timer must reach

private:
    void RunFrame();

    std::vector<Vec3> InstiationPoints_;
    ObjectTemplate obstacleTemplate_;
    std::vector<SceneObject*> instantiatedObstacles_;
    float obstacleSpeedCountTiming_ = 0;
    float unspentSeconds_ = 0;
};

}  // namespace vantor::QLearningExample
