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
constexpr float kFadeSeconds = 1;
constexpr float kMakeWaySeconds = 0.12F;

constexpr float kShakeSeconds = 0.6F;
constexpr float kSettleSeconds = 0.2F;
constexpr float kShakeStrength = 15;
constexpr float kShakePeakScale = 3.5F;
// Canvas units along x and y, and degrees about the axis that faces the viewer.
constexpr Vec3 kShakeJiggle{kShakeStrength, kShakeStrength, 0};
constexpr Vec3 kShakeTurn{0, 0, kShakeStrength};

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

// A text in flight. When a new one comes, those before it glide further down, out of its way.
struct TextEffects::Flight {
    Ref<SceneObject> copy;
    float height = 0;
    float progress = 0;  // along the flight, eased
    float shift = 0;     // downwards, out of the way of later texts
    float shiftTarget = 0;
    Tween makingWay;

    void Place() const {
        if (copy) copy->SetLocalPosition(Lerp(kFlightStart, kFlightEnd, progress) - Vec3(0, shift, 0));
    }
};

void TextEffects::DoFlyingText(const std::string& text) {
    std::erase_if(inFlight, [](const auto& flight) { return !flight->copy; });
    ui::Block& label = FylingTextPrefab(text).Build(Banner);
    SceneObject& copy = label.object().SetLocalPosition(kFlightStart);
    auto flight = std::make_shared<Flight>(Flight{.copy = &copy, .height = label.Size().y});
    MakeWayFor(*flight);
    inFlight.push_back(flight);

    Tween::Custom(copy, Color{1, 1, 1, 1}, Color{0, 0, 0, 0}, {kFadeSeconds},
                  [&label](Color color) { label.SetColor(color); });
    Tween::Scale(copy, Vec3(kFlightGrowth), {kFlightSeconds});
    Tween::Custom(copy, 0, 1, {kFlightSeconds}, [flight](float progress) {
        flight->progress = progress;
        flight->Place();
    }).OnComplete([&copy] { copy.Destroy(); });
}

void TextEffects::MakeWayFor(const Flight& newcomer) {
    if (inFlight.empty()) return;
    // Far enough apart that neither overlaps the other once both have grown.
    const float gap = (newcomer.height + inFlight.back()->height) / 2 * kFlightGrowth;
    // Texts that come in the same frame are never seen on top of each other, and the column keeps its order.
    const bool atOnce = inFlight.back()->progress == 0;
    for (const auto& flight : inFlight) {
        flight->shiftTarget += gap;
        flight->makingWay.Stop();
        if (atOnce) {
            flight->shift = flight->shiftTarget;
            flight->Place();
            continue;
        }
        flight->makingWay =
            Tween::Custom(*flight->copy, flight->shift, flight->shiftTarget, {kMakeWaySeconds, Ease::OutCubic},
                          [weak = std::weak_ptr(flight)](float shift) {
                              if (const auto flight = weak.lock()) {
                                  flight->shift = shift;
                                  flight->Place();
                              }
                          });
    }
}

// For 0.8 s the label covers the figures beside it, which is what draws the eye; it ends where it was.
Task<> TextEffects::ShakeItAsync(SceneObject& target) {
    std::erase_if(runningByTarget, [](const auto& entry) { return !entry.second.IsAlive(); });
    Tween& shake = runningByTarget[&target];
    shake.Complete();
    const Vec3 restScale = target.LocalScale();
    shake = Tween::Sequence(target.scene())
                .Chain(Tween::ShakeLocalPosition(target, {kShakeJiggle, kShakeSeconds}))
                .Group(Tween::ShakeLocalRotation(target, {kShakeTurn, kShakeSeconds}))
                .Group(Tween::Scale(target, restScale * kShakePeakScale, {kShakeSeconds, Ease::OutBack}))
                .Chain(Tween::Scale(target, restScale, {kSettleSeconds, Ease::OutQuad}));
    return shake.Finished();
}

void TextEffects::SetAndShake(ui::Label& label, const std::string& text) {
    if (label.Text() == text) return;
    const bool news = !label.Text().empty();
    label.SetText(text);
    if (news) ShakeItAsync(label.object());
}

}  // namespace vantor
