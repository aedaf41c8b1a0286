// A named node of the scene: a transform, an active state, components and children. Its parent owns it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace vantor {

// Makes one copy of an object under `parent`; see Scene::Instantiate.
using ObjectTemplate = std::function<SceneObject&(SceneObject& parent)>;

class SceneObject {
public:
    SceneObject(Scene& scene, SceneObject* parent, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    Scene& scene() const { return scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Hierarchy

    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject& AddChild(std::string name = "");
    // Becomes the last child of `parent`, keeping the local transform.
    void SetParent(SceneObject& parent);
    bool IsSelfOrDescendantOf(const SceneObject& ancestor) const;
    // The first descendant of that name, active or not.
    SceneObject* Find(std::string_view name);
    // Visits this object and its descendants, parents first, until `visit` returns true; gives that object.
    SceneObject* Search(const std::function<bool(SceneObject&)>& visit, bool includeInactive = true);

    // State

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Deactivates the object now, hides it from lookups, and frees it at the end of the tick.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    std::weak_ptr<void> Lifetime() const { return lifetime_; }
    // Says that the object looks different now. Nothing is drawn again for one that is inactive.
    void Invalidate() const;

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(*this, std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // These three also look at the object itself.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParent<T>();
    }
    template <class T>
    T* GetInChildren(bool includeInactive = true) {
        T* match = nullptr;
        Search([&](SceneObject& object) { return (match = object.Get<T>()) != nullptr; }, includeInactive);
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = true) {
        std::vector<T*> matches;
        const auto collect = [&](SceneObject& object) {
            for (const auto& component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
            return false;
        };
        Search(collect, includeInactive);
        return matches;
    }

    // Transform

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEulerAngles() const { return eulerAngles_; }
    Vec3 LocalScale() const { return scale_; }
    SceneObject& SetLocalPosition(Vec3 position);
    SceneObject& SetLocalRotation(Quat rotation);
    SceneObject& SetLocalEulerAngles(Vec3 degrees);
    SceneObject& SetLocalScale(Vec3 scale);
    // Along and about the object's own axes.
    void Translate(Vec3 offset) { SetLocalPosition(position_ + rotation_ * offset); }
    void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    Quat WorldRotation() const { return parent_ ? parent_->WorldRotation() * rotation_ : rotation_; }

private:
    friend class Scene;

    void Adopt(Component* component);
    std::unique_ptr<SceneObject> Detach();
    void UpdateActiveState();
    void MarkActiveState(std::vector<Component*>& affected);
    void MarkDestroyed();
    void End();

    Scene& scene_;
    SceneObject* parent_;
    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
    Vec3 position_{0};
    Quat rotation_{1, 0, 0, 0};
    Vec3 eulerAngles_{0};
    Vec3 scale_{1};
    bool activeSelf_ = true;
    bool activeInHierarchy_;
    bool destroyed_;
};

}  // namespace vantor
