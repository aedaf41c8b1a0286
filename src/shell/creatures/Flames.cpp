/*
 * Creates the tongue and spark sprites once under a base object, and afterwards just moves, turns,
 * scales and colours them. A pose follows from time, size and blaze alone, with nothing carried
 * over from the previous call, so frames may be skipped or repeated freely.
 */
#include "shell/creatures/Flames.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

constexpr int kSparks = 7;

struct Tongue {
    float x;
    Vec2 size;  // a negative width mirrors it
    float rate;
};

// Back to front.
constexpr Tongue kTongues[] = {
    {-0.62F, {-0.55F, 0.68F}, 7.3F},
    {0.62F, {0.55F, 0.74F}, 8.9F},
    {0, {0.85F, 1}, 6.1F},
    {0.05F, {-0.5F, 0.55F}, 11},
};

}  // namespace

Flames::Flames(SceneObject& base, SpriteSheet& effects, int order) {
    const Sprite flame = effects.Cut("flame");
    // Each tongue takes the next order, and the sparks then share the one after the last tongue.
    // Two-sided material is needed because a negative width turns a tongue's face away.
    while (tongues_.size() < std::size(kTongues)) {
        const Material material{
            .texture = flame.texture, .blend = Material::Blend::Alpha, .order = order++, .twoSided = true};
        tongues_.push_back(&base.AddChild("Flame").Add<MeshRenderer>(flame.mesh, material));
    }
    const Sprite spark = effects.Cut("glow");
    while (sparks_.size() < kSparks) {
        sparks_.push_back(&AddSprite(base, "Spark", spark, order, Material::Blend::Additive));
    }
}

void Flames::Pose(float time, Vec2 size, float blaze) {
    PoseTongues(time, size);
    PoseSparks(time, size, blaze);
}

float Flames::Wobble(float angle) {
    // The weights add up to 1, which bounds the result, and the factor 1.73 keeps the two waves
    // from soon falling back into step.
    return 0.6F * std::sin(angle) + 0.4F * std::sin(1.73F * angle + 1);
}

void Flames::PoseTongues(float time, Vec2 size) {
    for (std::size_t i = 0; i < tongues_.size(); ++i) {
        const Tongue& tongue = kTongues[i];
        const float lick = Wobble(tongue.rate * time);
        SceneObject& flame = tongues_[i]->object();
        flame.SetLocalPosition({tongue.x * size.x, -0.25F, 0});
        flame.SetLocalEulerAngles({0, 0, 6 * Wobble(0.57F * tongue.rate * time) - 9 * tongue.x});
        // A tongue narrows as it stretches: at a lick of 1 it has 0.92 of its width and 1.17 of
        // its height.
        flame.SetLocalScale(Vec3(tongue.size * size * Vec2(1 - 0.08F * lick, 1 + 0.17F * lick), 1));
    }
}

void Flames::PoseSparks(float time, Vec2 size, float blaze) {
    for (int i = 0; i < kSparks; ++i) {
        const auto seed = static_cast<float>(i);
        // The age runs from 0 to 1 and starts over, with a rate and head start that differ by
        // spark. The alpha below reaches 0 at age 1, which hides the jump back to the bottom.
        const float age = glm::fract(time * (0.55F + 0.06F * seed) + 0.37F * seed);
        const float drift = std::sin(2.4F * seed + 4 * age) * size.x;
        // Sparks 0 and 1 fly even without blaze; at 0.25 the limit is 5, and above a third all
        // seven show.
        sparks_[i]->SetEnabled(seed < 2 + 12 * blaze);
        sparks_[i]->object().SetLocalPosition({drift, (1.5F + 4 * age) * size.y, 0}).SetLocalScale(Vec3(0.26F));
        sparks_[i]->SetColor(Color::Hex(0xFFC050, 1 - age * age));
    }
}

}  // namespace vantor
