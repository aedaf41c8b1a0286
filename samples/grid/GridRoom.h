// The grid walker's room and the rules of a move in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor::QLearningExample {

namespace Grid_Statuses {
inline constexpr std::string_view open = "Open";
inline constexpr std::string_view obstacle = "Obstacle";  // costs, but does not block
inline constexpr std::string_view gold = "Gold";
inline constexpr std::string_view start = "Start";
inline constexpr std::string_view end = "End";
}  // namespace Grid_Statuses

struct Grid_Position {
    int x = 0;
    int y = 0;

    bool operator==(const Grid_Position&) const = default;
};

// A cell or, with the steps it has left, the walker standing on that cell.
struct Grid_State_Class {
    int mapId = 0;
    int steps = 0;
    std::string_view status = Grid_Statuses::open;
    int x = 0;
    int y = 0;

    // "3 , 20 , Start , 4 , 1"
    std::string Text() const;
    bool operator==(const Grid_State_Class&) const = default;
};

struct GridRoom {
    static constexpr int kMapCount = 11;

    // A map id always gives the same room.
    static GridRoom Generate(int mapId, int width, int height);
    static std::vector<std::string> Actions() { return {"Left", "Right", "Backward", "Forward"}; }

    bool TryingToMoveOutOfBounds(Grid_Position to) const;
    // Null outside the room.
    const Grid_State_Class* GetCurrentGridState(Grid_Position at) const;
    int IndexOf(Grid_Position at) const { return at.y * grid_width + at.x; }
    // Moves the walker, which costs it a step, and gives the reward.
    float Move(Grid_State_Class& walker, std::string_view action) const;

    int map_Id = 0;
    int grid_width = 0;
    int grid_height = 0;
    Grid_Position startPosition;
    Grid_Position endPosition;
    std::vector<Grid_State_Class> Grid_States_For_Map;  // row by row
};

}  // namespace vantor::QLearningExample
