/*
 * Owns the object tree and runs its components frame by frame. New components wake at once or,
 * inside Build, when the outermost batch is complete; going live puts them on listed_, which
 * RunFrame walks for Start, Update and LateUpdate. Destroyed objects wait in doomed_ until the end
 * of the frame, so pointers held by running callbacks stay valid until then.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/render/Assets.h"
#include "engine/scene/GameEvent.h"
#include "engine/tween/Tweener.h"

namespace vantor {

Scene::Scene(const Runtime& runtime, Device& device)
    : runtime_(runtime),
      device_(device),
      assets_(std::make_unique<Assets>()),
      tweener_(std::make_unique<Tweener>(runtime.loop)),
      root_(std::make_unique<SceneObject>(*this, nullptr, "")),
      frame_(runtime.loop.onFrame.Connect([this] { RunFrame(); })) {}

Scene::~Scene() {
    Clear();
}

// Every callback runs before anything is freed, so components may still use each other while they end.
void Scene::Clear() {
    if (root_->children_.empty() && root_->components_.empty()) return;
    // Marking comes before the update of the active state, and End, with its OnDestroy calls,
    // comes last, while the whole tree still exists.
    root_->MarkDestroyed();
    root_->UpdateActiveState();
    root_->End();
    tweener_->StopAll();
    root_ = std::make_unique<SceneObject>(*this, nullptr, "");
}

void Scene::Build(const std::function<void()>& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        --buildDepth_;
        throw;
    }
    if (--buildDepth_ > 0) return;
    // The list is taken out first, as an Awake may call Build again and fill a new one.
    auto batch = std::exchange(asleep_, {});
    // Listeners wake first, so that they hear events which other components raise in their own
    // Awake or OnEnable. The order is otherwise kept.
    std::ranges::stable_partition(batch, [](const Ref<Component>& component) {
        return dynamic_cast<GameEventListener*>(component.Get()) != nullptr;
    });
    for (const auto& component : batch) {
        if (component) component->Wake();
    }
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent) {
    SceneObject* copy = nullptr;
    Build([&] { copy = &objectTemplate(parent); });
    return *copy;
}

void Scene::Invalidate() {
    invalid_ = true;
    loop().RequestFrame();
}

void Scene::AnnounceQuit() {
    if (std::exchange(quitAnnounced_, true)) return;
    for (Component* component : FindAll<Component>()) component->Call(&Component::OnApplicationQuit);
    loop().Drain();
}

bool Scene::IsExitHeld() const {
    return std::ranges::any_of(exitHolds_, [](const std::function<bool()>& busy) { return busy(); });
}

void Scene::NoteStructureChange() {
    ++structureVersion_;
    Invalidate();
}

void Scene::WakeWhenBuilt(Component& component) {
    if (buildDepth_ == 0) return component.Wake();
    asleep_.emplace_back(&component);
}

void Scene::List(Component& component) {
    // A component that has not started counts as having work, since RunFrame calls Start only for
    // what is listed.
    const bool hasWork = !component.started_ || component.hasUpdate_ || component.hasLateUpdate_;
    if (hasWork && !std::exchange(component.listed_, true)) listed_.emplace_back(&component);
}

// Callbacks append to the list, hence the indices.
void Scene::RunFrame() {
    for (std::size_t i = 0; i < listed_.size(); ++i) {
        Component* component = listed_[i].Get();
        if (component && component->live_ && !std::exchange(component->started_, true)) {
            component->Call(&Component::Start);
        }
    }
    const auto callEach = [this](bool Component::* wanted, void (Component::*callback)()) {
        for (std::size_t i = 0; i < listed_.size(); ++i) {
            Component* component = listed_[i].Get();
            // The default Update and LateUpdate clear their flag, so a component without an
            // override is called once and then passed over.
            if (component && component->live_ && component->started_ && component->*wanted) component->Call(callback);
        }
        loop().Drain();
    };
    callEach(&Component::hasUpdate_, &Component::Update);
    tweener_->Advance();
    loop().Drain();
    callEach(&Component::hasLateUpdate_, &Component::LateUpdate);

    // Components that are no longer live leave the list too; SyncActiveState lists them again when
    // they return.
    std::erase_if(listed_, [](const Ref<Component>& component) {
        if (!component) return true;
        component->listed_ = component->live_ && (component->hasUpdate_ || component->hasLateUpdate_);
        return !component->listed_;
    });
    FreeDestroyed();
}

void Scene::FreeDestroyed() {
    // An OnDestroy may doom further objects, so this repeats until none are added. An object
    // already freed reads as null.
    while (!doomed_.empty()) {
        for (const auto& doomed : std::exchange(doomed_, {})) {
            SceneObject* object = doomed.Get();
            if (!object) continue;
            object->End();
            object->Detach();
        }
    }
}

}  // namespace vantor
