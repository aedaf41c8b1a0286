// A description of one block and everything in it. Widgets.h makes pieces, the calls below adjust them, and Build turns
// them into scene objects:
//
//     Column({
//         Label("Level: Normal").As("PlayerLevel", PlayerLevel).Bold(),
//         Button("Play", [this] { Start(); }).As("btnStartGame", btnStartGame),
//     }).Width(300).Landscape(Change().Horizontal().Width(600)).Build(parent);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Block.h"
#include "engine/ui/text/TextStyle.h"

namespace vantor::widgets {

class Piece;
using Pieces = std::vector<Piece>;

class Piece {
public:
    using Maker = std::function<ui::Block&(SceneObject&)>;

    Piece(std::string name, Maker maker, Pieces children = {});

    // A piece whose block is a T, which may be a class of the caller's.
    template <class T>
    static Piece Of(std::string name, Pieces children = {}) {
        return Piece(
            std::move(name), [](SceneObject& object) -> ui::Block& { return object.Add<T>(); }, std::move(children));
    }

    // Makes a new last child of `parent`.
    ui::Block& Build(SceneObject& parent) const;
    // Makes the block on `object` itself, which keeps its name: for a component that builds its own row or window.
    ui::Block& BuildOn(SceneObject& object) const;

    // --- Names and references
    Piece& Named(std::string name);
    // Points `field` at the piece's SceneObject, or at the first T in the piece: so a button gives a ui::Block or
    // ui::Button, and its caption as a ui::Label.
    template <class T>
    Piece& Out(T*& field) {
        return With<T>([&field](T& found) { field = &found; });
    }
    template <class T>
    Piece& As(std::string name, T*& field) {
        return Named(std::move(name)).Out(field);
    }
    // Runs once the piece and its children are built, with the same T as Out.
    template <class T>
    Piece& With(std::function<void(T&)> step) {
        return Then([step = std::move(step)](ui::Block& block) {
            if constexpr (std::is_same_v<T, SceneObject>) {
                step(block.object());
            } else {
                step(Required(block.object().GetInChildren<T>(true), block));
            }
        });
    }
    Piece& Then(std::function<void(ui::Block&)> step);
    // Its object starts inactive.
    Piece& Hidden(bool hidden = true);
    Piece& Add(Piece child);

    // --- Layout (engine/ui/Layout.h). A length is a number, ui::Percent(n), ui::Fill() or ui::kAuto.
    Piece& Width(ui::Length width);
    Piece& Height(ui::Length height);
    Piece& Size(ui::Length width, ui::Length height) { return Width(width).Height(height); }
    Piece& Size(ui::Length side) { return Size(side, side); }
    // Takes the width, or the height, that its siblings leave.
    Piece& Grow(float weight = 1) { return Width(ui::Fill(weight)); }
    Piece& GrowDown(float weight = 1) { return Height(ui::Fill(weight)); }
    Piece& MinWidth(float width);
    Piece& MaxWidth(float width);
    Piece& MinHeight(float height);
    Piece& MaxHeight(float height);
    // 8, {x, y} or {left, top, right, bottom}.
    Piece& Padding(ui::Edges padding);
    Piece& Margin(ui::Edges margin);
    Piece& Gap(float gap);
    // Where the piece lies in its parent.
    Piece& AlignX(ui::Align align);
    Piece& AlignY(ui::Align align);
    Piece& At(ui::Align x, ui::Align y) { return AlignX(x).AlignY(y); }
    Piece& Offset(ui::Length right, ui::Length down);
    // Lies over its parent and takes no room there: a badge.
    Piece& Floating();
    // Where its children lie in it.
    Piece& ContentX(ui::Align align);
    Piece& ContentY(ui::Align align);
    Piece& Horizontal();
    Piece& Vertical();
    Piece& Columns(int count);

    // The layout calls made on `change`, a Change(), hold while the screen is wider than it is high.
    Piece& Landscape(const Piece& change);
    Piece& PortraitOnly();
    Piece& LandscapeOnly();

    // --- Look
    // The body's colour, a label's text colour or an icon's tint.
    Piece& Tint(Color color);
    Piece& Radius(float radius);
    Piece& Border(Color color, float width = 1);
    Piece& Shadow(const ui::Shadow& shadow);
    Piece& BlocksPointer(bool blocks = true);

    // --- Text: these change the first label in the piece.
    Piece& FontSize(float size);
    Piece& Bold();
    Piece& Serif();
    // Only text that markup enlarges is set in the serif.
    Piece& SerifHeadings();
    Piece& TextAlign(ui::Align x, ui::Align y = ui::Align::Center);
    Piece& Centered() { return TextAlign(ui::Align::Center); }
    // No wrapping; what does not fit ends in an ellipsis.
    Piece& OneLine();
    // One line that shrinks as far as `minSize` before it is cut.
    Piece& ShrinkToFit(float minSize = 11);
    // For text that lies on the table rather than on a panel.
    Piece& Outlined();
    // Markup is off: for a label that shows nothing but text from outside.
    Piece& Verbatim();
    Piece& CollapseWhenEmpty();

private:
    using LayoutEdits = std::vector<std::function<void(ui::Layout&)>>;

    [[noreturn]] static void ReportMissingPart(const ui::Block& block);
    template <class T>
    static T& Required(T* found, const ui::Block& block) {
        if (!found) ReportMissingPart(block);
        return *found;
    }
    template <class Field, class Value>
    Piece& Lay(Field ui::Layout::* field, Value value);
    Piece& Restyle(std::function<void(ui::TextStyle&)> edit);

    std::string name_;
    Maker maker_;
    std::vector<std::shared_ptr<const Piece>> children_;
    LayoutEdits layout_;
    LayoutEdits landscape_;
    std::vector<std::function<void(ui::Block&)>> steps_;
    bool hidden_ = false;
};

// Carries layout calls for Piece::Landscape.
Piece Change();

}  // namespace vantor::widgets
