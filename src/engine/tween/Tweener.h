// Runs a scene's tweens. Game code uses Tween.h instead.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace vantor {

// One tween, or a sequence of them.
struct TweenNode {
    struct Child {
        double start;
        std::shared_ptr<TweenNode> node;
    };

    double Duration() const;
    bool IsAlive() const { return !ended.IsDone() && !(target && targetLifetime.expired()); }
    // Moves to a time since the start; only ever forwards.
    void Seek(double time);
    void Stop();
    void CompleteFor(const SceneObject& object);
    void Append(double start, const std::shared_ptr<TweenNode>& child);

    TweenSettings settings;
    const SceneObject* target = nullptr;
    std::weak_ptr<void> targetLifetime;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    CompletionSource<> ended;
    std::vector<Child> children;
    double childrenEnd = 0;
    double lastChained = 0;
    double startTime = 0;
    bool nested = false;
};

class Tweener {
public:
    explicit Tweener(Loop& loop) : loop_(loop) {}

    std::shared_ptr<TweenNode> Start(TweenSettings settings);
    void Advance();
    void CompleteAll(const SceneObject& target);
    void StopAll();

private:
    double Now(const TweenSettings& settings) const;

    Loop& loop_;
    std::vector<std::shared_ptr<TweenNode>> running_;
};

}  // namespace vantor
