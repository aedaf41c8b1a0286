// The grid walker: it has twenty steps to get from the green cell to the blue one, and tries until it does.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "qlearning/OpenQLearningBrain.h"
#include "samples/grid/GridRoom.h"

namespace vantor::QLearningExample {

class EGMovementBot2D final : public Component {
public:
    // `cellTemplate` makes one cell, an object with a ui::Block, under `gridArea`.
    EGMovementBot2D(SceneObject& object, QLearning::OpenQLearningBrain& brain, SceneObject& gridArea,
                    ObjectTemplate cellTemplate);

    // Both do nothing while the walker is under way or the room is being replaced.
    void StartRunning();
    void CreateANewMap();

    const GridRoom& Room() const { return room_; }
    bool currentlyNavigating() const { return activity_.IsRunning(); }

    int grid_width = 9;
    int grid_height = 9;
    int runTest = 300;       // runs before it gives up
    float botSpeed = 0.03f;  // seconds per move
    int runsSoFar = 0;
    bool successfulRun = false;
    Grid_State_Class currentState;

private:
    void Start() override;
    void GenerateRoom();
    Routine ReplaceRoom();
    Routine RunUntilSuccessful();
    Routine Run();
    Routine Move();
    void Paint(const Grid_State_Class& cell, bool occupied);

    QLearning::OpenQLearningBrain& movementBrainExample_;
    SceneObject& grid_area_;
    ObjectTemplate cellTemplate_;
    std::vector<SceneObject*> cells_;
    GridRoom room_;
    Routine activity_;
};

}  // namespace vantor::QLearningExample
