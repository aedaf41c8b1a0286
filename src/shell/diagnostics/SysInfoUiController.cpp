/*
 * Lists the system information as rows in a scroll view, read afresh whenever the component is
 * enabled. Refresh has to come before FillRows, which takes the number of rows from the data. Rows
 * are kept and reused, so enabling again creates only those still lacking.
 */
#include "shell/diagnostics/SysInfoUiController.h"

#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "shell/diagnostics/SystemInfoDisplay.h"

namespace vantor {

void SysInfoUiController::OnEnable() {
    if (!ScrollView || !ListItemPrefab) {
        log().Error("SysInfoUiController: assign both ScrollView and ListItemPrefab.");
        return;
    }
    Refresh();
    FillRows();
}

void SysInfoUiController::Refresh() {
    data.clear();
    for (std::string& line : Split(SystemInfoDisplay::GetSystemInfoString(scene().device()), '\n')) {
        if (!IsBlank(line)) data.push_back({std::move(line)});
    }
}

void SysInfoUiController::BindItem(SceneObject& row, int index) const {
    auto* label = row.GetInChildren<ui::Label>();
    if (label && index >= 0 && index < std::ssize(data)) label->SetText(ui::Literal(data[index].Text));
}

void SysInfoUiController::FillRows() {
    while (rows_.size() < data.size()) rows_.push_back(&scene().Instantiate(ListItemPrefab, *ScrollView));
    for (int i = 0; i < std::ssize(rows_); ++i) {
        // With 12 rows and 10 lines, the last two are hidden, and BindItem's range check skips
        // them.
        rows_[i]->SetActive(i < std::ssize(data));
        BindItem(*rows_[i], i);
    }
}

}  // namespace vantor
