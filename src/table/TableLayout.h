// The measures of the table, in centimetres. The felt is the plane y = 0, the middle of the trick is the origin, and
// the player sits on the negative z axis.
//
//                       bat                   wizard
//     draw pile               opponent's hand
//     opponent's fire   opponent's half of the trick   opponent's won pile
//     player's fire      player's half of the trick    player's won pile
//                              player's hand
#pragma once

#include "engine/Math.h"

namespace vantor {

inline constexpr Vec3 kCardSize{6.4F, 9, 0.035F};

// The order in which the scene's see-through things are painted. Cards come last, so nothing covers one.
enum TableLayer : int {
    kFeltLayer = 0,
    kFirelightLayer = 10,
    kCreatureLayer = 20,
    kFireLayer = 40,
    kCardShadowLayer = 50,
    kCardLayer = 60,
};

struct Pose {
    Vec3 position{0};
    Vec3 eulerAngles{0};
};

// How far the player looks down on the table. What is turned by this about x faces the player.
inline constexpr float kPlayPitch = 56;
inline constexpr Vec3 kFacingPlayer{kPlayPitch, 0, 0};
inline constexpr Vec3 kFaceUp{90, 0, 0};

// A camera that looks at `target` from that far away.
Pose LookingAt(Vec3 target, float distance, float pitch, float yaw = 0);
Pose PlayViewpoint();

Pose HandPlace(bool player, int index);
// Each exchange of a trick takes one column, and each side lays its cards in the row nearer to it.
Pose TrickPlace(bool player, int exchange);
Pose FirePlace(bool player);
Pose DrawPilePlace();
Pose WonPilePlace(bool player);
// Face down, turned by `yaw`.
Pose FaceDownAt(Vec3 position, float yaw = 0);

}  // namespace vantor
