#include "shell/creatures/Fire.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "shell/creatures/AmbientMotion.h"
#include "shell/creatures/TrickFireController.h"
#include "table/TableLayout.h"

namespace vantor {
namespace {

constexpr Vec3 kBowlAboveFoot{0, 1.9F, 0};
constexpr int kSparks = 7;

struct Tongue {
    float x;
    Vec2 size;  // a negative width mirrors it
    float rate;
};

// Back to front.
constexpr Tongue kTongues[] = {
    {-0.62F, {-0.55F, 0.68F}, 7.3F}, {0.62F, {0.55F, 0.74F}, 8.9F}, {0, {0.85F, 1}, 6.1F}, {0.05F, {-0.5F, 0.55F}, 11}};

// From 0 for an unfed fire towards 1.
Vec3 Growth(Vec3 scale) {
    constexpr float kHalfGrown = 9;
    const Vec3 fuel = glm::max(scale - TrickFireController::initialScale, 0.0F);
    return fuel / (fuel + kHalfGrown);
}

float Wobble(float angle) {
    return 0.6F * std::sin(angle) + 0.4F * std::sin(1.73F * angle + 1);
}

}  // namespace

Fire::Fire(SceneObject& object, SpriteSheet& effects, const AmbientMotion& ambient, float phase)
    : Component(object),
      ambient_(ambient),
      phase_(phase),
      size_(object.AddChild("Size").SetLocalScale(Vec3(TrickFireController::initialScale))),
      bowl_(AddSprite(object, "Brazier", effects.Cut("brazier"), kFireLayer).object().SetLocalPosition(kBowlAboveFoot)),
      glow_(AddSprite(bowl_, "Glow", effects.Cut("glow"), kFirelightLayer, Material::Blend::Additive)),
      drawn_(scene().onBeforeDraw.Connect([this] { Flicker(); })) {
    const Sprite flame = effects.Cut("flame");
    int order = kFireLayer;
    while (tongues_.size() < std::size(kTongues)) tongues_.push_back(&AddSprite(bowl_, "Flame", flame, ++order));
    const Sprite spark = effects.Cut("glow");
    while (sparks_.size() < kSparks) {
        sparks_.push_back(&AddSprite(bowl_, "Spark", spark, order + 1, Material::Blend::Additive));
    }
}

void Fire::Flicker() {
    const float time = ambient_.Time() + phase_;
    const Vec3 growth = Growth(size_.LocalScale());
    const Vec2 size(0.85F + 0.75F * growth.x, 0.62F + 0.8F * growth.y + 0.55F * growth.z);
    PoseTongues(time, size);
    PoseSparks(time, size, growth.z);

    glow_.object().SetLocalPosition({0, size.y, 0}).SetLocalScale(Vec3(4 + 2 * growth.z + size.y));
    glow_.SetColor(Color::Hex(0xFF7A1E, 0.42F + 0.6F * growth.z + 0.05F * Wobble(9 * time)));
}

void Fire::PoseTongues(float time, Vec2 size) {
    for (std::size_t i = 0; i < tongues_.size(); ++i) {
        const Tongue& tongue = kTongues[i];
        const float lick = Wobble(tongue.rate * time);
        tongues_[i]
            ->object()
            .SetLocalPosition({tongue.x * size.x, -0.25F, 0})
            .SetLocalEulerAngles({0, 0, 6 * Wobble(0.57F * tongue.rate * time) - 9 * tongue.x})
            .SetLocalScale(Vec3(tongue.size * size * Vec2(1 - 0.08F * lick, 1 + 0.17F * lick), 1));
    }
}

void Fire::PoseSparks(float time, Vec2 size, float blaze) {
    for (int i = 0; i < kSparks; ++i) {
        const auto seed = static_cast<float>(i);
        const float age = glm::fract(time * (0.55F + 0.06F * seed) + 0.37F * seed);
        const float drift = std::sin(2.4F * seed + 4 * age) * size.x;
        sparks_[i]->SetEnabled(seed < 2 + 12 * blaze);
        sparks_[i]->object().SetLocalPosition({drift, (1.5F + 4.5F * age) * size.y, 0}).SetLocalScale(Vec3(0.26F));
        sparks_[i]->SetColor(Color::Hex(0xFFC050, 1 - age * age));
    }
}

}  // namespace vantor
