// Keeps the running local match in its level's file, and brings it back.
//
// Only the game loop takes a snapshot, at moments when the cards and the counters agree. A zoom can come at any time,
// so it rewrites the last snapshot instead of taking a new one.
#pragma once

#include <optional>
#include <string>

#include "match/save/LocalGameStateRestoreService.h"
#include "match/save/LocalGameStateSaveData.h"
#include "match/save/LocalGameStateSaveService.h"

namespace vantor {

struct MatchContext;

class AutoSave {
public:
    explicit AutoSave(MatchContext& match);

    // False when the file could not be written.
    bool SaveLocalGameStateAfterMove();
    std::string SavePathOfLevel() const;
    void SaveLocalGameStateAfterZoomChanged();
    void DeleteLocalSaveForCompletedMatch();
    // The match is over; its file is left as it is.
    void Detach() { snapshot_.reset(); }

    // The save that was applied, if any. One that cannot be read or resumed is deleted, and so is one whose game the
    // profile has booked: it is what a kill left of that game's end.
    std::optional<LocalGameStateSaveData> TryAutoRestoreLocalGameState();

private:
    bool SkipsNetworkGame(const char* message) const;
    bool WriteSnapshot();
    std::optional<LocalGameStateSaveData> LoadValidSave(int level) const;

    MatchContext& match_;
    LocalGameStateSaveService saveService_;
    LocalGameStateRestoreService restoreService_;
    std::optional<LocalGameStateSaveData> snapshot_;
};

}  // namespace vantor
