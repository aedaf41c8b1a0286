// Keeps the unfinished local game of each level in a file of its own. It holds no state, so any number of them may
// work on the same files.
#pragma once

#include <optional>
#include <string>

namespace vantor {

class Files;
class Log;
struct LocalGameStateSaveData;

class LocalGameStateSaveService {
public:
    static constexpr const char* SaveFileNameFormat = "game_state_level_{0}.json";
    static constexpr int CurrentSchemaVersion = 1;

    LocalGameStateSaveService(Files& files, Log& log) : files_(files), log_(log) {}

    static std::string SaveFileName(int level);
    std::string GetSaveFilePath(int level) const;

    // Replaces the file of the record's level. A failure is logged and leaves the earlier save.
    // False when the file could not be written; whatever it held before stays.
    bool SaveAfterMove(const LocalGameStateSaveData& saveData) const;
    // A failure is logged.
    void DeleteSaveForLevel(int level) const;
    // Does not look at the content.
    bool HasSaveForLevel(int level) const;

    // Throws when the file is missing or unreadable.
    LocalGameStateSaveData LoadSaveForLevel(int level) const;
    std::optional<LocalGameStateSaveData> TryLoadSaveForLevel(int level) const;

private:
    Files& files_;
    Log& log_;
};

}  // namespace vantor
