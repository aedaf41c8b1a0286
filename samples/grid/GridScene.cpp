/*
 * Assembles the scene in which a learning bot walks a square room. The brain and its settings come
 * first, then the screen, and last the walker, which needs both the brain and the grid area that
 * the screen creates. The status label and the buttons reach the walker through a lookup made at
 * the time of use.
 */
#include "samples/SampleScreen.h"
#include "samples/Samples.h"
#include "samples/grid/EGMovementBot2D.h"

namespace vantor::QLearningExample {
namespace {

using namespace widgets;

constexpr int kRoomSide = 9;
constexpr float kCellSize = 50;
// Nine columns of 50 with eight gaps of 4 take 482 of the area's 9 * (50 + 4) = 486.
constexpr float kCellGap = 4;

std::string Status(const EGMovementBot2D& walker) {
    const int map = walker.Room().map_Id;
    if (walker.successfulRun) return fmt::format("Map {}: arrived in run {}", map, walker.runsSoFar);
    return fmt::format("Map {}: {} of {} runs used", map, walker.runsSoFar, walker.runTest);
}

}  // namespace

void BuildGridScene(Scene& scene) {
    SceneObject& bot = scene.AddObject("GridWalker");
    auto& brain = bot.Add<QLearning::OpenQLearningBrain>();
    brain.brainsSaveDirectory = "Grid_Walker.brain";
    brain.learningRate = 0.3f;
    brain.dicountFactor = 0.5f;  // pacing to and fro pays a little, and a far-sighted walker would settle for that
    brain.choicesBetweenBatchLearning = 20;
    brain.replayBatchSampleSize = 200;
    brain.ReplayBufferSize = 600;
    brain.amountOfExperiencesToRemove = 100;

    // The walker is added below, once there is a grid area to give it.
    const auto walker = [&bot]() -> EGMovementBot2D& { return *bot.Get<EGMovementBot2D>(); };
    // Filled through As while the screen is built, so it may be dereferenced only after that.
    SceneObject* gridArea = nullptr;
    SampleScreen{
        .title = "Grid walker",
        .about = "The black walker has 20 steps from green to blue. Red cells cost, yellow ones pay.",
        .view = {Grid(kRoomSide, {}).As("grid_area", gridArea).Gap(kCellGap).Width(kRoomSide * (kCellSize + kCellGap))},
        .figures = {LiveLabel("Status", [walker] { return Status(walker()); }), BrainFigures(brain)},
        .buttons = {Button(
                        "Run", [walker] { walker().StartRunning(); }, Tone::Primary)
                        .Named("StartRunning"),
                    Button("New map", [walker] { walker().CreateANewMap(); }).Named("CreateANewMap")},
    }
        .Build(scene);

    auto& added = bot.Add<EGMovementBot2D>(brain, *gridArea, [](SceneObject& parent) -> SceneObject& {
        return Stack().Named("Cell").Height(kCellSize).Radius(4).Border(theme::TrimColor).Build(parent).object();
    });
    // The grid area has kRoomSide columns, so the room's width must be the same for its rows to
    // line up on screen.
    added.grid_width = added.grid_height = kRoomSide;
}

}  // namespace vantor::QLearningExample
