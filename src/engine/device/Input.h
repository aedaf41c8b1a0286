// What the player does. A finger and the mouse are both the one pointer.
#pragma once

#include <string>

#include "engine/Math.h"

namespace vantor {

enum class Key { None, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Escape, Tab, Paste, SelectAll };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerLeave, Wheel, Text, KeyDown };

    Kind kind = Kind::PointerMove;
    Vec2 position{0};  // in screen pixels from the top left; for the pointer and the wheel
    float wheel = 0;   // notches; positive scrolls towards the top
    std::string text;
    Key key = Key::None;
};

}  // namespace vantor
