/*
 * Lays out, paints and hit-tests a tree of blocks. Layout setters only drop what was remembered;
 * the arranging is done when a size, a paint or a press asks for it. Settle then goes up to the
 * canvas and arranges from there down to the block in question. PaintTree and HitTree each take a
 * block's Placement, work out those of its children with PlacementWithin and hand them down.
 * Placements are not stored, so moving an object needs no new layout.
 */
#include "engine/ui/Block.h"

#include "engine/device/Device.h"
#include "engine/render/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Scroller.h"

namespace vantor::ui {
namespace {

// Blocks this far outside a clipping block, in canvas units, are still painted, for their shadows and badges.
constexpr float kCullMargin = 16;
// A shadow does not show through a body that is this solid.
constexpr float kCoveringAlpha = 0.9f;

// Objects without a block are passed through.
void CollectBlocks(const SceneObject& parent, const std::function<void(Block&)>& collect) {
    // An inactive object hides everything below it, and so does a disabled block: its children are
    // neither listed here nor passed on to the block above.
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        Block* block = child->Get<Block>();
        if (!block) {
            CollectBlocks(*child, collect);
        } else if (block->IsEnabled()) {
            collect(*block);
        }
    }
}

}  // namespace

Block::Block(SceneObject& object) : Component(object) {
    InvalidateLayout();
}

void Block::SetLayout(const Layout& layout) {
    if (std::exchange(layout_, layout) != layout) InvalidateLayout();
}

void Block::SetWidth(Length width) {
    if (std::exchange(layout_.width, width) != width) InvalidateLayout();
}

void Block::SetHeight(Length height) {
    if (std::exchange(layout_.height, height) != height) InvalidateLayout();
}

void Block::SetOffset(Length right, Length down) {
    Layout layout = layout_;
    layout.offsetX = right;
    layout.offsetY = down;
    SetLayout(layout);
}

void Block::SetLandscapeLayout(std::function<void(Layout&)> change) {
    landscape_ = std::move(change);
    // Functions cannot be compared, so this invalidates even when the same change is set again.
    InvalidateLayout();
}

Vec2 Block::Size() {
    return Settle() ? size_ : Vec2(0);
}

Rect Block::ScreenRect() {
    return Settle() ? PlacementOnScreen().Bounds() : Rect{};
}

void Block::ScrollIntoView() {
    for (Block* outer = ParentBlock(); outer; outer = outer->ParentBlock()) {
        if (auto* scroller = dynamic_cast<Scroller*>(outer)) scroller->Reveal(*this);
    }
}

Block* Block::ParentBlock() const {
    return object().Parent() ? object().Parent()->GetInParent<Block>() : nullptr;
}

void Block::OnEnable() {
    InvalidateLayout();
}

void Block::OnDisable() {
    InvalidateLayout();
}

void Block::OnParentChanged() {
    // ParentBlock leads to the new parent by now, while listedBy_ still names the block that last
    // collected this one. Without this call the old parent would keep it in its list.
    if (listedBy_) listedBy_->InvalidateLayout();
    InvalidateLayout();
}

// Ten layout changes to one label climb to the canvas at most once: the first makes the blocks
// above forget, and the others stop at the parent, as long as nothing is arranged in between.
void Block::InvalidateLayout() {
    Forget();
    Repaint();
    // Whatever lies above a box that remembers nothing has been told already.
    for (Block* outer = ParentBlock(); outer && outer->Remembers(); outer = outer->ParentBlock()) outer->Forget();
}

void Block::Repaint() {
    object().Invalidate();
}

Layout Block::CurrentLayout() {
    // The landscape change is applied to a copy on each call, so layout_ keeps the upright values
    // and turning back needs no undoing.
    Layout layout = layout_;
    if (landscape_ && !scene().device().IsPortrait()) landscape_(layout);
    return layout;
}

void Block::CollectChildren(std::vector<LayoutBox*>& children) {
    CollectBlocks(object(), [&](Block& child) {
        // Only blocks get into this list; the static_casts from LayoutBox in this file rely on
        // that.
        child.listedBy_ = this;
        children.push_back(&child);
    });
}

bool Block::Settle() {
    if (!IsActiveAndEnabled()) return false;
    Block* parent = ParentBlock();
    // The parent comes first, since its Arrange gives this block its place. A topmost block shows
    // only if FitScreen accepts it, and a collapsed block hides all below it, because their Settle
    // passes through here.
    if (!(parent ? parent->Settle() : FitScreen()) || Effective().collapsed) return false;
    Arrange();
    return true;
}

Placement Block::PlacementOnScreen() {
    Block* parent = ParentBlock();
    if (parent) return PlacementWithin(parent->PlacementOnScreen(), parent->ScrollOffset());
    const Vec2 screen = scene().device().ScreenSize();
    const float scale = screen.x / size_.x;
    return {.center = screen / 2.0f,
            .size = size_,
            .scale = Vec2(scale),
            .opacity = opacity_,
            .canvasScale = scale,
            .visible = Rect::Between({0, 0}, screen)};
}

Placement Block::PlacementWithin(const Placement& parent, Vec2 scroll) const {
    // The object's y points up and the layout's down, hence the minus. A block at (20, 100) of
    // size (200, 40) in a parent scrolled by (0, 60) has its centre at (120, 60); raising its
    // object by 10 makes that (120, 50).
    const Vec3 moved = object().LocalPosition();
    return {.center = parent.ToScreen(position_ + size_ / 2.0f - scroll + Vec2(moved.x, -moved.y)),
            .size = size_,
            .scale = parent.scale * Vec2(object().LocalScale()),
            .rotation = parent.rotation + glm::radians(object().LocalEulerAngles().z),
            .opacity = parent.opacity * ShownOpacity(),
            .canvasScale = parent.canvasScale,
            .visible = parent.visible,
            .clipped = parent.clipped};
}

