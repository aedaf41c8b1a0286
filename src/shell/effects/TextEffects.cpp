#include "shell/effects/TextEffects.h"

#include <algorithm>

#include "widgets/Widgets.h"

namespace vantor {
namespace {

constexpr Vec3 kFlightStart{0, -270, 0};
constexpr Vec3 kFlightEnd{0, -333, -666};
// The canvas is flat, so the flight towards the viewer is shown as growth.
constexpr float kFlightGrowth = 1.3F;
constexpr float kFlightSeconds = 0.5F;
// A text that sets off while others are still in the air flies a line below them, so that each can be read.
constexpr Vec3 kLineBelow{0, 58, 0};
constexpr float kFadeSeconds = 1;

constexpr float kShakeSeconds = 0.6F;
constexpr float kSettleSeconds = 0.2F;
constexpr float kShakeStrength = 15;
constexpr float kShakePeakScale = 3.5F;

widgets::Piece FylingTextPrefab(const std::string& text) {
    return widgets::Label(text)
        .Named("FlyingText")
        .Serif()
        .Bold()
        .FontSize(40)
        .Width(400)
        .Centered()
        .ShrinkToFit(18)
        .Outlined();
}

}  // namespace

void TextEffects::DoFlyingText(const std::string& text) {
    const auto inFlight = std::ranges::count_if(
        Banner.Children(), [](const auto& child) { return !child->IsDestroyed() && child->Name() == "FlyingText"; });
    const Vec3 line = kLineBelow * static_cast<float>(inFlight);
    ui::Block& label = FylingTextPrefab(text).Build(Banner);
    SceneObject& copy = label.object().SetLocalPosition(kFlightStart + line);
    Tween::Custom(copy, Color{1, 1, 1, 1}, Color{0, 0, 0, 0}, {kFadeSeconds},
                  [&label](Color color) { label.SetColor(color); });
    Tween::Scale(copy, Vec3(kFlightGrowth), {kFlightSeconds});
    Tween::LocalPosition(copy, kFlightEnd + line, {kFlightSeconds}).OnComplete([&copy] { copy.Destroy(); });
}

Task<> TextEffects::ShakeItAsync(SceneObject& target) {
    std::erase_if(runningByTarget, [](const auto& entry) { return !entry.second.IsAlive(); });
    Tween& shake = runningByTarget[&target];
    shake.Complete();
    const Vec3 restScale = target.LocalScale();
    shake = Tween::Sequence(target.scene())
                .Chain(Tween::ShakeLocalPosition(target, {{kShakeStrength, kShakeStrength, 0}, kShakeSeconds}))
                .Group(Tween::ShakeLocalRotation(target, {{0, 0, kShakeStrength}, kShakeSeconds}))
                .Group(Tween::Scale(target, restScale * kShakePeakScale, {kShakeSeconds, Ease::OutBack}))
                .Chain(Tween::Scale(target, restScale, {kSettleSeconds, Ease::OutQuad}));
    return shake.Finished();
}

void TextEffects::SetAndShake(ui::Label& label, const std::string& text) {
    if (label.Text() == text) return;
    if (!label.Text().empty()) ShakeItAsync(label.object());
    label.SetText(text);
}

}  // namespace vantor
