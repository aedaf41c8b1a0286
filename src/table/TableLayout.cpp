#include "table/TableLayout.h"

#include <glm/gtc/quaternion.hpp>

#include "rules/Card.h"

namespace vantor {
namespace {

constexpr float kPlayDistance = 66;
constexpr float kTrickRow = 4.9F;
constexpr float kSideColumn = 17.5F;

// -1.5 to 1.5 for the four places of a row.
float FromMiddle(int index) {
    return static_cast<float>(index) - (kHandSize - 1) / 2.0F;
}

}  // namespace

Pose LookingAt(Vec3 target, float distance, float pitch, float yaw) {
    const Vec3 angles(pitch, yaw, 0);
    return {target - FromEuler(angles) * Vec3(0, 0, distance), angles};
}

Pose PlayViewpoint() {
    return LookingAt(Vec3(0), kPlayDistance, kPlayPitch);
}

// Both hands are held square to the player's eye, in a slight fan. The player's own is large because it is near.
Pose HandPlace(bool player, int index) {
    const Pose eye = PlayViewpoint();
    const float side = FromMiddle(index);
    const float droop = 0.12F * side * side;
    const Vec3 seen = player ? Vec3(6.75F * side, -10.6F - droop, 41.7F) : Vec3(6.6F * side, 13.75F + droop, 73);
    const Vec3 angles = player ? Vec3(kPlayPitch, 0, -2 * side) : Vec3(-kPlayPitch, 180, -2 * side);
    return {eye.position + FromEuler(eye.eulerAngles) * seen, angles};
}

Pose TrickPlace(bool player, int exchange) {
    return {{6.8F * FromMiddle(exchange), 0, player ? -kTrickRow : kTrickRow}, kFaceUp};
}

Pose FirePlace(bool player) {
    return {player ? Vec3(-kSideColumn + 0.7F, 0, -kTrickRow - 3) : Vec3(-kSideColumn - 0.2F, 0, 2), kFacingPlayer};
}

Pose DrawPilePlace() {
    return FaceDownAt({-kSideColumn - 1.2F, 0, 16.2F});
}

Pose WonPilePlace(bool player) {
    return FaceDownAt({kSideColumn, 0, player ? -kTrickRow - 0.3F : kTrickRow + 0.3F});
}

Pose FaceDownAt(Vec3 position, float yaw) {
    return {position, {-90, 180 + yaw, 0}};
}

}  // namespace vantor
