// Translates between the running game and its save record, in both directions.
#pragma once

#include <string>
#include <vector>

#include "match/save/LocalGameStateSaveData.h"
#include "rules/GameModel.h"

namespace vantor {

class DeckView;
struct CameraZoom;

namespace LocalGameStateSaveMapper {

// Leaves the version, the time and the camera to the caller.
LocalGameStateSaveData CreateSaveData(const GameModel& gm, const DeckView& deckView,
                                      GameModel::GameProgessionState state);
void WriteCameraZoom(LocalGameStateSaveData& save, const CameraZoom& zoom);

// For a save that has passed its checks. The players' names and the opponent's time-up counters are not saved and
// keep their values.
void ReadModel(const LocalGameStateSaveData& save, GameModel& gm);

Cards CardsOf(const SavedCards& saved);
std::vector<int> CountersOf(const LocalStatisticsSaveData& statistics);

}  // namespace LocalGameStateSaveMapper
}  // namespace vantor
