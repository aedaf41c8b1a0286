// A scene with an empty canvas, and a finger to use it with.
#pragma once

#include "engine/ui/Canvas.h"
#include "support/TestScene.h"

namespace vantor::test {

class TestCanvas : public TestScene {
public:
    template <class T = ui::Block>
    T& Add(ui::Block& parent, const ui::Layout& layout = {}) {
        T& block = parent.object().AddChild().Add<T>();
        block.SetLayout(layout);
        return block;
    }

    bool Press(Vec2 pixel) { return canvas.Handle({.kind = InputEvent::Kind::PointerDown, .position = pixel}); }
    bool Move(Vec2 pixel) { return canvas.Handle({.kind = InputEvent::Kind::PointerMove, .position = pixel}); }
    bool Release(Vec2 pixel) { return canvas.Handle({.kind = InputEvent::Kind::PointerUp, .position = pixel}); }
    bool Tap(Vec2 pixel) {
        const bool taken = Press(pixel);
        Release(pixel);
        return taken;
    }
    bool Tap(ui::Block& block) { return Tap(block.ScreenRect().Center()); }
    bool Hit(Key key) { return canvas.Handle({.kind = InputEvent::Kind::KeyDown, .key = key}); }
    bool Type(std::string text) { return canvas.Handle({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }

    // The items of one kind in this frame's drawing.
    template <class Item>
    std::vector<Item> Painted() {
        DrawList list;
        canvas.Paint(list);
        std::vector<Item> items;
        for (const DrawItem& item : list.items) {
            if (const Item* match = std::get_if<Item>(&item)) items.push_back(*match);
        }
        return items;
    }

    ui::Canvas& canvas = scene.AddObject("Canvas").Add<ui::Canvas>();
};

// For EXPECT_EQ: x, y, width and height in whole pixels.
using Pixels = std::vector<long>;
inline Pixels PixelsOf(ui::Block& block) {
    const Rect rect = block.ScreenRect();
    return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
}

}  // namespace vantor::test
