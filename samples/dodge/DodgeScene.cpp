/*
 * Builds two roads side by side, each with its own bot, brain, obstacle course and dodger, under
 * one game object. That object also holds the data both brains share and the controller that
 * divides the sessions between the dodgers. Bots and obstacles are children of their road, so lane
 * positions and spawn points are given in the road's space.
 */
#include "engine/device/Device.h"
#include "engine/render/Mesh.h"
#include "engine/tween/Animator.h"
#include "qlearning/OpenQLearningSharedData.h"
#include "samples/SampleScreen.h"
#include "samples/Samples.h"
#include "samples/dodge/DodgeBotGameController.h"
#include "samples/dodge/ExampleBotTrigger.h"

namespace vantor::QLearningExample {
namespace {

// Side rays are 2.5 long. An obstacle in the next lane has its near edge at 2 - 0.8 = 1.2 and can
// be seen, but one two lanes away starts at 3.2 and can't.
constexpr float kLaneWidth = 2;
constexpr float kRoadDistance = 9;  // far enough apart that no ray reaches the other road
constexpr float kSpawnDistance = 30;
constexpr Vec3 kBotSize{1, 1, 1};
constexpr Vec3 kObstacleSize{1.6f, 1.2f, 1};

// Keeps the roads in the part of the screen that the panel leaves free.
class RoadCamera final : public Component {
public:
    using Component::Component;

private:
    void LateUpdate() override {
        const Vec3 position = scene().device().IsPortrait() ? Vec3(0, 26, -15) : Vec3(9, 19, -7);
        // Checked each frame so that turning the device moves the camera, but written only when
        // the position differs.
        if (object().LocalPosition() != position) object().SetLocalPosition(position).SetLocalEulerAngles({52, 0, 0});
    }
};

SceneObject& AddBox(SceneObject& parent, std::string name, Vec3 size, Color color) {
    SceneObject& box = parent.AddChild(std::move(name));
    box.Add<MeshRenderer>(MakeMesh(Mesh::Box(size)), Material{.color = color});
    return box;
}

SceneObject& MakeObstacle(SceneObject& road) {
    SceneObject& obstacle = AddBox(road, "Obstacle", kObstacleSize, theme::NegativeColor);
    obstacle.Add<BoxCollider>(kObstacleSize);
    return obstacle;
}

SceneObject& MakeBot(SceneObject& road) {
    SceneObject& bot = road.AddChild("Bot");
    // Built from the inside out: the volume needs the collider, and the trigger needs the volume.
    // The dodger later looks for this trigger on the bot itself, not on its children.
    bot.Add<ExampleBotTrigger>(bot.Add<TriggerVolume>(bot.Add<BoxCollider>(kBotSize)));
    SceneObject& body = AddBox(bot, "Body", kBotSize, theme::PositiveColor);
    // Stretches the body to 1.4 times its width at t = 0, 1.2 at 0.5 and back to 1 at the end. The
    // collider sits on the parent, so the effect doesn't widen what can be hit.
    bot.Add<Animator>().AddState("Move", 0.1f, [&body](float t) { body.SetLocalScale({Lerp(1.4f, 1, t), 1, 1}); });
    return bot;
}

DodgeBotExample& AddRoad(SceneObject& parent, float x, QLearning::OpenQLearningSharedData& shared) {
    SceneObject& road = parent.AddChild("Road").SetLocalPosition({x, 0, 0});
    std::vector<Vec3> spawnPoints;
    // The same three x values as in lanePositions below; if they differ, obstacles no longer come
    // down the lanes the bot stands in.
    for (const float lane : {-kLaneWidth, 0.0f, kLaneWidth}) {
        AddBox(road, "Lane", {kLaneWidth - 0.15f, 0.1f, 52}, theme::ButtonColor).SetLocalPosition({lane, -0.65f, 5});
        spawnPoints.push_back({lane, 0, kSpawnDistance});
    }

    auto& brain = road.Add<QLearning::OpenQLearningBrain>();
    brain.sharedData = true;
    // The brain keeps a pointer, so the shared data has to outlive it. Here it sits on the game
    // object above the road.
    brain.sharedDataSource = &shared;
    brain.dynamicEpsilon = brain.epsilonAnnealingDecay = true;
    brain.epsilonStart = 0.05f;
    brain.epsilonEnd = 0;
    brain.dicountFactor = 0.1f;  // a move is judged at once; more weight on the future hides which one was right
    brain.choicesBetweenBatchLearning = 50;
    brain.replayBatchSampleSize = 300;
    brain.ReplayBufferSize = 2000;
    brain.amountOfExperiencesToRemove = 300;

    SceneObject& bot = MakeBot(road);
    auto& course = road.Add<ObstacleCourse>(spawnPoints, MakeObstacle);
    auto& dodger = road.Add<DodgeBotExample>(brain, course, bot, bot.AddChild("raySightPosition"));
    dodger.lanePositions = {-kLaneWidth, 0, kLaneWidth};
    return dodger;
}

}  // namespace

void BuildDodgeScene(Scene& scene) {
    using namespace widgets;
    SceneObject& game = scene.AddObject("DodgeGame");
    auto& controller = game.Add<DodgeBotGameController>();
    auto& shared = game.Add<QLearning::OpenQLearningSharedData>();
    // The roads lie at x = -4.5 and 4.5, so their nearest lanes are at -2.5 and 2.5. A side ray
    // from one ends at x = 0, short of an obstacle in the other, whose near edge is 1.7 from the
    // middle.
    const DodgeBotExample& left = AddRoad(game, -kRoadDistance / 2, shared);
    const DodgeBotExample& right = AddRoad(game, kRoadDistance / 2, shared);

    const auto status = [&] {
        // With 1000 tries and two bots, each runs 500 sessions, and the sum of their counters
        // climbs to 1000.
        return fmt::format("Session {} of {}", left.trainingCounter + right.trainingCounter, controller.amountOfTries);
    };
    SampleScreen{
        .title = "Lane dodger",
        .about = "Two green bots share one brain and learn to keep clear of the red obstacles.",
        .figures = {LiveLabel("Status", status), BrainFigures(left.botBrain)},
        .buttons = {Button(
                        "Train", [&] { controller.StartDodgeBotRun(); }, Tone::Primary)
                        .Named("StartDodgeBotRun")},
    }
        .Build(scene)
        .Add<RoadCamera>();
}

}  // namespace vantor::QLearningExample
