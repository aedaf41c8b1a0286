/*
 * Shows records in pooled rows: Fill() asks RowAt() for the row at each index, binds the record to
 * it, and hides the rows left over. Rows are only ever appended to the pool, so a row keeps its
 * index for good.
 */
#include "widgets/lists/UIList.h"

#include <algorithm>
#include <memory>

#include "base/Log.h"
#include "base/Loop.h"
#include "base/TypeName.h"
#include "engine/scene/Scene.h"

namespace vantor {

UIListBase::UIListBase(SceneObject& object, ObjectTemplate itemPrefab, SceneObject& contentRoot, ui::Scroller* scroller)
    : Component(object), itemPrefab(std::move(itemPrefab)), contentRoot(contentRoot), scroller(scroller) {}

int UIListBase::ReportNullItems() const {
    log().Info("UIList on {}: items is null.", object().Name());
    return 0;
}

// The layout needs no refreshing afterwards: whoever asks for a row's place gets the final one.
int UIListBase::Fill(int count, const RowKind& kind) {
    if (count == 0) log().Info("UIList on {}: No items available.", object().Name());
    int marked = 0;
    for (int index = 0; index < count; ++index) {
        Component* row = RowAt(index, kind);
        // If the rows at 1 and 3 return true, the result is 4.
        if (row && kind.bind(*row, index)) marked = index + 1;
    }
    // With 5 pooled rows and 3 records, rows 3 and 4 are hidden; with no records, all are.
    HideFrom(static_cast<std::size_t>(count));
    return marked;
}

Component* UIListBase::RowAt(int index, const RowKind& kind) {
    if (index < std::ssize(pooledItems)) {
        Component* row = pooledItems[index].Get();
        // The place of a destroyed row is not refilled, as that would need a new object in the
        // middle of the others.
        if (!row || row->object().IsDestroyed()) return nullptr;
        // An earlier, shorter fill may have hidden this row.
        row->object().SetActive(true);
        return row;
    }
    SceneObject& copy = scene().Instantiate(itemPrefab, contentRoot);
    Component* row = kind.find(copy);
    if (!row) {
        log().Error("UIList on {}: Prefab is missing the {} component.", object().Name(), ShortName(kind.type));
        copy.Destroy();
        return nullptr;
    }
    pooledItems.emplace_back(row);
    return row;
}

void UIListBase::HideFrom(std::size_t first) {
    for (std::size_t i = first; i < pooledItems.size(); ++i) {
        if (pooledItems[i]) pooledItems[i]->object().SetActive(false);
    }
}

Routine UIListBase::ScrollToIndexNextFrame(int index) {
    // The checks below come after the wait, so they see rows that the caller adds later in the
    // same frame.
    co_await loop().NextFrame();
    if (!scroller) {
        log().Warning("UIList on {}: Scroller reference is missing.", object().Name());
    } else if (pooledItems.empty()) {
        log().Warning("UIList on {}: No pooled items available to scroll to.", object().Name());
    } else {
        // With 8 pooled rows, index 20 becomes 7 and -3 becomes 0. The clamp needs at least one
        // row, which the branch above ensures.
        scroller->ScrollToIndex(std::clamp(index, 0, static_cast<int>(pooledItems.size()) - 1));
    }
}

}  // namespace vantor
