/*
 * Builds a room from its map id and scores each move of a walker in it. Generate lays the cells
 * row by row, marks the start and the end, then scatters obstacles and gold over cells that are
 * still open. Move leaves the room unchanged and turns the walker into a copy of the cell it
 * enters, so one room can serve many runs.
 */
#include "samples/grid/GridRoom.h"

#include <fmt/core.h>

#include <cstdlib>

#include "base/Random.h"

namespace vantor::QLearningExample {
namespace {

constexpr int kMaxRedraws = 1000;
constexpr float kWallReward = -0.5f;
constexpr float kRewardPerCellCloser = 0.25f;
constexpr float kStepCost = 0.1f;
constexpr float kLastStepCost = 0.5f;

// Gives the status to `count` open cells whose coordinates are at least `lowest`.
void Scatter(GridRoom& room, std::string_view status, int count, int lowest, Random& random) {
    for (int redraws = 0; count > 0;) {
        // Braces evaluate left to right, so x is drawn before y; swapping them would change the
        // rooms that the map ids give.
        const Grid_Position at{random.Range(lowest, room.grid_width), random.Range(lowest, room.grid_height)};
        Grid_State_Class& cell = room.Grid_States_For_Map.at(room.IndexOf(at));
        const bool isFree = cell.status == Grid_Statuses::open;
        if (isFree) cell.status = status;
        // Redraws are counted over the whole call. Once 1000 are used up, a draw that hits a taken
        // cell also lowers count, so a crowded room gets fewer marks instead of an endless loop.
        if (isFree || ++redraws > kMaxRedraws) --count;
    }
}

float CellReward(std::string_view status) {
    if (status == Grid_Statuses::obstacle) return -0.3f;
    if (status == Grid_Statuses::gold) return 0.15f;
    if (status == Grid_Statuses::end) return 2;
    return 0.125f;
}

int Distance(Grid_Position a, Grid_Position b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace

std::string Grid_State_Class::Text() const {
    return fmt::format("{} , {} , {} , {} , {}", mapId, steps, status, x, y);
}

GridRoom GridRoom::Generate(int mapId, int width, int height) {
    // A generator of its own: seeding the shared one would make the brain's draws, and the next map, follow from this.
    Random random(mapId);
    GridRoom room{mapId, width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) room.Grid_States_For_Map.push_back({.mapId = mapId, .x = x, .y = y});
    }
    room.endPosition = {random.Range(0, width), random.Range(height - 2, height)};
    // The end lies in the last two rows and the start in the first three, so from a height of 5 on
    // they cannot share a cell.
    room.startPosition = {random.Range(0, width), random.Range(0, 3)};
    room.Grid_States_For_Map.at(room.IndexOf(room.startPosition)).status = Grid_Statuses::start;
    room.Grid_States_For_Map.at(room.IndexOf(room.endPosition)).status = Grid_Statuses::end;
    Scatter(room, Grid_Statuses::obstacle, random.Range(8, 15), 1, random);
    Scatter(room, Grid_Statuses::gold, random.Range(2, 7), 0, random);
    return room;
}

bool GridRoom::TryingToMoveOutOfBounds(Grid_Position to) const {
    return to.x < 0 || to.x >= grid_width || to.y < 0 || to.y >= grid_height;
}

const Grid_State_Class* GridRoom::GetCurrentGridState(Grid_Position at) const {
    return TryingToMoveOutOfBounds(at) ? nullptr : &Grid_States_For_Map[IndexOf(at)];
}

float GridRoom::Move(Grid_State_Class& walker, std::string_view action) const {
    const Grid_Position from{walker.x, walker.y};
    const Grid_Position to{from.x + (action == "Right") - (action == "Left"),
                           from.y + (action == "Forward") - (action == "Backward")};
    // Counted before the bounds check, so a bump into the wall costs a step too.
    const int steps = --walker.steps;
    if (TryingToMoveOutOfBounds(to)) return kWallReward;

    // The copy overwrites steps with the cell's own value, which is why the walker's count is kept
    // aside and put back.
    walker = *GetCurrentGridState(to);
    walker.steps = steps;
    const int cellsCloser = Distance(from, endPosition) - Distance(to, endPosition);
    // A step onto an open cell one closer to the end gives 0.25 + 0.125 - 0.1 = 0.275, and the
    // step back onto an open cell -0.25 + 0.125 - 0.1 = -0.225.
    return kRewardPerCellCloser * static_cast<float>(cellsCloser) + CellReward(walker.status) -
           (steps <= 0 ? kLastStepCost : kStepCost);
}

}  // namespace vantor::QLearningExample
