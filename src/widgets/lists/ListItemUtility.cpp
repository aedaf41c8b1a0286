/*
 * Finds the labels of list rows by name and fills them, switching on the objects above them on
 * request.
 */
#include "widgets/lists/ListItemUtility.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace vantor::ListItemUtility {

void SetText(const Component* root, ui::Label* textBlock, std::string value, bool setActive) {
    if (!textBlock) return;
    for (SceneObject* object = &textBlock->object(); object && setActive; object = object->Parent()) {
        object->SetActive(true);
        // The root itself is activated before the loop stops; its own parents are left alone.
        if (root && object == &root->object()) break;
    }
    textBlock->SetEnabled(true);
    textBlock->SetText(std::move(value));
}

void ResolveTextBlock(const Component* root, ui::Label*& textBlock, Names names) {
    // A label with another name does not count as resolved, but it is kept if the search finds
    // nothing.
    if (!root || IsNamed(textBlock, names)) return;
    const SceneObject* found =
        root->object().Search([&](const SceneObject& object) { return IsNamed(object.Get<ui::Label>(), names); });
    if (found) textBlock = found->Get<ui::Label>();
}

bool IsNamed(const Component* component, Names names) {
    return component && std::ranges::find(names, component->object().Name()) != names.end();
}

}  // namespace vantor::ListItemUtility
