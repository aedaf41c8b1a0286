/*
 * Builds the creatures and fires around the table and returns the components that respond to the
 * match. One AmbientMotion is created first, since the fires and puppets all keep a reference to
 * it. That includes the hearth, which the caller supplies and which lies outside the new
 * "TableSide" object, so its fire depends on that object staying alive.
 */
#include "shell/creatures/TableSide.h"

#include "engine/scene/Scene.h"
#include "shell/creatures/AmbientMotion.h"
#include "shell/creatures/CreatureControllers.h"
#include "shell/creatures/CreatureDesigns.h"
#include "shell/creatures/Fire.h"
#include "shell/creatures/TrickFireController.h"

namespace vantor {

TableSide BuildTableSide(SceneObject& parent, SceneObject& hearth) {
    constexpr float kEffectsUnit = 0.04F;
    SpriteSheet effects(parent.scene().assets(), "art/effects.svg", kEffectsUnit);
    SceneObject& side = parent.AddChild("TableSide");
    auto& ambient = side.Add<AmbientMotion>();
    hearth.Add<HearthFire>(effects, ambient);

    const auto addFire = [&](std::string name, bool player) -> SceneObject& {
        const Pose place = FirePlace(player);
        SceneObject& object = side.AddChild(std::move(name));
        object.SetLocalPosition(place.position).SetLocalEulerAngles(place.eulerAngles);
        // Hands back the Size child instead of the fire's own object, so the controller feeds the
        // fire without stretching its sprites directly.
        return object.Add<BrazierFire>(effects, ambient, player ? 0.0F : 2.7F).Size();
    };
    auto& bat = side.AddChild("Bat").Add<Puppet>(BatDesign(), effects, ambient);
    auto& wizard = side.AddChild("Wizard").Add<Puppet>(WizardDesign(), effects, ambient);
    // Each puppet exists before its controller, which needs the puppet's animator. The two addFire
    // calls may run in either order, so neither may rely on the other.
    return {
        .ambient = &ambient,
        .bat = &bat.object().Add<BatController>(bat.animator),
        .wizard = &wizard.object().Add<WizardController>(wizard.animator),
        .fires = &side.Add<TrickFireController>(addFire("PlayerFire", true), addFire("OponentFire", false)),
    };
}

}  // namespace vantor
