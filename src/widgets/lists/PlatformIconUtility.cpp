/*
 * Picks one icon block of a row by the platform's name and switches the others off.
 * SetPlatformIcon() first fills the empty references in the caller's icon set, then chooses, then
 * updates each icon, so the choice depends on the references being resolved.
 */
#include "widgets/lists/PlatformIconUtility.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Block.h"

namespace vantor::PlatformIconUtility {
namespace {

// The first word that the platform's name contains decides. "web" and "mac" also stand for "webgl" and "macos".
constexpr std::pair<std::string_view, ui::Block * PlatformIconSet::*> kPlatformWords[] = {
    {"android", &PlatformIconSet::platformIconAndroid}, {"iphone", &PlatformIconSet::platformIconIOs},
    {"ipad", &PlatformIconSet::platformIconIOs},        {"ios", &PlatformIconSet::platformIconIOs},
    {"web", &PlatformIconSet::platformIconWeb},         {"osx", &PlatformIconSet::platformIconMacOs},
    {"mac", &PlatformIconSet::platformIconMacOs},       {"windows", &PlatformIconSet::platformIconWindows},
};

}  // namespace

void SetPlatformIcon(const Component* root, std::string_view platform, PlatformIconSet& icons) {
    ResolvePlatformIcons(root, icons);
    const ui::Block* chosen = GetPlatformIcon(platform, icons);
    // If not even the default icon was found, the choice is null and the icons that do exist are
    // all hidden.
    for (const PlatformIconKind& kind : kPlatformIconKinds) SetIconActive(icons.*kind.field, chosen);
}

void ResolvePlatformIcons(const Component* root, PlatformIconSet& icons) {
    const auto isSet = [&](const PlatformIconKind& kind) { return icons.*kind.field != nullptr; };
    // The walk through the children is saved only when every reference is set; a row that lacks
    // one of the icons is searched on each call.
    if (!root || std::ranges::all_of(kPlatformIconKinds, isSet)) return;
    for (ui::Block* block : root->object().GetAllInChildren<ui::Block>()) {
        for (const PlatformIconKind& kind : kPlatformIconKinds) {
            // References set beforehand are kept, and of several blocks with one name the first
            // visited wins.
            if (block->object().Name() == kind.objectName) AssignIfNull(icons.*kind.field, block);
        }
    }
}

ui::Block* GetPlatformIcon(std::string_view platform, const PlatformIconSet& icons) {
    for (const auto& [word, field] : kPlatformWords) {
        // The order of the table matters: "Android Web" matches "android" before "web" is tried. A
        // known platform whose own icon is missing falls back to the default icon.
        if (ContainsIgnoreCase(platform, word)) return icons.*field ? icons.*field : icons.platformIconDefault;
    }
    return icons.platformIconDefault;
}

void SetIconActive(ui::Block* icon, const ui::Block* chosen) {
    if (!icon) return;
    icon->object().SetActive(icon == chosen);
    if (icon != chosen) return;
    icon->SetFillEnabled(true);
    icon->SetColor({1, 1, 1, 1});
}

void AssignIfNull(ui::Block*& reference, ui::Block* block) {
    if (!reference) reference = block;
}

}  // namespace vantor::PlatformIconUtility
