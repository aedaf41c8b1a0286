/*
 * Keeps the tavern's fires moving by posing their Flames from the ambient clock before the scene
 * is drawn. A brazier also reads the scale of its "Size" child, which draws nothing itself and
 * serves as the input for flame size, glow and sparks. The hearth needs no input and burns at a
 * fixed size and full blaze.
 */
#include "shell/creatures/Fire.h"

#include "engine/scene/Scene.h"
#include "shell/creatures/AmbientMotion.h"
#include "shell/creatures/TrickFireController.h"
#include "table/TableLayout.h"

namespace vantor {
namespace {

constexpr Vec3 kBowlAboveFoot{0, 1.9F, 0};
constexpr Vec2 kHearthSize{3.9F, 2.5F};
// A large fire moves more slowly.
constexpr float kHearthPace = 0.55F;

// From 0 for an unfed fire towards 1.
Vec3 Growth(Vec3 scale) {
    constexpr float kHalfGrown = 9;
    // Clamping at 0 keeps a scale below the initial one from giving negative growth. A scale of 14
    // is 9 above the initial 5, so growth is 9 / 18 = 0.5; at 32 it is 27 / 36 = 0.75.
    const Vec3 fuel = glm::max(scale - TrickFireController::initialScale, 0.0F);
    return fuel / (fuel + kHalfGrown);
}

}  // namespace

// The bowl has to be built before the glow and flames that hang on it. The callback keeps a
// reference to `ambient`, which must therefore outlive the connection.
BrazierFire::BrazierFire(SceneObject& object, SpriteSheet& effects, const AmbientMotion& ambient, float phase)
    : Component(object),
      size_(object.AddChild("Size").SetLocalScale(Vec3(TrickFireController::initialScale))),
      bowl_(AddSprite(object, "Brazier", effects.Cut("brazier"), kFireLayer).object().SetLocalPosition(kBowlAboveFoot)),
      glow_(AddSprite(bowl_, "Glow", effects.Cut("glow"), kFirelightLayer, Material::Blend::Additive)),
      flames_(bowl_, effects, kFireLayer + 1),
      drawn_(scene().onBeforeDraw.Connect([this, &ambient, phase] { Flicker(ambient.Time() + phase); })) {}

void BrazierFire::Flicker(float time) {
    const Vec3 growth = Growth(size_.LocalScale());
    const Vec2 size(0.85F + 0.75F * growth.x, 0.66F + 0.75F * growth.y + 0.5F * growth.z);
    flames_.Pose(time, size, growth.z);
    glow_.object().SetLocalPosition({0, size.y, 0}).SetLocalScale(Vec3(4 + 2 * growth.z + size.y));
    glow_.SetColor(Color::Hex(0xFF6010, 0.42F + 0.6F * growth.z + 0.05F * Flames::Wobble(9 * time)));
}

HearthFire::HearthFire(SceneObject& object, SpriteSheet& effects, const AmbientMotion& ambient)
    : Component(object),
      flames_(object, effects, kFirelightLayer),
      drawn_(scene().onBeforeDraw.Connect(
          [this, &ambient] { flames_.Pose(kHearthPace * ambient.Time(), kHearthSize, 1); })) {}

}  // namespace vantor
