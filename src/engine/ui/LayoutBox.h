// The arithmetic behind Layout: widths from the top down, then heights for those widths, then positions.
// Every result is remembered until something below it changes, and nothing is worked out before it is asked for,
// so a frame that draws nothing lays out nothing, and neither does a row that is scrolled out of view.
#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Layout.h"

namespace vantor::ui {

class LayoutBox {
public:
    virtual ~LayoutBox() = default;

protected:
    // What the box is told by its owner; asked again only after Forget.
    virtual Layout CurrentLayout() = 0;
    virtual void CollectChildren(std::vector<LayoutBox*>& children) = 0;
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }
    virtual bool Scrolls() const { return false; }

    // Drops what was worked out. The caller does the same for every ancestor.
    void Forget();
    bool Remembers() const { return fresh_; }
    // Sizes and places the children within this box's present size.
    void Arrange();
    const Layout& Effective();
    const std::vector<LayoutBox*>& Boxes();
    // The height of the children and the padding together; a scroller's is larger than its own.
    float ArrangedHeight() const { return arrangedHeight_; }

    // Written by the parent's Arrange. The position runs from the parent's top left corner to this box's.
    Vec2 position_{0};
    Vec2 size_{0};

private:
    enum Axis { kX, kY };
    using BoxList = std::vector<LayoutBox*>;

    void Refresh();
    float Natural(Axis axis);
    float MeasureChildren(Axis axis);
    bool GivesWay(Axis axis);
    bool FlowsAlong(Axis axis) const;
    float Clamped(Axis axis, float length) const;
    float MarginSum(Axis axis) const;
    float Room(Axis axis) const;
    Align AlignmentOf(const LayoutBox& child, Axis axis) const;

    void ArrangeAxis(Axis axis);
    void Fit(LayoutBox& child, Axis axis, float start, float room);
    void Place(LayoutBox& child, Axis axis, float start);
    void ArrangeLine(Axis axis, float start, float room);
    void Shrink(Axis axis, float excess);
    void ArrangeGrid(Axis axis, float start, float room);
    float GridLineHeight(std::size_t first);

    Layout effective_;
    BoxList children_;
    BoxList flowing_;  // the children that are not floating
    bool fresh_ = false;
    bool holdsScroller_ = false;
    std::optional<float> natural_[2];
    std::optional<float> arrangedFor_[2];
    float heightMeasuredAtWidth_ = 0;
    float arrangedHeight_ = 0;
};

}  // namespace vantor::ui
