/*
 * Supplies the shared parts of player rows: pieces for the name and the button place, and
 * functions that later change a row's buttons, stripe and name colour.
 */
#include "widgets/lists/NameRow.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace widgets {

Piece RowName() {
    return Label().Verbatim().OneLine().ShrinkToFit(kSmallestRowNameSize);
}

Piece ButtonPlace(Pieces buttons, float width) {
    return Stack(std::move(buttons)).Named("ButtonPlace").Width(width);
}

}  // namespace widgets

namespace NameRow {
namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr int kPulseCycles = 10;
constexpr Color kStripeColor{1, 1, 1, 0.04f};

}  // namespace

void ShowButton(ui::Block* button, bool shown) {
    if (!button) return;
    SceneObject& self = button->object();
    self.SetActive(shown);
    SceneObject* place = self.Parent();
    if (!place) return;
    bool anyShown = false;
    // Counted after the button has been switched, so its new state is included. Each child's own
    // flag is read, since the place itself may be hidden at this moment.
    for (const std::unique_ptr<SceneObject>& child : place->Children()) anyShown |= child->IsActiveSelf();
    place->SetActive(anyShown);
}

void SetStripe(ui::Block& background, int index) {
    // Odd rows are written too, so a row that gets a new index loses its old stripe.
    background.SetColor(index % 2 == 0 ? kStripeColor : kStripeColor.WithAlpha(0));
}

Tween PulseName(ui::Label& name, Color from, Color to, std::function<void(Color)> setColor) {
    const TweenSettings settings{.duration = kPulseSeconds, .cycles = kPulseCycles, .cycleMode = CycleMode::Yoyo};
    return Tween::Custom(name.object(), from, to, settings, std::move(setColor));
}

}  // namespace NameRow
}  // namespace vantor
