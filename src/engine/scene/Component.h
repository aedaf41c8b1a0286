// A piece of behaviour on a scene object. Its constructor takes that object first and then whatever it depends on:
//
//     Dealer(SceneObject& object, Deck& deck) : Component(object), deck_(deck) {}
//     table.Add<Dealer>(deck);
//
// The callbacks come in this order: Awake (once, active or not), OnEnable, Start (once, before the first Update),
// Update and LateUpdate (each tick), OnDisable, OnDestroy. Inside Scene::Build, Awake and OnEnable wait until the
// whole batch stands. What a callback throws is logged. An idle game ticks only 20 times a second.
#pragma once

#include <optional>
#include <string>

#include "base/Task.h"

namespace vantor {

class Log;
class Scene;
class SceneObject;
struct Runtime;

class Component : public TaskOwner {
public:
    explicit Component(SceneObject& object);
    virtual ~Component() = default;

    SceneObject& object() const { return object_; }
    Scene& scene() const;
    const Runtime& runtime() const;
    Log& log() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // What this component says to a reader of the screen, without markup. Scripts and tests ask for it.
    virtual std::optional<std::string> DisplayText() const { return std::nullopt; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults take the component off the scene's lists, so an override must not call them.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnDisable() {}
    // The object, or one above it, has been given another place in the tree.
    virtual void OnParentChanged() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;

    void Call(void (Component::*callback)());
    void Wake();
    void SyncActiveState();
    void End();

    SceneObject& object_;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool listed_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

// A pointer to a component or scene object that reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), lifetime_(target ? target->Lifetime() : std::weak_ptr<void>()) {}

    T* Get() const { return lifetime_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> lifetime_;
};

}  // namespace vantor
