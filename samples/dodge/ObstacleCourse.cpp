/*
 * Moves obstacles down the road in fixed steps and spawns new ones on a timer. Advance turns
 * elapsed time into whole frames, and each frame moves the obstacles before it may spawn another.
 * MoveObstacles and Spawn also work without Advance, for a caller with its own timing.
 */
#include "samples/dodge/ObstacleCourse.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace vantor::QLearningExample {
namespace {

constexpr float kFrameSeconds = Loop::kFrameSeconds;
// Catching up further after a stall would carry an obstacle through the bot unnoticed.
constexpr float kLongestCatchUp = 4 * kFrameSeconds;
constexpr float kCourseLength = 50;

}  // namespace

ObstacleCourse::ObstacleCourse(SceneObject& object, std::vector<Vec3> InstiationPoints, ObjectTemplate obstacleTemplate)
    : Component(object),
      InstiationPoints_(std::move(InstiationPoints)),
      obstacleTemplate_(std::move(obstacleTemplate)) {}

void ObstacleCourse::Advance(float seconds) {
    loop().RequestFrame();
    unspentSeconds_ = std::min(unspentSeconds_ + seconds, kLongestCatchUp);
    // The remainder waits for the next call: 2.5 frames of time run two steps and keep half a
    // frame.
    for (; unspentSeconds_ >= kFrameSeconds; unspentSeconds_ -= kFrameSeconds) RunFrame();
}

void ObstacleCourse::RunFrame() {
    MoveObstacles();
    // At speed 0.15 the timer gains 1.9 a second, so a threshold of 1 is reached after about 0.53
    // seconds.
    obstacleSpeedCountTiming_ += kFrameSeconds * (objectSpeed + 1.75f);
    if (obstacleSpeedCountTiming_ < obstaclesInstantiatingSpeed) return;
    Spawn();
    obstacleSpeedCountTiming_ = 0;
    obstaclesInstantiatingSpeed = runtime().random.Range(1.5f, 2.5f);
}

void ObstacleCourse::MoveObstacles() {
    // With spawn points at z = 30 an obstacle is removed past -20. There must be at least one
    // spawn point.
    const float end = InstiationPoints_.front().z - kCourseLength;
    for (SceneObject* obstacle : instantiatedObstacles_) {
        obstacle->SetLocalPosition(obstacle->LocalPosition() - Vec3(0, 0, objectSpeed));
        if (obstacle->LocalPosition().z < end) obstacle->Destroy();
    }
    // Destroyed obstacles leave the list in the same call, so no later pass touches them. The
    // speed rises once per pass, however many left.
    if (std::erase_if(instantiatedObstacles_, [](SceneObject* obstacle) { return obstacle->IsDestroyed(); }) > 0) {
        objectSpeed += 0.001f;
        obstaclesInstantiatingSpeed += 0.05f;
    }
}

void ObstacleCourse::Spawn() {
    SceneObject& obstacle = scene().Instantiate(obstacleTemplate_, object());
    obstacle.SetTag(kObstacleTag);
    obstacle.SetLocalPosition(InstiationPoints_[runtime().random.Range(0, static_cast<int>(InstiationPoints_.size()))]);
    instantiatedObstacles_.push_back(&obstacle);
}

void ObstacleCourse::Clear() {
    for (SceneObject* obstacle : std::exchange(instantiatedObstacles_, {})) obstacle->Destroy();
}

}  // namespace vantor::QLearningExample
