/*
 * Sizes and places a tree of boxes, one axis at a time. A parent writes the size and position of
 * its children, so room is handed down through ArrangeAxis to Fit, ArrangeLine or ArrangeGrid,
 * while Natural and MeasureChildren gather from below what the content needs. Widths are settled
 * before heights, because a height may depend on the width. Results are kept until Forget, or
 * until the size they were worked out for changes.
 */
#include "engine/ui/LayoutBox.h"

#include <algorithm>

namespace vantor::ui {
namespace {

using Unit = Length::Unit;

Length LengthOf(const Layout& layout, int axis) {
    return axis == 0 ? layout.width : layout.height;
}

float Leading(const Edges& edges, int axis) {
    return axis == 0 ? edges.left : edges.top;
}

float Both(const Edges& edges, int axis) {
    return axis == 0 ? edges.left + edges.right : edges.top + edges.bottom;
}

// 25 percent of a room of 200 gives 50. An Auto length comes out as its value, 0 by default, so an
// unset offset moves nothing; Fit and ArrangeLine treat Auto and Fill sizes separately.
float Resolve(Length length, float room) {
    return length.unit == Unit::Percent ? length.value * room / 100 : length.value;
}

// The count is unsigned, so without the test a box with no children would wrap round to a huge
// gap.
float Gaps(const Layout& layout, std::size_t count) {
    return count > 1 ? layout.gap * static_cast<float>(count - 1) : 0;
}

// At least 1, since the result is used as a divisor and as the step of a loop.
std::size_t ColumnsOf(const Layout& layout) {
    return static_cast<std::size_t>(std::max(layout.columns, 1));
}

}  // namespace

void LayoutBox::Forget() {
    // The width that a height was measured at may stay, as an empty natural height is measured
    // again anyway.
    fresh_ = false;
    natural_[kX] = natural_[kY] = arrangedFor_[kX] = arrangedFor_[kY] = std::nullopt;
}

const Layout& LayoutBox::Effective() {
    Refresh();
    return effective_;
}

const std::vector<LayoutBox*>& LayoutBox::Boxes() {
    Refresh();
    return children_;
}

void LayoutBox::Refresh() {
    if (fresh_) return;
    fresh_ = true;
    effective_ = CurrentLayout();
    children_.clear();
    flowing_.clear();
    if (!effective_.collapsed) CollectChildren(children_);
    // Calling Effective refreshes each child in turn. The lines below rely on that when they read
    // a child's effective_ and holdsScroller_ directly.
    std::erase_if(children_, [](LayoutBox* child) { return child->Effective().collapsed; });
    std::ranges::copy_if(children_, std::back_inserter(flowing_),
                         [](LayoutBox* child) { return !child->effective_.floating; });
    holdsScroller_ = Scrolls() || std::ranges::any_of(flowing_, [](LayoutBox* child) { return child->GivesWay(kY); });
}

// Places the direct children only; theirs are placed when Arrange is called on them, though
// measuring a height may already have settled widths further down.
void LayoutBox::Arrange() {
    Refresh();
    ArrangeAxis(kX);
    ArrangeAxis(kY);
}

// The length the box asks for. Its height depends on its width, which is therefore settled first.
float LayoutBox::Natural(Axis axis) {
    // A fixed length already includes the padding and needs no measuring. Percent and Fill are
    // measured by their content just as Auto is.
    if (const Length length = LengthOf(effective_, axis); length.unit == Unit::Units)
        return Clamped(axis, length.value);
    // A remembered height holds only for the width it was measured at.
    if (axis == kY && heightMeasuredAtWidth_ != size_.x) natural_[kY].reset();
    if (!natural_[axis]) {
        if (axis == kY) heightMeasuredAtWidth_ = size_.x;
        const float content = axis == kX ? ContentWidth() : ContentHeight(Room(kX));
        natural_[axis] = Clamped(axis, std::max(content, MeasureChildren(axis)) + Both(effective_.padding, axis));
    }
    return *natural_[axis];
}

float LayoutBox::MeasureChildren(Axis axis) {
    // The children's heights depend on their widths, so those are written first. This does nothing
    // if they are already arranged for the present width.
    if (axis == kY) ArrangeAxis(kX);
    float sum = 0;
    float largest = 0;
    for (LayoutBox* child : flowing_) {
        const float outer = child->Natural(axis) + child->MarginSum(axis);
        sum += outer;
        largest = std::max(largest, outer);
    }
    if (FlowsAlong(axis)) return sum + Gaps(effective_, flowing_.size());
    if (effective_.flow != Flow::Grid) return largest;

    const std::size_t columns = ColumnsOf(effective_);
    // Every column must fit the widest child: 3 columns, a widest child of 50 and a gap of 10 ask
    // for 170, even if there are fewer children than columns.
    if (axis == kX) return largest * static_cast<float>(columns) + Gaps(effective_, columns);
    float height = 0;
    for (std::size_t first = 0; first < flowing_.size(); first += columns) {
        height += (first > 0 ? effective_.gap : 0) + GridLineHeight(first);
    }
    return height;
}

// Text can always be made narrower, but only a scroller can be made lower.
bool LayoutBox::GivesWay(Axis axis) {
    const Unit unit = LengthOf(effective_, axis).unit;
    return (unit == Unit::Auto || unit == Unit::Fill) && (axis == kX || holdsScroller_);
}

bool LayoutBox::FlowsAlong(Axis axis) const {
    return effective_.flow == (axis == kX ? Flow::Row : Flow::Column);
}

float LayoutBox::Clamped(Axis axis, float length) const {
    // The minimum is applied last and so wins: with a minimum of 100 and a maximum of 80 the
    // result is 100.
    return axis == kX ? std::max(std::min(length, effective_.maxWidth), effective_.minWidth)
                      : std::max(std::min(length, effective_.maxHeight), effective_.minHeight);
}

float LayoutBox::MarginSum(Axis axis) const {
    return Both(effective_.margin, axis);
}

float LayoutBox::Room(Axis axis) const {
    return std::max(size_[axis] - Both(effective_.padding, axis), 0.0f);
}

Align LayoutBox::AlignmentOf(const LayoutBox& child, Axis axis) const {
    if (const auto own = axis == kX ? child.effective_.alignX : child.effective_.alignY) return *own;
    if (child.effective_.floating) return Align::Center;
    if (const auto given = axis == kX ? effective_.contentX : effective_.contentY) return *given;
    return effective_.flow == Flow::Column || effective_.flow == Flow::Grid ? Align::Stretch : Align::Center;
}

void LayoutBox::ArrangeAxis(Axis axis) {
    // An empty arrangedFor_ equals no size, so after Forget the work is done even if the size is
    // unchanged.
    if (arrangedFor_[axis] == size_[axis]) return;
    arrangedFor_[axis] = size_[axis];
    // A new width can change the children's heights, so the vertical pass must run again even at
    // the same height.
    if (axis == kX) arrangedFor_[kY].reset();

    const float start = Leading(effective_.padding, axis);
    // A scroller lays its children out in the height they need: with room for 300 and children of
    // 900 they share 900. If they need less, they still get the whole room.
    const float room = axis == kY && Scrolls() ? std::max(Room(kY), MeasureChildren(kY)) : Room(axis);
    if (axis == kY) arrangedHeight_ = room + Both(effective_.padding, kY);

    if (FlowsAlong(axis)) {
        ArrangeLine(axis, start, room);
    } else if (effective_.flow == Flow::Grid) {
        ArrangeGrid(axis, start, room);
    } else {
        for (LayoutBox* child : flowing_) Fit(*child, axis, start, room);
    }
    for (LayoutBox* child : children_) {
        if (child->effective_.floating) Fit(*child, axis, 0, size_[axis]);
    }
}

// Sizes and aligns a child that has `room` all to itself.
void LayoutBox::Fit(LayoutBox& child, Axis axis, float start, float room) {
    const Length length = LengthOf(child.effective_, axis);
    const Align align = AlignmentOf(child, axis);
    // In a room of 200 with margins of 10 on both sides, 180 is free. An Auto child of 80 aligned
    // to the end is moved by 100, then by its leading margin, and ends at 190. A percentage is
    // taken of the 200.
    const float free = room - child.MarginSum(axis);
    float size = Resolve(length, room);
    if (length.unit == Unit::Fill || (length.unit == Unit::Auto && align == Align::Stretch)) {
        size = free;
    } else if (length.unit == Unit::Auto) {
        // A child that cannot give way keeps its natural length and may stick out of the room.
        size = child.GivesWay(axis) ? std::min(child.Natural(axis), free) : child.Natural(axis);
    }
    child.size_[axis] = child.Clamped(axis, size);
    Place(child, axis, start + (free - child.size_[axis]) * ShareBefore(align));
}

void LayoutBox::Place(LayoutBox& child, Axis axis, float start) {
    const Length offset = axis == kX ? child.effective_.offsetX : child.effective_.offsetY;
    // A percent offset is taken of this box's room inside its padding, not of the child's size.
    child.position_[axis] = start + Leading(child.effective_.margin, axis) + Resolve(offset, Room(axis));
}

// Shares `room` among the children of a row or column.
void LayoutBox::ArrangeLine(Axis axis, float start, float room) {
    // Reads the sizes the children have at the moment of the call, so it gives the spare room
    // before sharing and again what is left afterwards.
    const auto unused = [&] {
        float left = room - Gaps(effective_, flowing_.size());
        for (const LayoutBox* child : flowing_) left -= child->size_[axis] + child->MarginSum(axis);
        return left;
    };
    float weights = 0;
    for (LayoutBox* child : flowing_) {
        const Length length = LengthOf(child->effective_, axis);
        if (length.unit == Unit::Fill) weights += length.value;
        // A Fill child starts at its minimum, which counts as taken before the spare room is
        // shared out.
        child->size_[axis] = length.unit == Unit::Auto   ? child->Natural(axis)
                             : length.unit == Unit::Fill ? child->Clamped(axis, 0)
                                                         : child->Clamped(axis, Resolve(length, room));
    }

    if (const float spare = unused(); spare < 0) {
        Shrink(axis, -spare);
    } else if (weights > 0) {
        for (LayoutBox* child : flowing_) {
            const Length length = LengthOf(child->effective_, axis);
            if (length.unit != Unit::Fill) continue;
            // With 200 to spare, weights of 1 and 3 add 50 and 150. What a maximum cuts off is not
            // shared again but counts as unused below.
            child->size_[axis] = child->Clamped(axis, child->size_[axis] + spare * length.value / weights);
        }
    }

    const Align align = (axis == kX ? effective_.contentX : effective_.contentY).value_or(Align::Start);
    float next = start + unused() * ShareBefore(align);
    for (LayoutBox* child : flowing_) {
        Place(*child, axis, next);
        next += child->size_[axis] + child->MarginSum(axis) + effective_.gap;
    }
}

// Cuts the largest children down to a common length, so that a long name gives way before the button beside it.
void LayoutBox::Shrink(Axis axis, float excess) {
    // A child that cannot give way keeps its size whatever the limit, and none is cut below its
    // minimum.
    const auto cutTo = [axis](LayoutBox& child, float limit) {
        return child.GivesWay(axis) ? child.Clamped(axis, std::min(child.size_[axis], limit)) : child.size_[axis];
    };
    float low = 0;
    float high = 0;
    for (const LayoutBox* child : flowing_) high = std::max(high, child->size_[axis]);
    // Halves the range towards the highest limit that saves enough. Sizes 200, 120 and 60 with an
    // excess of 100 end near 110, which saves 90, 10 and 0. If no limit saves enough, low stays 0
    // and the children that give way shrink to their minimum.
    for (int halvings = 0; halvings < 24; ++halvings) {
        const float limit = (low + high) / 2;
        float saved = 0;
        for (LayoutBox* child : flowing_) saved += child->size_[axis] - cutTo(*child, limit);
        (saved >= excess ? low : high) = limit;
    }
    for (LayoutBox* child : flowing_) child->size_[axis] = cutTo(*child, low);
}

void LayoutBox::ArrangeGrid(Axis axis, float start, float room) {
    const std::size_t columns = ColumnsOf(effective_);
    // With 3 columns, a room of 320 and a gap of 10 a cell is 100 wide, and the child at index 4
    // starts at 110. For heights this value is replaced at the first child of each line.
    float cell = (room - Gaps(effective_, columns)) / static_cast<float>(columns);
    for (std::size_t i = 0; i < flowing_.size(); ++i) {
        if (axis == kX) {
            Fit(*flowing_[i], kX, start + static_cast<float>(i % columns) * (cell + effective_.gap), cell);
            continue;
        }
        if (i % columns == 0) {
            if (i > 0) start += cell + effective_.gap;
            cell = GridLineHeight(i);
        }
        Fit(*flowing_[i], kY, start, cell);
    }
}

// Used for both measuring and arranging, so the two agree. The last line may be only partly
// filled. The children's widths must be settled before the call.
float LayoutBox::GridLineHeight(std::size_t first) {
    float height = 0;
    for (std::size_t i = first; i < std::min(first + ColumnsOf(effective_), flowing_.size()); ++i) {
        height = std::max(height, flowing_[i]->Natural(kY) + flowing_[i]->MarginSum(kY));
    }
    return height;
}

}  // namespace vantor::ui