Rect Block::Interior() {
    const Edges& padding = Effective().padding;
    const Vec2 corner(padding.left, padding.top);
    // Padding wider than the block leaves an empty rectangle, not an inverted one: 30 units with
    // 20 on either side put the right edge at 10, which is raised to 20.
    return Rect::Between(corner, glm::max(size_ - Vec2(padding.right, padding.bottom), corner));
}

std::optional<Rect> Block::PlaceOf(Block& inner) {
    if (!inner.object().IsSelfOrDescendantOf(object()) || !inner.Settle()) return std::nullopt;
    Vec2 corner(0);
    // A block's scroll offset moves its children and not itself, so the inner one's is left out. A
    // row at 300 in a list that lies at 50 and is scrolled by 100 ends up at 300 + 50 - 100 = 250.
    for (Block* block = &inner; block != this; block = block->ParentBlock()) {
        corner += block->position_ - (block == &inner ? Vec2(0) : block->ScrollOffset());
    }
    return Rect::Between(corner, corner + inner.size_);
}

Block* Block::ChildAt(int index) {
    return index >= 0 && index < std::ssize(Boxes()) ? static_cast<Block*>(Boxes()[index]) : nullptr;
}

void Block::PaintTree(DrawList& list, const Placement& at) {
    Arrange();
    PaintShadow(list, at);
    PaintBody(list, at);

    Placement inside = at;
    if (clipsChildren_) {
        // Nested clips can only shrink. The clip is an upright rectangle, so a turned block clips
        // to its bounds.
        inside.visible = at.visible.Intersection(at.Bounds());
        inside.clipped = true;
        list.items.emplace_back(DrawClip{inside.visible});
    } else {
        PaintBorder(list, at);
    }
    const Rect near = inside.visible.Grown(at.ToPixels(kCullMargin));
    const Vec2 scroll = ScrollOffset();
    for (LayoutBox* box : Boxes()) {
        auto& child = static_cast<Block&>(*box);
        const Placement childAt = child.PlacementWithin(inside, scroll);
        // A child of zero opacity is skipped with everything in it. Growing by a pixel keeps a
        // child without width or height, whose own children may still show.
        if (childAt.opacity <= 0 || (inside.clipped && near.Intersection(childAt.Bounds().Grown(1)).IsEmpty()))
            continue;
        child.PaintTree(list, childAt);
    }
    PaintOverChildren(list, at);
    // The outer clip has to come back, or the siblings painted next would be cut off as well.
    if (clipsChildren_) {
        // The border comes last here, so that the children slide under it.
        list.items.emplace_back(DrawClip{at.visible});
        PaintBorder(list, at);
    }
}

void Block::PaintShadow(DrawList& list, const Placement& at) const {
    if (shadow_.color.a <= 0) return;
    Rect local = at.Local().Grown(shadow_.width);
    local.y += shadow_.drop;
    // An image may have holes, so only a plain fill covers the shadow. The last value is in
    // pixels: a width of 2 and a drop of 4 at a scale of 2 give 13, and -1 means not covered.
    const bool covered = fillEnabled_ && image_.empty() && ShownColor().a >= kCoveringAlpha;
    list.items.emplace_back(DrawShadow{at.Shape(local, cornerRadius_ + shadow_.width), at.Shown(shadow_.color),
                                       at.ToPixels(shadow_.blur),
                                       covered ? at.ToPixels(shadow_.width + std::abs(shadow_.drop)) + 1 : -1});
}

void Block::PaintBody(DrawList& list, const Placement& at) {
    const Color color = at.Shown(ShownColor());
    if (fillEnabled_ && color.a > 0) {
        const DrawShape shape = at.Shape(at.Local(), cornerRadius_);
        if (image_.empty()) {
            list.items.emplace_back(DrawFill{shape, color, Lerp(color, Color{0, 0, 0, color.a}, shade_)});
        } else {
            list.items.emplace_back(DrawImage{shape, at.size * at.canvasScale, scene().assets().PathOf(image_), color});
        }
    }
}

void Block::PaintBorder(DrawList& list, const Placement& at) const {
    if (border_.width <= 0 || border_.color.a <= 0) return;
    list.items.emplace_back(DrawBorder{at.Shape(at.Local(), cornerRadius_), at.Shown(border_.color),
                                       std::round(at.ToPixels(border_.width))});
}

Block* Block::HitTree(Vec2 pixel, const Placement& at) {
    const bool inside = at.Local().Contains(at.ToLocal(pixel));
    if (clipsChildren_ && !inside) return nullptr;
    Arrange();
    const Vec2 scroll = ScrollOffset();
    // Backwards, because later children are painted on top. Opacity plays no part: a fully faded
    // block can still take the press.
    for (std::size_t i = Boxes().size(); i-- > 0;) {
        auto& child = static_cast<Block&>(*Boxes()[i]);
        const Placement childAt = child.PlacementWithin(at, scroll);
        // A long list is not searched row by row.
        if (clipsChildren_ && !childAt.Bounds().Grown(at.ToPixels(kCullMargin)).Contains(pixel)) continue;
        if (Block* hit = child.HitTree(pixel, childAt)) return hit;
    }
    // Null lets the search go on among the siblings that lie under this block.
    return inside && blocksPointer_ ? this : nullptr;
}

}  // namespace vantor::ui
