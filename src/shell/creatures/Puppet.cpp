/*
 * Assembles a figure from the pieces of a drawing and poses it before the scene is drawn. A
 * running animator state stores its pose in acted_; Show copies that, lets the idle motion add to
 * the copy, and applies the sum to the figure, its parts and the magic. Working on a copy keeps
 * idle motion from piling up frame after frame. The magic sprites hang on the object rather than
 * the figure, so the figure's roll and scale don't affect them.
 */
#include "shell/creatures/Puppet.h"

#include <cmath>

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Animator.h"
#include "shell/creatures/AmbientMotion.h"

namespace vantor {
namespace {

constexpr int kBurstStars = 7;
constexpr int kMagicLayer = kFireLayer - 1;

float AngleOf(PuppetDesign::Joint joint, const PuppetPose& pose) {
    using enum PuppetDesign::Joint;
    if (joint == LeftLimb) return pose.leftLimb;
    if (joint == RightLimb) return pose.rightLimb;
    // The hat follows the head and tips further as it rises: a head angle of -9 with a lift of 1
    // gives -23.
    if (joint == Hat) return pose.head - 14 * pose.hatLift;
    return joint == Head ? pose.head : 0;
}

void Place(MeshRenderer& picture, const PuppetPose::Magic& magic) {
    picture.SetEnabled(magic.size > 0);
    picture.SetColor(magic.color);
    picture.object()
        .SetLocalPosition(Vec3(magic.position, 0))
        .SetLocalEulerAngles({0, 0, magic.turn})
        .SetLocalScale(Vec3(magic.size));
}

}  // namespace

// The design is copied, but its spans and strings still point at the caller's data, which must
// outlive the puppet, as must `ambient`.
Puppet::Puppet(SceneObject& object, const PuppetDesign& design, SpriteSheet& effects, const AmbientMotion& ambient)
    : Component(object),
      animator(object.Add<Animator>()),
      design_(design),
      ambient_(ambient),
      figure_(object.AddChild("Figure")),
      orb_(AddSprite(object, "Orb", effects.Cut("spark"), kMagicLayer, Material::Blend::Additive)),
      ring_(AddSprite(object, "Ring", effects.Cut("ring"), kCreatureLayer - 1, Material::Blend::Additive)),
      drawn_(scene().onBeforeDraw.Connect([this] { Show(); })) {
    object.SetLocalEulerAngles(kFacingPlayer);
    SpriteSheet drawing(scene().assets(), design.drawing, design.unit);
    int order = kCreatureLayer;
    for (const auto& part : design.parts) {
        const Vec3 mirror(part.mirrored ? -1 : 1, 1, 1);
        parts_.push_back(&AddSprite(figure_, part.piece, drawing.Cut(part.piece, part.pivot), order++));
        // Set once, because Show changes a part's position, angle and colour but not its scale.
        // The pivot is mirrored too, so a single drawn wing serves both sides.
        parts_.back()->object().SetLocalScale(mirror);
        pivots_.push_back(drawing.ToScene(part.pivot) * mirror);
    }
    const Sprite star = effects.Cut("spark");
    while (burst_.size() < kBurstStars) {
        burst_.push_back(&AddSprite(object, "Star", star, kMagicLayer, Material::Blend::Additive));
    }
    for (const auto& state : design.states) {
        animator.AddState(state.name, state.seconds, [this, pose = state.pose](float progress) {
            // A finished state gives way to the default pose, which clears what its last pose
            // leaves over, such as the bat's full turn of 360 degrees after a hit.
            acted_ = progress < 1 ? pose(progress) : PuppetPose{};
            this->object().Invalidate();
        });
    }
}

void Puppet::Show() {
    PuppetPose pose = acted_;
    // Idle motion comes after the acted pose because it may depend on it: the bat flaps less the
    // further its left wing is already turned.
    design_.idle(pose, ambient_.Time());

    // Chosen anew at each draw, so a turned screen moves the creature without any event.
    object().SetLocalPosition(scene().device().IsPortrait() ? design_.portraitPlace : design_.landscapePlace);
    figure_.SetLocalPosition(Vec3(pose.offset, 0))
        .SetLocalEulerAngles({0, 0, pose.roll})
        .SetLocalScale(Vec3(pose.scale, 1));
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const auto joint = design_.parts[i].joint;
        const float lift = joint == PuppetDesign::Joint::Hat ? pose.hatLift : 0;
        parts_[i]->SetColor(pose.tint);
        parts_[i]
            ->object()
            .SetLocalPosition(pivots_[i] + Vec3(0, lift, 0))
            .SetLocalEulerAngles({0, 0, AngleOf(joint, pose)});
    }
    ShowMagic(pose);
}

void Puppet::ShowMagic(const PuppetPose& pose) {
    Place(orb_, pose.orb);
    Place(ring_, pose.ring);
    for (int i = 0; i < kBurstStars; ++i) {
        // The stars stand 360 / 7, about 51.4 degrees, apart, and `turn` rotates the whole circle.
        const float angle = glm::radians(pose.burst.turn + 360.0F * static_cast<float>(i) / kBurstStars);
        const Vec2 position = pose.burst.position + pose.burst.size * Vec2(std::cos(angle), std::sin(angle));
        // The burst's size is the circle's radius, while a star itself stays 1.1 large. A radius
        // of 0 must therefore pass size 0, or the stars would show heaped on the centre.
        Place(*burst_[i], {position, pose.burst.size > 0 ? 1.1F : 0, pose.burst.color, pose.burst.turn});
    }
}

}  // namespace vantor
