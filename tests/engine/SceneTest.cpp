/*
 * Drives a small scene frame by frame and checks callback order, the lifetime of coroutines,
 * invalidation, event channels and ray casts. Probes append their object's name and the step to
 * one shared string, so a whole sequence of callbacks is compared as text. Take hands out that
 * string and empties it between phases.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameEvent.h"
#include "support/TestScene.h"

namespace vantor {
namespace {

class Probe final : public Component {
public:
    Probe(SceneObject& object, std::string& trace) : Component(object), trace_(trace) {}

    Routine Timed() {
        co_await loop().Delay(1);
        Note("routine");
    }
    Task<> Plain() {
        co_await loop().Delay(1);
        Note("task");
    }

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
    void Note(const std::string& step) { trace_ += object().Name() + "." + step + " "; }

    std::string& trace_;
};

struct SceneTest : testing::Test, test::TestScene {
    // The scene comes from a base class and so outlives trace and channel. Probes still write to
    // trace when they are disabled and destroyed, so the objects must go while those members
    // exist.
    ~SceneTest() override { scene.Clear(); }
    std::string Take() { return std::exchange(trace, ""); }

    std::string trace;
    GameEvent channel;
};

TEST_F(SceneTest, CallbacksComeInLifecycleOrder) {
    SceneObject& a = scene.AddObject("a");
    SceneObject& b = a.AddChild("b");
    scene.Build([&] {
        a.Add<Probe>(trace);
        b.Add<Probe>(trace);
        b.SetActive(false);
        EXPECT_EQ(trace, "");
    });
    RunFrames(2);
    // b was switched off during Build, so it awakes but gets neither enable nor start.
    EXPECT_EQ(Take(), "a.awake a.enable b.awake a.start ");

    b.SetActive(true);
    RunFrames();
    a.SetActive(false);
    a.SetActive(true);
    RunFrames();
    // Switching a also disables and enables b beneath it, but start comes once per probe: a's is
    // not repeated.
    EXPECT_EQ(Take(), "b.enable b.start a.disable b.disable a.enable b.enable ");

    scene.AnnounceQuit();
    b.Destroy();
    a.Destroy();
    EXPECT_EQ(scene.FindFirst<Probe>(), nullptr);
    RunFrames();
    // Both disables come before the first destroy, and FindFirst already finds nothing before the
    // frame has run.
    EXPECT_EQ(Take(), "a.quit b.quit b.disable a.disable b.destroy a.destroy ");
}

TEST_F(SceneTest, DeactivationEndsRoutinesAndDestructionEndsTasksToo) {
    auto& hidden = scene.AddObject("hidden").Add<Probe>(trace);
    auto& gone = scene.AddObject("gone").Add<Probe>(trace);
    const Ref<Probe> reference(&gone);
    for (Probe* probe : {&hidden, &gone}) {
        probe->Timed();
        probe->Plain();
    }
    hidden.object().SetActive(false);
    // A routine begun on an inactive object leaves no trace either, and reactivation revives
    // neither this one nor the one that deactivation ended.
    hidden.Timed();
    hidden.object().SetActive(true);
    gone.object().Destroy();
    RunFrames();
    Take();
    RunFor(2);
    EXPECT_EQ(Take(), "hidden.task ");
    EXPECT_FALSE(reference);
}

TEST_F(SceneTest, AnUnchangedSceneIsNotDrawnAndLetsTheLoopSleep) {
    SceneObject& shown = scene.AddObject("shown");
    SceneObject& hidden = scene.AddObject("hidden");
    hidden.SetActive(false);
    RunFrames();
    EXPECT_TRUE(scene.TakeInvalidation());

    shown.SetLocalPosition(shown.LocalPosition());
    hidden.SetLocalPosition({1, 2, 3});
    RunFrames();
    EXPECT_FALSE(scene.TakeInvalidation());
    EXPECT_EQ(loop.IdleSeconds(), Loop::kLongestIdleSeconds);

    shown.SetLocalPosition({1, 2, 3});
    EXPECT_TRUE(scene.TakeInvalidation());
}

TEST_F(SceneTest, ChannelsCallTheLastListenerFirstAndSkipDisabledOnes) {
    SceneObject& object = scene.AddObject("listeners");
    const auto listen = [&](const std::string& name) -> Component& {
        return object.Add<GameEventListener>(channel, [this, name](Component*, const EventData&) { trace += name; });
    };
    listen("A");
    Component& b = listen("B");
    listen("C");
    channel.Raise();
    // This listener is added last and so is called first. It disables B before its turn: the first
    // Raise gives CBA, the second CA.
    object.Add<GameEventListener>(channel, [&](Component*, const EventData&) { b.SetEnabled(false); });
    channel.Raise();
    EXPECT_EQ(trace, "CBACA");
}

TEST_F(SceneTest, ARayThroughAProjectedPointHitsTheNearestEnabledBox) {
    auto& camera = scene.AddObject("camera").SetLocalPosition({0, 10, 0}).Add<Camera>(80.0F);
    camera.object().SetLocalEulerAngles({60, 10, 0});
    auto& far = scene.AddObject("far").SetLocalPosition({2, 0, 6}).SetLocalEulerAngles({0, 45, 0}).Add<BoxCollider>();
    // (1, 5, 3) is the midpoint between the camera at (0, 10, 0) and the far box at (2, 0, 6), so
    // near blocks the ray. The far centre is about 11.8 away, out of reach of the 5 passed below.
    auto& near = scene.AddObject("near").SetLocalPosition({1, 5, 3}).Add<BoxCollider>();

    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(far.WorldCenter()));
    EXPECT_EQ(Raycast(scene, ray).value().collider, &near);
    near.SetEnabled(false);
    EXPECT_EQ(Raycast(scene, ray).value().collider, &far);
    EXPECT_FALSE(Raycast(scene, ray, 5));
}

}  // namespace
}  // namespace vantor
