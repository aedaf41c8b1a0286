/*
 * Shows or hides the mark for an unfinished game on the buttons of the level chooser. Refresh goes
 * through the four levels, builds each button's name, finds it under the given root and passes the
 * result of the save check to its label component.
 */
#include "match/resume/LevelChooseResumeIndicator.h"

#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "match/save/LocalGameStateSaveService.h"
#include "rules/Levels.h"

namespace vantor {
namespace {

bool UpdateButton(SceneObject& root, const std::string& buttonName, int level, const LocalGameStateSaveService& saves) {
    const Log& log = root.scene().runtime().log;
    const SceneObject* button = root.Search([&](SceneObject& object) { return object.Name() == buttonName; });
    // A missing button or label is logged and skipped, so the other levels are still refreshed.
    if (!button) {
        log.Warning("[LevelChooseResumeIndicator] Button not found under LevelChoose: {}, Level={}", buttonName, level);
        return false;
    }
    auto* label = button->Get<LevelChooseButtonStatusLabel>();
    if (!label) {
        log.Warning("[LevelChooseResumeIndicator] Status label component missing on {}, Level={}", buttonName, level);
        return false;
    }
    const bool hasSave = saves.HasSaveForLevel(level);
    label->SetStatus(hasSave);
    log.Info("[LevelChooseResumeIndicator] Level={}, HasSave={}, Button={}", level, BoolText(hasSave), buttonName);
    return true;
}

}  // namespace

void LevelChooseButtonStatusLabel::SetStatus(bool hasSave) {
    // Switches the label's own object, which also takes away a mark whose save has been deleted
    // since the last refresh.
    statusLabel_.SetActive(hasSave);
}

void LevelChooseResumeIndicator::Refresh(SceneObject& root) {
    const Runtime& runtime = root.scene().runtime();
    const LocalGameStateSaveService saves(runtime.files, runtime.log);
    int updated = 0;
    for (const int level : {kLevelLearn, kLevelNormal, kLevelHard, kLevelExtreme}) {
        // Counts the buttons that were found and set, whether or not they have a save; 4 means
        // that none was skipped.
        if (UpdateButton(root, "ButtonLevel_" + GetLevelHeaderName(level), level, saves)) ++updated;
    }
    runtime.log.Info("[LevelChooseResumeIndicator] Refresh complete. ButtonsUpdated={}", updated);
}

}  // namespace vantor
