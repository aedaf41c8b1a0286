/*
 * Makes tweens and returns handles that share their nodes. Start registers a node with a two-stage
 * function: the outer part runs when the tween's turn comes and reads any start value, and the
 * inner part it returns applies each progress. A sequence is a node without a target, whose
 * children get start offsets through Chain and Group and are driven by it from then on. Those two
 * need a handle that has a node, while Stop and Complete accept an empty one.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/Scene.h"
#include "engine/tween/Tweener.h"

namespace vantor {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// `frequency` counts swings, from one side to the other, a second.
float Swing(const ShakeSettings& settings, float t, float rate = 1) {
    // Without falloff the sine need not be zero at the end, so rest is set outright.
    if (t >= 1) return 0;
    // With duration 0.5 and frequency 10, t 0.1 is 0.05 seconds, half a swing: at rate 1 the sine
    // is 1, and falloff makes it 0.9.
    return std::sin(t * settings.duration * settings.frequency * rate * kPi) * (settings.falloff ? 1 - t : 1);
}

// Unrelated rates make the axes look random without drawing on the game's random source.
Vec3 ShakeOffset(const ShakeSettings& settings, float t) {
    return settings.strength * Vec3(Swing(settings, t, 1.13F), -Swing(settings, t, 0.83F), Swing(settings, t));
}

// Linear, because Swing takes t as elapsed time; easing would bend the frequency.
TweenSettings Evenly(const ShakeSettings& settings) {
    return {settings.duration, Ease::Linear};
}

}  // namespace

Tween Tween::Start(SceneObject& target, TweenSettings settings, Begin begin) {
    const auto node = target.scene().tweener().Start(settings);
    node->target = &target;
    node->targetLifetime = target.Lifetime();
    node->begin = std::move(begin);
    return Tween(node);
}

Tween Tween::Custom(SceneObject& target, float from, float to, TweenSettings settings,
                    std::function<void(float)> onStep) {
    return Start(target, settings, [=] { return [=](float t) { onStep(Lerp(from, to, t)); }; });
}

Tween Tween::Custom(SceneObject& target, Color from, Color to, TweenSettings settings,
                    std::function<void(Color)> onStep) {
    return Custom(target, 0.0F, 1.0F, settings, [=](float t) { onStep(Lerp(from, to, t)); });
}

Tween Tween::LocalPosition(SceneObject& target, Vec3 to, TweenSettings settings) {
    return Start(target, settings, [&target, to] {
        // The start value is captured when the outer function runs, so in a sequence it is where
        // the tween before left the object.
        return [&target, from = target.LocalPosition(), to](float t) { target.SetLocalPosition(Lerp(from, to, t)); };
    });
}

Tween Tween::LocalRotation(SceneObject& target, Quat to, TweenSettings settings) {
    return Start(target, settings, [&target, to] {
        return [&target, from = target.LocalRotation(), to](float t) { target.SetLocalRotation(Slerp(from, to, t)); };
    });
}

Tween Tween::LocalEulerAngles(SceneObject& target, Vec3 from, Vec3 to, TweenSettings settings) {
    // Blends degrees, not quaternions, so 0 to 360 makes a full turn.
    return Custom(target, 0.0F, 1.0F, settings,
                  [&target, from, to](float t) { target.SetLocalEulerAngles(Lerp(from, to, t)); });
}

Tween Tween::Scale(SceneObject& target, Vec3 to, TweenSettings settings) {
    return Start(target, settings, [&target, to] {
        return [&target, from = target.LocalScale(), to](float t) { target.SetLocalScale(Lerp(from, to, t)); };
    });
}

Tween Tween::ScaleZ(SceneObject& target, float to, TweenSettings settings) {
    return Start(target, settings, [&target, to] {
        return [&target, from = target.LocalScale().z, to](float t) {
            // Reads x and y afresh at each step, so other tweens may change them meanwhile.
            target.SetLocalScale({Vec2(target.LocalScale()), Lerp(from, to, t)});
        };
    });
}

Tween Tween::ShakeLocalPosition(SceneObject& target, ShakeSettings settings) {
    return Start(target, Evenly(settings), [&target, settings] {
        return [&target, settings, rest = target.LocalPosition()](float t) {
            target.SetLocalPosition(rest + ShakeOffset(settings, t));
        };
    });
}

Tween Tween::ShakeLocalRotation(SceneObject& target, ShakeSettings settings) {
    return Start(target, Evenly(settings), [&target, settings] {
        return [&target, settings, rest = target.LocalRotation()](float t) {
            target.SetLocalRotation(rest * FromEuler(ShakeOffset(settings, t)));
        };
    });
}

Tween Tween::PunchLocalPosition(SceneObject& target, ShakeSettings settings) {
    return Start(target, Evenly(settings), [&target, settings] {
        return [&target, settings, rest = target.LocalPosition()](float t) {
            // Half the rate and the absolute value give 5 bounces a second at frequency 10, all
            // towards strength.
            target.SetLocalPosition(rest + settings.strength * std::abs(Swing(settings, t, 0.5F)));
        };
    });
}

Tween Tween::Sequence(Scene& scene, bool useUnscaledTime) {
    return Tween(scene.tweener().Start({.useUnscaledTime = useUnscaledTime}));
}

const Tween& Tween::Chain(const Tween& next) const {
    // If A (1 s) is chained and B (2 s) grouped with it, both start at 0; C chained next starts at
    // 2, and so does whatever is grouped with C.
    node_->lastChained = node_->childrenEnd;
    return Group(next);
}

const Tween& Tween::Group(const Tween& beside) const {
    if (beside.IsAlive()) node_->Append(node_->lastChained, beside.node_);
    return *this;
}

const Tween& Tween::ChainDelay(float seconds) const {
    // Not registered with the tweener: only the sequence it joins drives it. Having no step, it
    // just takes up time.
    const Tween delay(std::make_shared<TweenNode>());
    delay.node_->settings.duration = seconds;
    return Chain(delay);
}

const Tween& Tween::ChainCallback(std::function<void()> callback) const {
    return Chain(Tween(std::make_shared<TweenNode>()).OnComplete(std::move(callback)));
}

bool Tween::IsAlive() const {
    return node_ && node_->IsAlive();
}

void Tween::Stop() const {
    if (node_) node_->Stop();
}

// Infinity reaches the end of every tween, endless ones included.
void Tween::Complete() const {
    // A callback may overwrite this handle.
    if (const auto node = node_) node->Seek(std::numeric_limits<double>::infinity());
}

void Tween::CompleteAll(SceneObject& target) {
    target.scene().tweener().CompleteAll(target);
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    // One callback is kept, so a later call replaces it.
    if (node_) node_->onComplete = std::move(callback);
    return *this;
}

Task<> Tween::Finished() const {
    return node_ ? node_->ended.GetTask() : Task<>();
}

}  // namespace vantor
