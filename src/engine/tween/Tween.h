// Animations over time. A tween starts when it is made; the Tween itself is only a handle, and an empty one is dead.
//
//     co_await Tween::Sequence(scene())
//         .Chain(Tween::LocalPosition(card, place, {0.5F, Ease::OutSine}))
//         .Group(Tween::LocalRotation(card, turn, {0.5F, Ease::OutSine}));
//
// A tween without a start value reads it when its turn comes. It stops when its target is destroyed, but runs on
// while the target is merely inactive. Awaiting ends normally whether it finished, was completed or was stopped.
#pragma once

#include <functional>
#include <memory>

#include "base/Task.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace vantor {

class Scene;
class SceneObject;
struct TweenNode;

enum class CycleMode {
    Restart,
    Yoyo,        // every second cycle runs backwards
    Incremental  // each cycle goes on from where the last one ended
};

struct TweenSettings {
    static constexpr int kEndless = -1;

    float duration = 0;  // of one cycle, in seconds
    Ease ease = Ease::Default;
    int cycles = 1;
    CycleMode cycleMode = CycleMode::Restart;
    bool useUnscaledTime = false;  // runs on while the game is paused
};

struct ShakeSettings {
    Vec3 strength{0};
    float duration = 0;
    float frequency = 10;
    bool falloff = true;
};

class Tween {
public:
    Tween() = default;

    static Tween Custom(SceneObject& target, float from, float to, TweenSettings settings,
                        std::function<void(float)> onStep);
    static Tween Custom(SceneObject& target, Color from, Color to, TweenSettings settings,
                        std::function<void(Color)> onStep);
    static Tween LocalPosition(SceneObject& target, Vec3 to, TweenSettings settings);
    static Tween LocalRotation(SceneObject& target, Quat to, TweenSettings settings);
    static Tween LocalEulerAngles(SceneObject& target, Vec3 from, Vec3 to, TweenSettings settings);
    static Tween Scale(SceneObject& target, Vec3 to, TweenSettings settings);
    static Tween ScaleZ(SceneObject& target, float to, TweenSettings settings);

    // A shake swings to both sides on each axis by itself; a punch bounces along `strength`. Both end at rest.
    static Tween ShakeLocalPosition(SceneObject& target, ShakeSettings settings);
    static Tween ShakeLocalRotation(SceneObject& target, ShakeSettings settings);
    static Tween PunchLocalPosition(SceneObject& target, ShakeSettings settings);

    // An empty sequence. It takes over the tweens added to it, which must be new and not endless.
    static Tween Sequence(Scene& scene, bool useUnscaledTime = false);
    // After everything so far.
    const Tween& Chain(const Tween& next) const;
    // Together with what was chained last.
    const Tween& Group(const Tween& beside) const;
    const Tween& ChainDelay(float seconds) const;
    const Tween& ChainCallback(std::function<void()> callback) const;

    bool IsAlive() const;
    // Leaves everything where it is.
    void Stop() const;
    // Jumps to the end, through every remaining step and callback.
    void Complete() const;
    // Completes every tween of the target, also those inside sequences.
    static void CompleteAll(SceneObject& target);

    // Called at the end, unless the tween was stopped.
    const Tween& OnComplete(std::function<void()> callback) const;
    Task<> Finished() const;
    Task<> operator co_await() const { return Finished(); }

private:
    explicit Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

    // `begin` is called when the tween's turn comes and gives the function that applies a progress.
    using Begin = std::function<std::function<void(float)>()>;
    static Tween Start(SceneObject& target, TweenSettings settings, Begin begin);

    std::shared_ptr<TweenNode> node_;
};

}  // namespace vantor
