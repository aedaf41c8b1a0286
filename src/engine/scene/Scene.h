// The tree of scene objects, run once a tick: Start, Update, tweens, LateUpdate, and then the destructions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Runtime.h"
#include "base/Signal.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

class Assets;
class Device;
class Tweener;

class Scene {
public:
    Scene(const Runtime& runtime, Device& device);
    ~Scene();

    const Runtime& runtime() const { return runtime_; }
    Loop& loop() const { return runtime_.loop; }
    Device& device() const { return device_; }
    Assets& assets() const { return *assets_; }
    Tweener& tweener() const { return *tweener_; }

    SceneObject& Root() const { return *root_; }
    SceneObject& AddObject(std::string name) { return root_->AddChild(std::move(name)); }

    // Runs `build`, and only then wakes the components that it added, in the order in which they were added.
    // Channel listeners go first, so that they hear what the others raise as they wake.
    void Build(const std::function<void()>& build);
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject& parent);

    // Lookups walk the tree, inactive objects included; keep the result if you need it often.
    SceneObject* Find(std::string_view name) const { return root_->Find(name); }
    template <class T>
    T* FindFirst() const {
        return root_->GetInChildren<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return root_->GetAllInChildren<T>();
    }

    // Says that the picture has changed. A frame is drawn only after this.
    void Invalidate();
    // Whether the picture has changed since the last call.
    bool TakeInvalidation() { return std::exchange(invalid_, false); }
    // Changes whenever an object or component is added, moved or removed, or an object's name or active state does.
    std::uint64_t StructureVersion() const { return structureVersion_; }

    // Asks the host to end the application.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    // Calls every component's OnApplicationQuit, once.
    void AnnounceQuit();
    // Work that should end before the program does, such as an upload on its way. After the quit callbacks the host
    // keeps the loop running while any of these says it is busy, for at most kExitGraceSeconds.
    static constexpr double kExitGraceSeconds = 5;
    void HoldExitWhile(std::function<bool()> busy) { exitHolds_.push_back(std::move(busy)); }
    bool IsExitHeld() const;
    // Destroys every object now.
    void Clear();

    // The player pressed, moved, scrolled or typed.
    Signal<> onUserActivity;
    // The place for work that only the picture needs: a game that is not drawn skips it.
    Signal<> onBeforeDraw;

private:
    friend class Component;
    friend class SceneObject;

    void NoteStructureChange();
    void WakeWhenBuilt(Component& component);
    void List(Component& component);
    void RunFrame();
    void FreeDestroyed();

    Runtime runtime_;
    Device& device_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Tweener> tweener_;
    std::unique_ptr<SceneObject> root_;
    std::vector<Ref<Component>> asleep_;
    std::vector<Ref<Component>> listed_;
    std::vector<Ref<SceneObject>> doomed_;
    Connection frame_;
    std::uint64_t structureVersion_ = 0;
    int buildDepth_ = 0;
    bool invalid_ = true;
    bool quitRequested_ = false;
    std::vector<std::function<bool()>> exitHolds_;
    bool quitAnnounced_ = false;
};

}  // namespace vantor
