// The lane dodger: ten times a second it looks ahead and to both sides with rays and changes lane or stays.
// A session ends when it is hit or has made all its moves.
#pragma once

#include <array>
#include <string>

#include "qlearning/OpenQLearningBrain.h"
#include "samples/dodge/DodgeRules.h"
#include "samples/dodge/ObstacleCourse.h"

namespace vantor::QLearningExample {

class DodgeBotExample final : public Component {
public:
    // Rays start at `raySightPosition`. An Animator on `bot` plays its state "Move" when the bot swerves.
    DodgeBotExample(SceneObject& object, QLearning::OpenQLearningBrain& brain, ObstacleCourse& course, SceneObject& bot,
                    SceneObject& raySightPosition);

    // Runs `trainingSessionsCount` sessions, unless it is training already.
    void StartTraining();
    void Bot_DoYouThing();
    DodgeSight StateAndAttributesRaycast() const;

    // Other ways to drive the obstacles, for a scene that runs no sessions.
    Routine ExampleTrainingLoop();
    Routine InstantiatingOurObstacles();

    QLearning::OpenQLearningBrain& botBrain;
    std::string brainSavePath = "Dodge_Bot.brain";
    std::array<float, 3> lanePositions{-2, 0, 2};  // along x
    float forwardRayDistance = 6;
    float leftAndRightRayDistance = 2.5f;
    int stepsToBeTaken = 200;
    int trainingSessionsCount = 1;

    Lane currentLane = Lane::Center;
    bool botHasNotBeenHit = true;
    bool sessionRunning = false;
    int trainingCounter = 0;

private:
    void Start() override;
    void Update() override;
    Routine RunSessionSeries();
    Routine RunSession(float objectSpeed);
    void EnterLane(Lane lane);
    std::optional<float> ObstacleAlong(Quat facing, float length) const;
    bool SeesObstacleBeside(float side) const;

    ObstacleCourse& course_;
    SceneObject& bot_;
    SceneObject& raySightPosition_;
    Quat startRotation_{1, 0, 0, 0};
    Vec3 startPosition_{0};
    Routine training_;
};

}  // namespace vantor::QLearningExample
