// Shows the one icon in a row that matches a player's platform. widgets::PlatformIcons() builds the six blocks.
#pragma once

#include <string_view>

#include "widgets/Icons.h"

namespace vantor {

class Component;
namespace ui {
class Block;
}

// A row's references to its icons. Those left empty are found by name when they are first needed.
struct PlatformIconSet {
    ui::Block* platformIconWeb = nullptr;
    ui::Block* platformIconMacOs = nullptr;
    ui::Block* platformIconWindows = nullptr;
    ui::Block* platformIconAndroid = nullptr;
    ui::Block* platformIconDefault = nullptr;
    ui::Block* platformIconIOs = nullptr;
};

struct PlatformIconKind {
    const char* objectName;
    icons::Icon icon;
    ui::Block* PlatformIconSet::* field;
};

inline constexpr PlatformIconKind kPlatformIconKinds[] = {
    {"PlatformIconWeb", icons::kPlatformWeb, &PlatformIconSet::platformIconWeb},
    {"PlatformIconMacOs", icons::kPlatformMacOs, &PlatformIconSet::platformIconMacOs},
    {"PlatformIconWindows", icons::kPlatformWindows, &PlatformIconSet::platformIconWindows},
    {"PlatformIconAndroid", icons::kPlatformAndroid, &PlatformIconSet::platformIconAndroid},
    {"PlatformIcon", icons::kPlatformOther, &PlatformIconSet::platformIconDefault},
    {"PlatformIconIOs", icons::kPlatformIOs, &PlatformIconSet::platformIconIOs},
};

namespace PlatformIconUtility {

void SetPlatformIcon(const Component* root, std::string_view platform, PlatformIconSet& icons);

// The steps of SetPlatformIcon.
void ResolvePlatformIcons(const Component* root, PlatformIconSet& icons);
ui::Block* GetPlatformIcon(std::string_view platform, const PlatformIconSet& icons);
void SetIconActive(ui::Block* icon, const ui::Block* chosen);
void AssignIfNull(ui::Block*& reference, ui::Block* block);

}  // namespace PlatformIconUtility
}  // namespace vantor
