// A column that clips its children and scrolls them up and down by drag and wheel. It asks for the height of its
// content and makes do with less.
#pragma once

#include "engine/ui/Block.h"

namespace vantor::ui {

class Scroller : public Block {
public:
    explicit Scroller(SceneObject& object);

    // In canvas units from the top of the content, always within the range.
    float Position();
    float Range();
    void ScrollTo(float position);
    // Brings the child at that place among the showing children to the middle, as far as the range allows.
    void ScrollToIndex(int index);
    // Scrolls just far enough to show a block somewhere inside.
    void Reveal(Block& inner);
    // Keeps moving, ever more slowly, from a speed in canvas units a second.
    void Fling(float speed);
    bool IsGliding() const { return speed_ != 0; }

    void SetBarColor(Color color) { Restyle(barColor_, color); }

protected:
    void Update() override;
    void OnDisable() override;
    bool Scrolls() const override { return true; }
    Vec2 ScrollOffset() override;
    void PaintOverChildren(DrawList& list, const Placement& at) override;

private:
    float SettledRange() const;

    Color barColor_{1, 1, 1, 0.35f};
    float position_ = 0;
    float speed_ = 0;
};

}  // namespace vantor::ui
