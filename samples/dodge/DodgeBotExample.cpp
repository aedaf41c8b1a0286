/*
 * Trains a bot to change lanes in front of moving obstacles. RunSession makes a decision every
 * tenth of a second, while Update moves the course between decisions. Both depend on two shared
 * flags: sessionRunning opens and closes a session, and botHasNotBeenHit is cleared from outside
 * by the bot's trigger. Each decision looks with rays, asks the brain, moves, looks again and
 * reports the reward.
 */
#include "samples/dodge/DodgeBotExample.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Animator.h"
#include "samples/dodge/ExampleBotTrigger.h"

namespace vantor::QLearningExample {
namespace {

constexpr double kSecondsPerMove = 0.1;
constexpr float kSingleSessionSpeed = 0.25f;
constexpr float kSeriesSpeed = 0.15f;

}  // namespace

DodgeBotExample::DodgeBotExample(SceneObject& object, QLearning::OpenQLearningBrain& brain, ObstacleCourse& course,
                                 SceneObject& bot, SceneObject& raySightPosition)
    : Component(object), botBrain(brain), course_(course), bot_(bot), raySightPosition_(raySightPosition) {}

void DodgeBotExample::Start() {
    // The trigger needs this link to report a hit; without it a session would run through all its
    // steps.
    if (auto* trigger = bot_.Get<ExampleBotTrigger>()) trigger->dodgeController = this;
    startRotation_ = bot_.WorldRotation();
    startPosition_ = bot_.LocalPosition();

    // Seeds the brain with the view from the center lane with nothing ahead, and with the three
    // moves.
    botBrain.State_And_Actions = {{DodgeSight().ToState(), DodgeActions()}};
    botBrain.brainsSaveDirectory = brainSavePath;
    botBrain.InitializeQBrain();
}

void DodgeBotExample::Update() {
    // Obstacles stand still between sessions and from the moment of a hit.
    if (sessionRunning && botHasNotBeenHit) course_.Advance(loop().DeltaTime());
}

void DodgeBotExample::StartTraining() {
    if (training_.IsRunning()) return;
    // A count of 1 or less plays one session at the higher speed and leaves trainingCounter
    // untouched.
    if (trainingSessionsCount > 1) {
        training_ = RunSessionSeries();
    } else {
        botBrain.ResetDecayInteractionCounter();
        training_ = RunSession(kSingleSessionSpeed);
    }
}

Routine DodgeBotExample::RunSessionSeries() {
    botBrain.ResetAnnealingEpisodeDecayCount();
    for (trainingCounter = 0; trainingCounter < trainingSessionsCount;) {
        // Counted before the session starts, so the counter names the session being played and
        // ends equal to the total.
        ++trainingCounter;
        botBrain.UpdateEpisodeForSessionAnnealingDecay();
        co_await RunSession(kSeriesSpeed);
        co_await loop().NextFrame();
    }
}

Routine DodgeBotExample::RunSession(float objectSpeed) {
    botHasNotBeenHit = true;
    sessionRunning = true;
    // The course speeds up as obstacles leave it, so each session has to set the speed anew.
    course_.objectSpeed = objectSpeed;
    course_.obstaclesInstantiatingSpeed = 1;
    EnterLane(Lane::Center);

    int steps = 0;
    // A hit during the delay is noticed here, before another decision is made. The default 200
    // steps take about 20 seconds.
    for (; steps < stepsToBeTaken && botHasNotBeenHit && sessionRunning; ++steps) {
        Bot_DoYouThing();
        co_await loop().Delay(kSecondsPerMove);
    }
    if (steps == stepsToBeTaken) log().Info("Finished the entire run.");
    if (!botHasNotBeenHit) log().Info("Bot has been hit.");

    course_.Clear();
    EnterLane(Lane::Center);
    sessionRunning = false;
}

void DodgeBotExample::Bot_DoYouThing() {
    // The view must be taken before the move, since the reward compares it with the view
    // afterwards.
    const DodgeSight before = StateAndAttributesRaycast();
    const auto [lane, attributes] = before.ToState();
    const std::string action = botBrain.MakeAChoice(lane, attributes);

    EnterLane(LaneAfter(currentLane, action));
    if (auto* animator = bot_.Get<Animator>(); animator && action != "Stay") animator->Play("Move");

    const DodgeSight after = StateAndAttributesRaycast();
    botBrain.UpdateReward(DodgeReward(action, before, after, !botHasNotBeenHit), after.ToState(), !botHasNotBeenHit);
}

void DodgeBotExample::EnterLane(Lane lane) {
    currentLane = lane;
    // Only x changes; the lane's number picks it from lanePositions, whose order must therefore be
    // left, center, right.
    bot_.SetLocalPosition({lanePositions[static_cast<int>(lane)], startPosition_.y, startPosition_.z});
}

DodgeSight DodgeBotExample::StateAndAttributesRaycast() const {
    return {.lane = currentLane,
            .distanceAhead = ObstacleAlong(bot_.WorldRotation(), forwardRayDistance),
            .obstacleSpeed = course_.objectSpeed,
            .obstacleLeft = SeesObstacleBeside(-1),
            .obstacleRight = SeesObstacleBeside(1)};
}

std::optional<float> DodgeBotExample::ObstacleAlong(Quat facing, float length) const {
    const auto hit = Raycast(scene(), {raySightPosition_.WorldPosition(), facing * Vec3(0, 0, 1)}, length);
    // A collider with another tag counts as a clear view.
    if (!hit || hit->collider->object().Tag() != kObstacleTag) return std::nullopt;
    return hit->distance;
}

bool DodgeBotExample::SeesObstacleBeside(float side) const {
    // Two rays a side, turned by 45 and 90 degrees from the starting rotation. The optional is
    // tested for presence, so an obstacle at distance 0 still counts as seen.
    return ObstacleAlong(FromEuler({0, 45 * side, 0}) * startRotation_, leftAndRightRayDistance) ||
           ObstacleAlong(FromEuler({0, 90 * side, 0}) * startRotation_, leftAndRightRayDistance);
}

Routine DodgeBotExample::ExampleTrainingLoop() {
    while (botHasNotBeenHit) {
        course_.MoveObstacles();
        co_await loop().Delay(course_.objectSpeed);
    }
}

Routine DodgeBotExample::InstantiatingOurObstacles() {
    for (float timer = 0; botHasNotBeenHit;) {
        co_await loop().NextFrame();
        timer += loop().DeltaTime() * course_.obstaclesInstantiatingSpeed;
        // With a rate of 1 this passes about every two seconds, and then one to three obstacles
        // appear, 0.025 seconds apart.
        if (timer < 2) continue;
        timer = 0;
        for (int left = runtime().random.Range(1, 4); left > 0; --left) {
            course_.Spawn();
            co_await loop().Delay(0.025);
        }
    }
}

}  // namespace vantor::QLearningExample
