#include "shell/effects/TextEffects.h"

#include <algorithm>

#include "widgets/Theme.h"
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
// Where a label has no room to grow, the colour alone tells that it changed.
constexpr Color kNewsColor = theme::OrangeColor;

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

// What a shaken label must keep clear of: the texts and pictures of the panel that it lies on.
bool IsFigure(const ui::Block& block) {
    return dynamic_cast<const ui::Label*>(&block) || !block.Image().empty();
}

bool PaintsABody(const ui::Block& block) {
    return block.GetColor().a > 0 || block.GetBorder().width > 0;
}

bool Encloses(const SceneObject& outer, const SceneObject* inner) {
    for (; inner; inner = inner->Parent()) {
        if (inner == &outer) return true;
    }
    return false;
}

// How a shake moves a label, in pixels of jiggle and as a factor of growth about its middle.
struct ShakeRoom {
    float jiggle = 0;
    float growth = 1;
};

// The largest growth at which `rest`, jiggled by `jiggle`, still lies inside `panel` and clear of `others`.
float GrowthWithin(const Rect& rest, float jiggle, const Rect& panel, const std::vector<Rect>& others) {
    const Vec2 half = rest.Size() / 2.0F;
    const Vec2 center = rest.Center();
    const Vec2 toEdge = glm::min(center - panel.Min(), panel.Max() - center) - jiggle;
    float growth = std::min({kShakePeakScale, toEdge.x / half.x, toEdge.y / half.y});
    for (const Rect& other : others) {
        const Vec2 apart = glm::abs(other.Center() - center) - other.Size() / 2.0F - jiggle;
        // They meet once both their widths and their heights overlap.
        growth = std::min(growth, std::max(apart.x / half.x, apart.y / half.y));
    }
    return std::max(growth, 1.0F);
}

// Part of the room goes to the jiggle, the rest to the growth.
ShakeRoom RoomAround(ui::Block& target) {
    const Rect rest = target.ScreenRect();
    if (rest.IsEmpty()) return {};
    ui::Block* panel = target.ParentBlock();
    while (panel && panel->ParentBlock() && !PaintsABody(*panel)) panel = panel->ParentBlock();
    if (!panel) return {};

    std::vector<Rect> others;
    for (ui::Block* block : panel->object().GetAllInChildren<ui::Block>(false)) {
        if (!IsFigure(*block) || Encloses(target.object(), &block->object())) continue;
        if (Encloses(block->object(), &target.object())) continue;
        const Rect rect = block->ScreenRect();
        if (!rect.IsEmpty() && rect.Intersection(rest).IsEmpty()) others.push_back(rect);
    }
    const Rect within = panel->ScreenRect();
    const float slack = (GrowthWithin(rest, 0, within, others) - 1) * std::min(rest.width, rest.height) / 2;
    const float pixelsPerUnit = rest.width / target.Size().x;
    const float jiggle = std::min(kShakeStrength * pixelsPerUnit, slack / 2);
    return {jiggle / pixelsPerUnit, GrowthWithin(rest, jiggle, within, others)};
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

// The label jiggles and grows only as far as its panel leaves room, so that it never covers a figure beside it; a
// turn would sweep a wide label over the lines above and below, so it does not turn.
Task<> TextEffects::ShakeItAsync(SceneObject& target) {
    std::erase_if(runningByTarget, [](const auto& entry) { return !entry.second.IsAlive(); });
    Tween& shake = runningByTarget[&target];
    shake.Complete();
    const Vec3 restScale = target.LocalScale();
    ui::Block* block = target.Get<ui::Block>();
    const ShakeRoom room = block ? RoomAround(*block) : ShakeRoom{};
    // OutBack overshoots its end by a tenth of the way.
    const float peak = 1 + (room.growth - 1) / 1.1F;
    shake = Tween::Sequence(target.scene())
                .Chain(Tween::ShakeLocalPosition(target, {{room.jiggle, room.jiggle, 0}, kShakeSeconds}))
                .Group(Tween::Scale(target, restScale * peak, {kShakeSeconds, Ease::OutBack}));
    if (block) {
        shake.Group(Tween::Custom(target, kNewsColor, block->GetColor(), {kShakeSeconds},
                                  [block](Color color) { block->SetColor(color); }));
    }
    shake.Chain(Tween::Scale(target, restScale, {kSettleSeconds, Ease::OutQuad}));
    return shake.Finished();
}

// The new text is set first, so that the room is measured around it.
void TextEffects::SetAndShake(ui::Label& label, const std::string& text) {
    if (label.Text() == text) return;
    const bool news = !label.Text().empty();
    label.SetText(text);
    if (news) ShakeItAsync(label.object());
}

}  // namespace vantor
