/*
 * Keeps a tree in which a node owns its components and children and caches whether it and its
 * ancestors are all active. A change of activity runs in two passes: MarkActiveState updates the
 * flags and collects components, then UpdateActiveState notifies them. Destroy only marks the
 * subtree and queues its top; End and the freeing come later. Structural edits are reported to the
 * scene, and the transform setters ask for a new picture only when a value differs.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Scene.h"

namespace vantor {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : scene_(scene),
      parent_(parent),
      name_(std::move(name)),
      activeInHierarchy_(!parent || parent->activeInHierarchy_),
      destroyed_(parent && parent->destroyed_) {}

// Newest first: what was made later may refer to what was made before it.
SceneObject::~SceneObject() {
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetName(std::string name) {
    if (name_ == name) return;
    name_ = std::move(name);
    scene_.NoteStructureChange();
}

SceneObject& SceneObject::AddChild(std::string name) {
    scene_.NoteStructureChange();
    return *children_.emplace_back(std::make_unique<SceneObject>(scene_, this, std::move(name)));
}

void SceneObject::SetParent(SceneObject& parent) {
    // Checked before Detach, so a refused move changes nothing. Detach needs a parent, and the
    // root never gets that far within its own tree, since every node there descends from it.
    if (parent.IsSelfOrDescendantOf(*this)) throw std::invalid_argument(name_ + " cannot be its own ancestor.");
    // Also works under the same parent: moving A in A, B, C gives B, C, A.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    for (Component* component : GetAllInChildren<Component>()) component->Call(&Component::OnParentChanged);
    UpdateActiveState();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    // Ownership moves out first, since erasing a filled pointer would destroy this object.
    auto self = std::move(*place);
    siblings.erase(place);
    scene_.NoteStructureChange();
    return self;
}

bool SceneObject::IsSelfOrDescendantOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsSelfOrDescendantOf(ancestor));
}

SceneObject* SceneObject::Find(std::string_view name) {
    return Search([&](const SceneObject& object) { return &object != this && object.name_ == name; });
}

SceneObject* SceneObject::Search(const std::function<bool(SceneObject&)>& visit, bool includeInactive) {
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (visit(*this)) return this;
    // An index survives a visit that adds children and makes the vector grow.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (SceneObject* match = children_[i]->Search(visit, includeInactive)) return match;
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) UpdateActiveState();
}

// The whole subtree has its new state before the first callback runs, and a callback may change it again.
void SceneObject::UpdateActiveState() {
    std::vector<Component*> affected;
    MarkActiveState(affected);
    for (Component* component : affected) component->SyncActiveState();
}

void SceneObject::MarkActiveState(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on this value and their own flags, so an unchanged value ends the walk.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    scene_.NoteStructureChange();
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->MarkActiveState(affected);
}

void SceneObject::Destroy() {
    if (destroyed_) return;
    MarkDestroyed();
    // Queued before the callbacks run. A second Destroy returns early, so the object is queued
    // once.
    scene_.doomed_.emplace_back(this);
    UpdateActiveState();
}

void SceneObject::MarkDestroyed() {
    destroyed_ = true;
    for (const auto& child : children_) child->MarkDestroyed();
}

// Children end before their parent's components, newest first. The lifetime goes last, so pointers
// from Lifetime expire while the object itself still exists.
void SceneObject::End() {
    for (std::size_t i = children_.size(); i-- > 0;) children_[i]->End();
    for (std::size_t i = components_.size(); i-- > 0;) components_[i]->End();
    lifetime_.reset();
}

void SceneObject::Invalidate() const {
    if (activeInHierarchy_) scene_.Invalidate();
}

void SceneObject::Adopt(Component* component) {
    components_.emplace_back(component);
    scene_.NoteStructureChange();
    scene_.WakeWhenBuilt(*component);
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(position_, position) != position) Invalidate();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation_ == rotation) return *this;
    rotation_ = rotation;
    eulerAngles_ = ToEuler(rotation);
    Invalidate();
    return *this;
}

SceneObject& SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    if (std::exchange(eulerAngles_, degrees) == degrees) return *this;
    // The degrees stay as given: 370 reads back as 370, where ToEuler could return another triple
    // for the same rotation.
    rotation_ = FromEuler(degrees);
    Invalidate();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) Invalidate();
    return *this;
}

Mat4 SceneObject::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(rotation_);
    // Scaling the columns applies scale before rotation, and position comes last: with no
    // rotation, scale 2 and position 5 on x, a point at 1 lands on 7.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale_[axis];
    matrix[3] = Vec4(position_, 1);
    return matrix;
}

Mat4 SceneObject::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

}  // namespace vantor
