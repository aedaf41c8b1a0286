// The base of every scrolling list of rows. It makes rows from one template, keeps every row it ever made, and reuses
// them in order, so that refreshing a list creates objects only when it shows more than ever before.
//
//     using ScoreList = UIList<Score, ScoreRow>;
//     ScrollList().With<ui::Scroller>([&](ui::Scroller& scroller) {
//         list = &scroller.object().Add<ScoreList>(RowTemplate<ScoreRow>("ScoreRow", deps...), scroller);
//     })
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Scroller.h"

namespace vantor {

template <class T>
class IUIListItem {
public:
    virtual ~IUIListItem() = default;
    // Shows the record at that position. True for the row that the list should be scrolled to.
    virtual bool SetData(const T& data, int index) = 0;
};

class ISelectableListItem {
public:
    virtual ~ISelectableListItem() = default;
    // The row keeps the action and runs it when it is pressed.
    virtual void SetupInteraction(std::function<void()> onClick) = 0;
};

// The template of a row whose component builds its own blocks. The dependencies must outlive the template.
template <class TItem, class... Dependencies>
ObjectTemplate RowTemplate(std::string name, Dependencies&... dependencies) {
    return [name = std::move(name), &dependencies...](SceneObject& parent) -> SceneObject& {
        return parent.AddChild(name).Add<TItem>(dependencies...).object();
    };
}

// What does not depend on the kind of record or row.
class UIListBase : public Component {
public:
    UIListBase(SceneObject& object, ObjectTemplate itemPrefab, SceneObject& contentRoot, ui::Scroller* scroller);
    // The rows are the scroller's own children.
    UIListBase(SceneObject& object, ObjectTemplate itemPrefab, ui::Scroller& scroller)
        : UIListBase(object, std::move(itemPrefab), scroller.object(), &scroller) {}

    // Scrolls to a row one frame later.
    void ScollToIndex(int index) { ScrollToIndexNextFrame(index); }
    // Hides every row.
    void Clear() { HideFrom(0); }

    ObjectTemplate itemPrefab;
    SceneObject& contentRoot;
    ui::Scroller* scroller;

protected:
    struct RowKind {
        const std::type_info& type;
        Component* (*find)(const SceneObject& row);
        std::function<bool(Component& row, int index)> bind;
    };

    int Fill(int count, const RowKind& kind);
    int ReportNullItems() const;

    // Row i shows record i. A row that was destroyed from outside leaves its place empty.
    std::vector<Ref<Component>> pooledItems;

private:
    Component* RowAt(int index, const RowKind& kind);
    void HideFrom(std::size_t first);
    Routine ScrollToIndexNextFrame(int index);
};

template <class T, class TItem>
class UIList : public UIListBase {
public:
    using UIListBase::UIListBase;

    // One more than the position of the last row whose SetData returned true; 0 when none did.
    int Populate(const std::vector<T>& items) {
        static_assert(std::is_base_of_v<Component, TItem> && std::is_base_of_v<IUIListItem<T>, TItem>);
        return Fill(
            static_cast<int>(items.size()),
            {typeid(TItem), [](const SceneObject& row) -> Component* { return row.Get<TItem>(); },
             [&items](Component& row, int index) { return static_cast<TItem&>(row).SetData(items[index], index); }});
    }
    // Null leaves the rows as they are.
    int Populate(const std::vector<T>* items) { return items ? Populate(*items) : ReportNullItems(); }

    // Every row made so far, hidden ones included; null where one was destroyed.
    std::vector<TItem*> Rows() const {
        std::vector<TItem*> rows;
        for (const Ref<Component>& row : pooledItems) rows.push_back(static_cast<TItem*>(row.Get()));
        return rows;
    }
};

}  // namespace vantor
