/*
 * Keeps a level's save in step with the running match and brings it back when the match is started
 * again. A move, deal or round end builds a new snapshot from model, dealer and state, and writes
 * it; a zoom change rewrites the last snapshot. Restoring goes the other way: load, validate,
 * compare with the booked games, then apply to model and table. With a remote seat, saving,
 * deleting and restoring are skipped.
 */
#include "match/save/AutoSave.h"

#include "base/TimeFormat.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "match/MatchContext.h"
#include "match/save/LocalGameStateSaveMapper.h"

namespace vantor {
namespace {

constexpr const char* kSaveSkipped = "[LocalGameStateSaveService] Save skipped for network game.";

}  // namespace

AutoSave::AutoSave(MatchContext& match)
    : match_(match), saveService_(match.runtime.files, match.runtime.log), restoreService_(match.runtime.log) {}

bool AutoSave::SaveLocalGameStateAfterMove() {
    // A skipped save reports success, so a caller does not take a network game for a failed write.
    if (SkipsNetworkGame(kSaveSkipped)) return true;
    snapshot_ = LocalGameStateSaveMapper::CreateSaveData(match_.gm, match_.dealer, match_.state);
    snapshot_->appVersion = match_.controller.scene().device().application.version;
    snapshot_->lastUpdatedUtc = FormatRoundTrip(match_.runtime.clock.UtcNow());
    return WriteSnapshot();
}

std::string AutoSave::SavePathOfLevel() const {
    return saveService_.GetSaveFilePath(match_.gm.Player.PlayerLevel);
}

void AutoSave::SaveLocalGameStateAfterZoomChanged() {
    // Writes the last snapshot with the new zoom and not the table as it is now, which may be in
    // the middle of a move. Before the first save or restore there is nothing to write.
    if (!SkipsNetworkGame(kSaveSkipped) && snapshot_) WriteSnapshot();
}

void AutoSave::DeleteLocalSaveForCompletedMatch() {
    if (!SkipsNetworkGame("[LocalGameStateSaveService] Delete skipped for network game.") && snapshot_) {
        // Takes the level from the snapshot, not from the player, so the file deleted is that of
        // the game that was saved.
        saveService_.DeleteSaveForLevel(snapshot_->selectedLevel);
    }
    Detach();
}

std::optional<LocalGameStateSaveData> AutoSave::TryAutoRestoreLocalGameState() {
    if (SkipsNetworkGame("[LocalGameStateRestoreService] Restore skipped for network game.")) return std::nullopt;
    const Log& log = match_.runtime.log;
    const int level = match_.gm.Player.PlayerLevel;
    if (!saveService_.HasSaveForLevel(level)) {
        log.Info("[LocalGameStateRestoreService] No local save found. Level={}", level);
        return std::nullopt;
    }
    log.Info("[LocalGameStateRestoreService] Local save found. Level={}", level);
    snapshot_ = LoadValidSave(level);
    const auto recorded = [this](const std::string& id) {
        // Being booked is not enough: a booked game that still has something unrecorded is
        // restored, so that the rest can be completed.
        return match_.ports.gameBooked(id) && match_.ports.unrecordedIn(id).empty();
    };
    if (snapshot_ && recorded(snapshot_->settlementId)) {
        log.Info(
            "[LocalGameStateRestoreService] The saved game is booked already. Deleting save. Level={}, "
            "SettlementId={}",
            level, snapshot_->settlementId);
        snapshot_.reset();
    }
    // Reached empty by an unreadable save, a failed validation or a fully recorded game. The file
    // goes in each case, and the caller starts without a restore.
    if (!snapshot_) {
        saveService_.DeleteSaveForLevel(level);
        return std::nullopt;
    }
    log.Info("[LocalGameStateRestoreService] Save validation succeeded. Level={}", level);
    // Changes the live model and table, so it must stay behind the checks above; up to here a
    // refused save has touched neither.
    restoreService_.ApplyToRuntime(match_.gm, match_.dealer, *snapshot_);
    match_.state = static_cast<GameModel::GameProgessionState>(snapshot_->currentGameProgressionStateValue);
    log.Info("[LocalGameStateRestoreService] Restored level={}, {}, TableCards={}", level, DescribeSave(*snapshot_),
             snapshot_->tableCards->size());
    return snapshot_;
}

bool AutoSave::SkipsNetworkGame(const char* message) const {
    if (match_.remoteSeat) match_.runtime.log.Info(message);
    return match_.remoteSeat != nullptr;
}

bool AutoSave::WriteSnapshot() {
    // The zoom is read at the time of writing. Callers make sure that a snapshot exists, as it is
    // dereferenced here without a test.
    LocalGameStateSaveMapper::WriteCameraZoom(*snapshot_, match_.ports.cameraZoom());
    return saveService_.SaveAfterMove(*snapshot_);
}

std::optional<LocalGameStateSaveData> AutoSave::LoadValidSave(int level) const {
    const Log& log = match_.runtime.log;
    std::optional<LocalGameStateSaveData> save = saveService_.TryLoadSaveForLevel(level);
    if (!save) {
        log.Warning("[LocalGameStateRestoreService] Invalid or unreadable save. Deleting save. Level={}", level);
        return std::nullopt;
    }
    std::string reason;
    // Validation also gets the level that was asked for, and gives its reason for the log.
    // Deleting a refused file is left to the caller.
    if (restoreService_.TryValidateSave(*save, level, reason)) return save;
    log.Warning("[LocalGameStateRestoreService] Save validation failed. Level={}, Reason={}", level, reason);
    return std::nullopt;
}

}  // namespace vantor
