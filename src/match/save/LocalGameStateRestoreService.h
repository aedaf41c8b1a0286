// Checks a loaded save and brings it back into the model and onto the table.
#pragma once

#include <string>

namespace vantor {

class DeckView;
class Log;
struct GameModel;
struct LocalGameStateSaveData;

class LocalGameStateRestoreService {
public:
    explicit LocalGameStateRestoreService(Log& log) : log_(log) {}

    // `validationError` receives the reason, or "Valid.".
    bool TryValidateSave(const LocalGameStateSaveData& saveData, int selectedLevel, std::string& validationError) const;
    // Only for a save that has been validated.
    void ApplyToRuntime(GameModel& gameModel, DeckView& deckView, const LocalGameStateSaveData& saveData) const;

private:
    Log& log_;
};

// Whose turn it is, the scores and the hand sizes, for log lines.
std::string DescribeSave(const LocalGameStateSaveData& save);

}  // namespace vantor
