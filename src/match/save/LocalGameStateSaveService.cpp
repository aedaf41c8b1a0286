/*
 * Reads, writes and deletes the JSON file that holds a level's unfinished game. Saving, deleting
 * and TryLoadSaveForLevel catch standard exceptions and log them, so a disk or format error does
 * not stop the game; LoadSaveForLevel lets them through. Loading proves only that the text can be
 * turned into a record. Whether the record describes a playable game is for the restore service to
 * decide.
 */
#include "match/save/LocalGameStateSaveService.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "match/save/LocalGameStateSaveData.h"

namespace vantor {

// Level 3 gives game_state_level_3.json. All access goes through this name, so changing the format
// would leave existing saves unfound.
std::string LocalGameStateSaveService::SaveFileName(int level) {
    return fmt::format(SaveFileNameFormat, level);
}

std::string LocalGameStateSaveService::GetSaveFilePath(int level) const {
    return files_.PathOf(SaveFileName(level));
}

bool LocalGameStateSaveService::SaveAfterMove(const LocalGameStateSaveData& save) const {
    // Read outside the try block so that the warning in the handler can name the level.
    const int level = save.selectedLevel;
    try {
        // value() throws when a part is missing, and the card counts below do the same for the
        // zones. An incomplete record therefore ends in the handler and returns false before
        // anything is written.
        const LocalPlayerStateSaveData& player = save.player.value();
        const LocalPlayerStateSaveData& opponent = save.opponent.value();
        log_.Info(
            "[LocalGameStateSaveService] Save start. Path={}, Level={}, Turn={}, PlayerScore={}/{}, "
            "OpponentScore={}/{}",
            GetSaveFilePath(level), level, save.activePlayer, player.roundPoints, player.gamePoints,
            opponent.roundPoints, opponent.gamePoints);
        log_.Info(
            "[LocalGameStateSaveService] Card counts. PlayerHand={}, OpponentHand={}, Table={}, PlayerWon={}, "
            "OpponentWon={}, DrawPile={}",
            save.playerHand.value().size(), save.opponentHand.value().size(), save.tableCards.value().size(),
            save.playerWonCards.value().size(), save.opponentWonCards.value().size(), save.drawPile.value().size());
        Json json = ToJson(save);
        if (save.settlementId.empty()) json.erase("settlementId");  // a game in progress has the fields it always had
        files_.Write(SaveFileName(level), DumpPrettyJson(json));
        return true;
    } catch (const std::exception& error) {
        log_.Warning("[LocalGameStateSaveService] Save failed. Level={}, Error={}", level, error.what());
    }
    return false;
}

// A missing file counts as done and is not a failure. The caller is not told whether the removal
// worked; that appears only in the log.
void LocalGameStateSaveService::DeleteSaveForLevel(int level) const {
    try {
        const std::string path = GetSaveFilePath(level);
        log_.Info("[LocalGameStateSaveService] Delete save start. Path={}, Level={}", path, level);
        if (!HasSaveForLevel(level)) {
            log_.Info("[LocalGameStateSaveService] Delete save skipped, no file exists. Path={}, Level={}", path,
                      level);
            return;
        }
        files_.Remove(SaveFileName(level));
        log_.Info("[LocalGameStateSaveService] Delete save success. Path={}, Level={}", path, level);
    } catch (const std::exception& error) {
        log_.Warning("[LocalGameStateSaveService] Delete save failed. Level={}, Error={}", level, error.what());
    }
}

bool LocalGameStateSaveService::HasSaveForLevel(int level) const {
    return files_.Exists(SaveFileName(level));
}

// Throws FileError for a missing file and lets errors from parsing and conversion pass. Use
// TryLoadSaveForLevel where a bad file should simply mean no save.
LocalGameStateSaveData LocalGameStateSaveService::LoadSaveForLevel(int level) const {
    const std::string path = GetSaveFilePath(level);
    log_.Info("[LocalGameStateSaveService] Load save start. Path={}, Level={}", path, level);
    const std::optional<std::string> text = files_.Read(SaveFileName(level));
    if (!text) throw FileError("Cannot find " + path);
    const Json json = ParseJson(*text);
    // A file containing just the word null is valid JSON, so parsing lets it through and it has to
    // be caught before the conversion.
    if (json.is_null()) throw JsonError("Save data is null.");
    auto save = FromJson<LocalGameStateSaveData>(json);
    log_.Info("[LocalGameStateSaveService] Load save success. Path={}, Level={}", path, level);
    return save;
}

// Returns nothing both for a missing file and for one that cannot be read. The log tells them
// apart: the first is information, the second a warning. A caller that must know can ask
// HasSaveForLevel.
std::optional<LocalGameStateSaveData> LocalGameStateSaveService::TryLoadSaveForLevel(int level) const {
    try {
        if (HasSaveForLevel(level)) return LoadSaveForLevel(level);
        log_.Info("[LocalGameStateSaveService] Save not found. Path={}, Level={}", GetSaveFilePath(level), level);
    } catch (const std::exception& error) {
        log_.Warning("[LocalGameStateSaveService] Load save failed. Level={}, Error={}", level, error.what());
    }
    return std::nullopt;
}

}  // namespace vantor
