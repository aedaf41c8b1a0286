// A cut-out figure with a head and two limbs, and the magic around it. Its animator's states and its idle motion are
// plain functions that give a pose.
#pragma once

#include <span>
#include <vector>

#include "base/Signal.h"
#include "engine/render/Sprite.h"
#include "table/TableLayout.h"

namespace vantor {

class AmbientMotion;
class Animator;

// Lengths are in the scene's units and angles in degrees, anticlockwise. The default is the figure as it is drawn.
struct PuppetPose {
    struct Magic {
        Vec2 position{0};
        float size = 0;  // 0 shows nothing
        Color color;
        float turn = 0;
    };

    Vec2 offset{0};
    float roll = 0;
    Vec2 scale{1};
    float leftLimb = 0;
    float rightLimb = 0;
    float head = 0;
    float hatLift = 0;
    Color tint;
    Magic orb;    // a star of light
    Magic ring;   // a circle of runes behind the figure
    Magic burst;  // small stars on a circle of that size
};

struct PuppetDesign {
    enum class Joint { Body, LeftLimb, RightLimb, Head, Hat };
    struct Part {
        const char* piece;
        Joint joint;
        Vec2 pivot;  // in the drawing
        bool mirrored = false;
    };
    struct State {
        const char* name;
        float seconds;
        PuppetPose (*pose)(float progress);  // begins and ends near the default pose
    };

    const char* drawing;
    float unit;
    std::span<const Part> parts;  // back to front
    std::span<const State> states;
    // Adds breathing or flapping to a pose.
    void (*idle)(PuppetPose& pose, float time);
    Vec3 portraitPlace;
    Vec3 landscapePlace;
};

class Puppet final : public Component {
public:
    Puppet(SceneObject& object, const PuppetDesign& design, SpriteSheet& effects, const AmbientMotion& ambient);

    Animator& animator;

private:
    void Show();
    void ShowMagic(const PuppetPose& pose);

    PuppetDesign design_;
    const AmbientMotion& ambient_;
    PuppetPose acted_;
    SceneObject& figure_;
    std::vector<MeshRenderer*> parts_;
    std::vector<Vec3> pivots_;
    MeshRenderer& orb_;
    MeshRenderer& ring_;
    std::vector<MeshRenderer*> burst_;
    Connection drawn_;
};

}  // namespace vantor
