/*
 * Translates points into target scales for the two fires and tweens towards them. The start of a
 * trick sets all three axes, which also puts out the last trick's blaze; updates during the trick
 * touch z alone and leave the width and height from the scores as they are.
 */
#include "shell/creatures/TrickFireController.h"

#include "engine/tween/Tween.h"
#include "rules/GameModel.h"

namespace vantor {
namespace {

constexpr TweenSettings kGrowth{0.5F, Ease::OutCubic};
constexpr Vec3 kScaleFactor{2.5F};

Vec3 ScaleFor(Vec3 points) {
    // No points give the initial scale of 5, which counts as unfed; 4 points give 4 * 2.5 + 5 =
    // 15.
    return points * kScaleFactor + TrickFireController::initialScale;
}

}  // namespace

void TrickFireController::onStartTrick(Component* /*sender*/, const EventData& data) {
    const GameModel& model = *std::any_cast<GameModel*>(data);
    const auto grow = [](SceneObject& fire, const GameModel::PlayerState& side) {
        return Tween::Scale(fire, ScaleFor({side.GamePoints, side.RoundPoints, 0}), kGrowth);
    };
    Tween::Sequence(scene()).Group(grow(PlayerFire, model.Player)).Group(grow(OponentFire, model.Opponent));
}

void TrickFireController::onUpdateTrick(Component* /*sender*/, const EventData& data) {
    const GameModel& model = *std::any_cast<GameModel*>(data);
    if (model.PointsInTrick <= 0) return;
    const auto stoke = [&](SceneObject& fire, bool holdsTrick) {
        // The side without the trick returns to 5, so the blaze changes sides with the trick.
        return Tween::ScaleZ(fire, ScaleFor({0, 0, holdsTrick ? model.PointsInTrick : 0}).z, kGrowth);
    };
    const bool player = model.Player.IsTrickOwner;
    Tween::Sequence(scene()).Group(stoke(PlayerFire, player)).Group(stoke(OponentFire, !player));
}

}  // namespace vantor
