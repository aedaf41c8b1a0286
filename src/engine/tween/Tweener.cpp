/*
 * Drives tweens from absolute time: Advance seeks top-level nodes to the time since their start,
 * and Seek hands each child the time since its own offset. A node's `ended` is set once, and
 * whether Seek or Stop sets it decides if the callback runs. Ended and nested nodes leave the list
 * after the pass.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Clock.h"
#include "base/Loop.h"

namespace vantor {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// Durations are floats and times are doubles.
constexpr double kSlack = 1e-6;

float Progress(const TweenSettings& settings, double time, bool atEnd) {
    const bool endless = settings.cycles == TweenSettings::kEndless;
    // At the end the last cycle counts: 2 yoyo cycles give cycle 1, which runs backwards to 0.
    double cycle = endless ? 0 : settings.cycles - 1;
    double t = 1;
    // Time 1.25 with duration 0.5 is 2.5, so cycle 2 and t 0.5.
    if (!atEnd && settings.duration > 0) t = std::modf(time / settings.duration, &cycle);

    const float eased = Evaluate(settings.ease, static_cast<float>(t));
    if (settings.cycleMode == CycleMode::Incremental) return static_cast<float>(cycle) + eased;
    const bool backwards = settings.cycleMode == CycleMode::Yoyo && std::fmod(cycle, 2) == 1;
    return backwards ? 1 - eased : eased;
}

}  // namespace

double TweenNode::Duration() const {
    if (settings.cycles == TweenSettings::kEndless) return kForever;
    return std::max(childrenEnd, double{settings.duration} * settings.cycles);
}

// Any step or callback may stop or complete this very tween.
void TweenNode::Seek(double time) {
    if (!IsAlive()) return Stop();
    const bool atEnd = time + kSlack >= Duration();
    // Cleared before the call, so the start value is read once even if Seek is entered again.
    if (begin) apply = std::exchange(begin, nullptr)();
    if (apply) apply(Progress(settings, time, atEnd));
    for (std::size_t i = 0; i < children.size() && IsAlive(); ++i) {
        const Child child = children[i];
        if (!child.node->ended.IsDone() && time + kSlack >= child.start) {
            // The slack may let a child start a hair early, so its time is held at 0 or more.
            child.node->Seek(atEnd ? kForever : std::max(0.0, time - child.start));
        }
    }
    if (atEnd && ended.TrySetResult() && onComplete) std::exchange(onComplete, nullptr)();
}

void TweenNode::Stop() {
    if (!ended.TrySetResult()) return;
    for (const Child& child : children) child.node->Stop();
}

void TweenNode::CompleteFor(const SceneObject& object) {
    if (!IsAlive()) return;
    if (target == &object) return Seek(kForever);
    for (const Child& child : std::vector(children)) child.node->CompleteFor(object);
}

// The length is measured now, so a nested sequence must be filled before it is added.
void TweenNode::Append(double start, const std::shared_ptr<TweenNode>& child) {
    child->nested = true;
    children.push_back({start, child});
    childrenEnd = std::max(childrenEnd, start + child->Duration());
}

std::shared_ptr<TweenNode> Tweener::Start(TweenSettings settings) {
    const auto& node = running_.emplace_back(std::make_shared<TweenNode>());
    node->settings = settings;
    node->startTime = Now(settings);
    loop_.RequestFrame();
    return node;
}

void Tweener::Advance() {
    // Tweens started by a callback wait for the next Advance; the minimum covers a list that
    // StopAll empties midway.
    for (std::size_t i = 0, count = running_.size(); i < std::min(count, running_.size()); ++i) {
        const auto node = running_[i];
        if (node->nested) continue;
        bool stepped = false;
        loop_.Guarded([&] {
            node->Seek(Now(node->settings) - node->startTime);
            stepped = true;
        });
        // A step that did not run through could fail again each frame, so its tween is stopped.
        if (!stepped) node->Stop();
    }
    std::erase_if(running_, [](const auto& node) { return node->nested || node->ended.IsDone(); });
    // At time scale 0 scaled tweens stand still and need no frames.
    const auto moves = [this](const auto& node) { return node->settings.useUnscaledTime || loop_.TimeScale() > 0; };
    if (std::ranges::any_of(running_, moves)) loop_.RequestFrame();
}

void Tweener::CompleteAll(const SceneObject& target) {
    for (const auto& node : std::vector(running_)) {
        if (!node->nested) node->CompleteFor(target);
    }
}

void Tweener::StopAll() {
    // The list is emptied first, so what wakes from a stop may start new tweens.
    for (const auto& node : std::exchange(running_, {})) node->Stop();
}

double Tweener::Now(const TweenSettings& settings) const {
    return settings.useUnscaledTime ? loop_.clock().Now() : loop_.GameTime();
}

}  // namespace vantor
