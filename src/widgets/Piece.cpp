/*
 * Records how a block should look and replays the record on scene objects. The chained calls only
 * store a name, a flag, layout edits, landscape edits or steps; the scene is untouched until Build
 * or BuildOn runs. Both are const, so one piece can be built more than once, though a field given
 * to Out then points at the latest build. References and callbacks stored in a piece must still be
 * valid when it is built.
 */
#include "widgets/Piece.h"

#include <stdexcept>

#include "engine/ui/Label.h"

namespace vantor::widgets {

Piece::Piece(std::string name, Maker maker, Pieces children) : name_(std::move(name)), maker_(std::move(maker)) {
    for (Piece& child : children) Add(std::move(child));
}

Piece Change() {
    return Piece::Of<ui::Block>("Change");
}

// The piece's name is used only here; BuildOn leaves the object's name alone.
ui::Block& Piece::Build(SceneObject& parent) const {
    return BuildOn(parent.AddChild(name_));
}

ui::Block& Piece::BuildOn(SceneObject& object) const {
    // Comes first, so the object is already inactive while its block and children are added.
    if (hidden_) object.SetActive(false);
    ui::Block& block = maker_(object);

    // Starts from the layout the maker left, so fields without an edit keep their values. Edits
    // run in call order and the last one wins: ScrollView asks for a gap of 12, ScrollList then
    // for 2, and the list gets 2.
    ui::Layout layout = block.GetLayout();
    for (const auto& edit : layout_) edit(layout);
    block.SetLayout(layout);
    if (!landscape_.empty()) {
        // The edits are copied into the callback, because the block may outlive this piece.
        block.SetLandscapeLayout([edits = landscape_](ui::Layout& wide) {
            for (const auto& edit : edits) edit(wide);
        });
    }

    // Children come before steps, since Out and With search the finished piece: Bold on a button
    // must find the label inside it.
    for (const auto& child : children_) child->Build(object);
    for (const auto& step : steps_) step(block);
    return block;
}

// Reached while building, not when the chained call is made: Bold on a piece without a label
// throws only once Build runs its step.
void Piece::ReportMissingPart(const ui::Block& block) {
    throw std::logic_error("The piece '" + block.object().Name() + "' holds nothing of the kind that was asked for.");
}

// Defined in this file rather than the header because only the layout calls below use it. The
// value is converted to the field's type when the edit runs.
template <class Field, class Value>
Piece& Piece::Lay(Field ui::Layout::* field, Value value) {
    layout_.emplace_back([field, value](ui::Layout& layout) { layout.*field = value; });
    return *this;
}

// Reads the label's whole style, changes it and writes it back at build time, so several calls add
// up: Serif followed by FontSize keeps the serif.
Piece& Piece::Restyle(std::function<void(ui::TextStyle&)> edit) {
    return With<ui::Label>([edit = std::move(edit)](ui::Label& label) {
        ui::TextStyle style = label.Style();
        edit(style);
        label.SetStyle(style);
    });
}

Piece& Piece::Named(std::string name) {
    name_ = std::move(name);
    return *this;
}

Piece& Piece::Then(std::function<void(ui::Block&)> step) {
    steps_.push_back(std::move(step));
    return *this;
}

Piece& Piece::Hidden(bool hidden) {
    hidden_ = hidden;
    return *this;
}

// Children are held as shared constants, so copying a piece shares its children instead of cloning
// the tree.
Piece& Piece::Add(Piece child) {
    children_.push_back(std::make_shared<const Piece>(std::move(child)));
    return *this;
}

Piece& Piece::Width(ui::Length width) {
    return Lay(&ui::Layout::width, width);
}
Piece& Piece::Height(ui::Length height) {
    return Lay(&ui::Layout::height, height);
}
Piece& Piece::MinWidth(float width) {
    return Lay(&ui::Layout::minWidth, width);
}
Piece& Piece::MaxWidth(float width) {
    return Lay(&ui::Layout::maxWidth, width);
}
Piece& Piece::MinHeight(float height) {
    return Lay(&ui::Layout::minHeight, height);
}
Piece& Piece::MaxHeight(float height) {
    return Lay(&ui::Layout::maxHeight, height);
}
Piece& Piece::Padding(ui::Edges padding) {
    return Lay(&ui::Layout::padding, padding);
}
Piece& Piece::Margin(ui::Edges margin) {
    return Lay(&ui::Layout::margin, margin);
}
Piece& Piece::Gap(float gap) {
    return Lay(&ui::Layout::gap, gap);
}
Piece& Piece::AlignX(ui::Align align) {
    return Lay(&ui::Layout::alignX, align);
}
Piece& Piece::AlignY(ui::Align align) {
    return Lay(&ui::Layout::alignY, align);
}
Piece& Piece::Offset(ui::Length right, ui::Length down) {
    return Lay(&ui::Layout::offsetX, right).Lay(&ui::Layout::offsetY, down);
}
Piece& Piece::Floating() {
    return Lay(&ui::Layout::floating, true);
}
Piece& Piece::ContentX(ui::Align align) {
    return Lay(&ui::Layout::contentX, align);
}
Piece& Piece::ContentY(ui::Align align) {
    return Lay(&ui::Layout::contentY, align);
}
Piece& Piece::Horizontal() {
    return Lay(&ui::Layout::flow, ui::Flow::Row);
}
Piece& Piece::Vertical() {
    return Lay(&ui::Layout::flow, ui::Flow::Column);
}
Piece& Piece::Columns(int count) {
    return Lay(&ui::Layout::flow, ui::Flow::Grid).Lay(&ui::Layout::columns, count);
}

// Takes only the plain layout edits of `change`; its tint, children, steps and own landscape edits
// are ignored.
Piece& Piece::Landscape(const Piece& change) {
    landscape_.insert(landscape_.end(), change.layout_.begin(), change.layout_.end());
    return *this;
}

Piece& Piece::PortraitOnly() {
    return Landscape(Change().Lay(&ui::Layout::collapsed, true));
}
// Collapsed by default and opened again by the landscape edit, so both halves are needed.
Piece& Piece::LandscapeOnly() {
    return Lay(&ui::Layout::collapsed, true).Landscape(Change().Lay(&ui::Layout::collapsed, false));
}

Piece& Piece::Tint(Color color) {
    return Then([color](ui::Block& block) { block.SetColor(color); });
}
Piece& Piece::Radius(float radius) {
    return Then([radius](ui::Block& block) { block.SetCornerRadius(radius); });
}
Piece& Piece::Border(Color color, float width) {
    return Then([color, width](ui::Block& block) { block.SetBorder({color, width}); });
}
Piece& Piece::Shadow(const ui::Shadow& shadow) {
    return Then([shadow](ui::Block& block) { block.SetShadow(shadow); });
}
Piece& Piece::BlocksPointer(bool blocks) {
    return Then([blocks](ui::Block& block) { block.SetBlocksPointer(blocks); });
}

Piece& Piece::FontSize(float size) {
    return Restyle([size](ui::TextStyle& style) {
        style.size = size;
        // A style with an upper limit for shrinking has it moved along: size 18 with limit 18
        // becomes 15 and 15 after FontSize(15). A limit of 0 stays 0.
        if (style.maxSize > 0) style.maxSize = size;
    });
}

Piece& Piece::Bold() {
    return Restyle([](ui::TextStyle& style) { style.bold = true; });
}
Piece& Piece::Serif() {
    return Restyle([](ui::TextStyle& style) { style.typeface = ui::Typeface::Serif; });
}
Piece& Piece::SerifHeadings() {
    return Restyle([](ui::TextStyle& style) { style.serifHeadings = true; });
}

Piece& Piece::TextAlign(ui::Align x, ui::Align y) {
    return With<ui::Label>([x, y](ui::Label& label) { label.SetAlignment(x, y); });
}

Piece& Piece::OneLine() {
    return Restyle([](ui::TextStyle& style) {
        style.wrap = false;
        style.overflow = ui::Overflow::Ellipsis;
    });
}

Piece& Piece::ShrinkToFit(float minSize) {
    // The upper limit is the label's size when this step runs, so an earlier FontSize counts: a
    // plain Label of 18 shrinks between 11 and 18.
    return OneLine().With<ui::Label>([minSize](ui::Label& label) { label.SetAutoSize(minSize, label.Style().size); });
}

Piece& Piece::Outlined() {
    return Restyle([](ui::TextStyle& style) { style.outline = {0, 0, 0, 0.8f}; });
}
Piece& Piece::Verbatim() {
    return Restyle([](ui::TextStyle& style) { style.richText = false; });
}
Piece& Piece::CollapseWhenEmpty() {
    return With<ui::Label>([](ui::Label& label) { label.SetCollapsesWhenEmpty(true); });
}

}  // namespace vantor::widgets
