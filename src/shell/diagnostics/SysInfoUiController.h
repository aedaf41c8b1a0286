// Shows the system report in a list, one row for each line that says something.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace vantor {

class SysInfoUiController final : public Component {
public:
    struct SystemInfoLine {
        std::string Text;
    };

    // Rows are copies of `ListItemPrefab` below `ScrollView`.
    SysInfoUiController(SceneObject& object, SceneObject* ScrollView, ObjectTemplate ListItemPrefab)
        : Component(object), ScrollView(ScrollView), ListItemPrefab(std::move(ListItemPrefab)) {}

    void Refresh();
    // A row without a label, or an index without a line, is left alone.
    void BindItem(SceneObject& row, int index) const;

private:
    void OnEnable() override;
    void FillRows();

    SceneObject* ScrollView;
    ObjectTemplate ListItemPrefab;
    std::vector<SystemInfoLine> data;
    std::vector<SceneObject*> rows_;
};

}  // namespace vantor
