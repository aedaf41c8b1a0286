// The piece every screen is made of: a rectangle that is laid out among its siblings (Layout.h) and may have a colour,
// rounded corners, a border, a shadow or an image. The blocks on its object's children are its children; later ones
// lie on top. A block shows while its object is active and below a Canvas.
//
// The object's local position (canvas units, y up), z rotation and scale apply on top of the layout, about the block's
// centre, so tweens and shakes move a block without moving its neighbours.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutBox.h"
#include "engine/ui/Placement.h"

namespace vantor::ui {

class Canvas;

// A corner radius that makes a circle or a pill of any block.
inline constexpr float kRound = 10000;

// Lies inside the block's edge.
struct Border {
    Color color{0, 0, 0, 0};
    float width = 0;

    bool operator==(const Border&) const = default;
};

struct Shadow {
    Color color{0, 0, 0, 0};
    float blur = 0;
    float width = 0;  // how much larger than the block it is before blurring
    float drop = 0;   // how far down it falls

    bool operator==(const Shadow&) const = default;
};

class Block : public Component, private LayoutBox {
public:
    explicit Block(SceneObject& object);

    const Layout& GetLayout() const { return layout_; }
    void SetLayout(const Layout& layout);
    void SetWidth(Length width);
    void SetHeight(Length height);
    void SetOffset(Length right, Length down);
    // What differs while the screen is wider than it is high.
    void SetLandscapeLayout(std::function<void(Layout&)> change);

    // The colour of the body; it tints an image, and it is a label's text colour. Transparent at first.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Restyle(color_, color); }
    // Darkens the body towards its bottom edge, by a share from 0 to 1.
    void SetShade(float shade) { Restyle(shade_, shade); }
    // Off, the body or image is left out; border, shadow and children remain.
    void SetFillEnabled(bool enabled) { Restyle(fillEnabled_, enabled); }
    void SetCornerRadius(float radius) { Restyle(cornerRadius_, radius); }

    const Border& GetBorder() const { return border_; }
    void SetBorder(const Border& border) { Restyle(border_, border); }
    void SetBorderColor(Color color) { Restyle(border_.color, color); }
    void SetBorderWidth(float width) { Restyle(border_.width, width); }

    const Shadow& GetShadow() const { return shadow_; }
    void SetShadow(const Shadow& shadow) { Restyle(shadow_, shadow); }
    void SetShadowColor(Color color) { Restyle(shadow_.color, color); }

    // A PNG or SVG file below the assets folder, shown in place of the body with its proportions kept.
    const std::string& Image() const { return image_; }
    void SetImage(const std::string& asset) { Restyle(image_, asset); }

    // Fades the block together with everything in it.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { Restyle(opacity_, opacity); }
    void SetClipsChildren(bool clips) { Restyle(clipsChildren_, clips); }

    // Whether presses on the block stop here. Off at first: they fall through to what lies under it.
    void SetBlocksPointer(bool blocks) { blocksPointer_ = blocks; }

    // The calculated size in canvas units, always up to date; zero while the block does not show.
    Vec2 Size();
    // Where it is on the screen, in pixels, clipped or not; empty while it does not show.
    Rect ScreenRect();
    // Scrolls every scroller around the block just far enough to show it.
    void ScrollIntoView();

    // The nearest block above this one, if any.
    Block* ParentBlock() const;
    // The nearest T among this block and those above it.
    template <class T>
    T* Enclosing() {
        for (Block* block = this; block; block = block->ParentBlock()) {
            if (auto* match = dynamic_cast<T*>(block)) return match;
        }
        return nullptr;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    // Paints the block's own look, under its children.
    virtual void PaintBody(DrawList& list, const Placement& at);
    virtual void PaintOverChildren(DrawList& /*list*/, const Placement& /*at*/) {}
    // The colour and opacity as they are shown just now, hover and the like included.
    virtual Color ShownColor() const { return color_; }
    virtual float ShownOpacity() const { return opacity_; }
    // How far the children are moved up and to the left.
    virtual Vec2 ScrollOffset() { return {0, 0}; }
    Layout CurrentLayout() override;
    // Only a canvas can stand without a parent; it takes its size from the screen.
    virtual bool FitScreen() { return false; }

    void InvalidateLayout();
    void Repaint();
    template <class T>
    void Restyle(T& property, const T& value) {
        if (property == value) return;
        property = value;
        Repaint();
    }

    // Brings the places of this block, of those above it and of its children up to date; false when it does not show.
    bool Settle();
    // These hold after Settle.
    Placement PlacementOnScreen();
    using LayoutBox::ArrangedHeight;
    using LayoutBox::Effective;
    Vec2 SettledSize() const { return size_; }
    // The local rectangle inside the padding.
    Rect Interior();
    // Where a block that shows somewhere below lies in this one's unscrolled content.
    std::optional<Rect> PlaceOf(Block& inner);
    Block* ChildAt(int index);

private:
    friend class Canvas;

    void CollectChildren(std::vector<LayoutBox*>& children) override;
    Placement PlacementWithin(const Placement& parent, Vec2 scroll) const;
    void PaintTree(DrawList& list, const Placement& at);
    void PaintShadow(DrawList& list, const Placement& at) const;
    void PaintBorder(DrawList& list, const Placement& at) const;
    Block* HitTree(Vec2 pixel, const Placement& at);

    Ref<Block> listedBy_;
    Layout layout_;
    std::function<void(Layout&)> landscape_;
    Color color_{1, 1, 1, 0};
    Border border_;
    Shadow shadow_;
    std::string image_;
    float shade_ = 0;
    float cornerRadius_ = 0;
    float opacity_ = 1;
    bool fillEnabled_ = true;
    bool clipsChildren_ = false;
    bool blocksPointer_ = false;
};

}  // namespace vantor::ui
