/*
 * Walks a brain through a generated grid room and shows it as colored cells. StartRunning starts a
 * chain of routines: RunUntilSuccessful repeats Run, and Run repeats Move until the steps are used
 * up or the end is reached. Walking and replacing the room share activity_, so one can't start
 * while the other is under way.
 */
#include "samples/grid/EGMovementBot2D.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Block.h"

namespace vantor::QLearningExample {
namespace {

constexpr int kStepsPerRun = 20;
constexpr double kSecondsBetweenRooms = 1;
constexpr Color kWalkerColor{0, 0, 0};

Color ColorOf(std::string_view status) {
    if (status == Grid_Statuses::end) return {0, 0, 1};
    if (status == Grid_Statuses::start) return {0, 1, 0};
    if (status == Grid_Statuses::obstacle) return {1, 0, 0};
    if (status == Grid_Statuses::gold) return {1, 0.92156863f, 0.015686275f};
    return {1, 1, 1};
}

}  // namespace

EGMovementBot2D::EGMovementBot2D(SceneObject& object, QLearning::OpenQLearningBrain& brain, SceneObject& gridArea,
                                 ObjectTemplate cellTemplate)
    : Component(object), movementBrainExample_(brain), grid_area_(gridArea), cellTemplate_(std::move(cellTemplate)) {}

void EGMovementBot2D::Start() {
    auto& baseStates = movementBrainExample_.State_And_Actions;
    // States set up beforehand are kept; otherwise the brain gets one empty state that carries the
    // room's actions.
    if (baseStates.empty()) baseStates.push_back({{}, GridRoom::Actions()});
    GenerateRoom();
    if (!movementBrainExample_.loaded) movementBrainExample_.InitializeQBrain();
}

void EGMovementBot2D::GenerateRoom() {
    room_ = GridRoom::Generate(runtime().random.Range(0, GridRoom::kMapCount), grid_width, grid_height);
    for (const Grid_State_Class& cell : room_.Grid_States_For_Map) {
        // Cells are added in the order of the room's states, because Paint finds them by the
        // room's index. The cell must be in the list before it is painted, and the list must be
        // empty when this loop begins.
        cells_.push_back(&scene().Instantiate(cellTemplate_, grid_area_));
        Paint(cell, false);
    }
}

void EGMovementBot2D::CreateANewMap() {
    if (!currentlyNavigating() && !cells_.empty()) activity_ = ReplaceRoom();
}

Routine EGMovementBot2D::ReplaceRoom() {
    // Empties the list before the wait, so GenerateRoom fills it from index 0 again.
    for (SceneObject* cell : std::exchange(cells_, {})) cell->Destroy();
    co_await loop().Delay(kSecondsBetweenRooms);
    GenerateRoom();
}

void EGMovementBot2D::StartRunning() {
    if (currentlyNavigating() || cells_.empty()) return;
    if (movementBrainExample_.UsesAnnealingDecay()) {
        log().Info("Here.");
        movementBrainExample_.ResetAnnealingEpisodeDecayCount();
    }
    runsSoFar = 0;
    // Has to be cleared before the first run, because a success left over from earlier would end
    // Run without a single move.
    successfulRun = false;
    activity_ = RunUntilSuccessful();
}

Routine EGMovementBot2D::RunUntilSuccessful() {
    // At least one run takes place, even if runTest is 0. With the defaults, 300 runs of 20 moves
    // at 0.03 seconds take about three minutes.
    do {
        co_await Run();
    } while (!successfulRun && runsSoFar < runTest);
    log().Info(successfulRun ? fmt::format("Run Successful || {} runs so far.", runsSoFar) : "Unsuccessful run.");
}

Routine EGMovementBot2D::Run() {
    movementBrainExample_.sortedOutput = false;
    // Works on a copy, so setting the steps leaves the room's own start cell as it was. The start
    // position must lie in the room, since the result is dereferenced unchecked.
    currentState = *room_.GetCurrentGridState(room_.startPosition);
    currentState.steps = kStepsPerRun;
    while (currentState.steps > 0 && !successfulRun) co_await Move();
    if (movementBrainExample_.UsesAnnealingDecay()) movementBrainExample_.UpdateEpisodeForSessionAnnealingDecay();
    ++runsSoFar;
}

Routine EGMovementBot2D::Move() {
    // Copied because the room's Move changes currentState, while the old cell is still needed for
    // repainting.
    const Grid_State_Class from = currentState;
    Paint(from, true);
    const std::string action = movementBrainExample_.MakeAChoice(from.Text());
    co_await loop().Delay(botSpeed);

    const float reward = room_.Move(currentState, action);
    successfulRun = currentState.status == Grid_Statuses::end;
    movementBrainExample_.UpdateReward(reward, {currentState.Text()}, successfulRun);
    // Restores the cell just left. The new one turns black when the next Move begins, so none
    // stays black after the last move.
    Paint(from, false);
}

void EGMovementBot2D::Paint(const Grid_State_Class& cell, bool occupied) {
    SceneObject& shown = *cells_[room_.IndexOf({cell.x, cell.y})];
    shown.Get<ui::Block>()->SetColor(occupied ? kWalkerColor : ColorOf(cell.status));
}

}  // namespace vantor::QLearningExample
