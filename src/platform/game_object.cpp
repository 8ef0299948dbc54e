/*
 * Maintains a tree of objects in which each parent owns its children. Active and destroyed flags
 * are cached in every node and pushed downwards on change, while world transforms are not cached
 * but computed through the parent chain at each call. Changes to name, role, rectangle, active
 * flag or parent are reported to the world with TouchUi; the transform setters do not report.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/world.h"

namespace engine {

GameObject::GameObject(World* world, int id, std::string name)
    : world_(world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  world_->TouchUi();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  world_->TouchUi();
}

// An unchanged result ends the walk, because descendants depend on this object only through that
// value. A child switched off by itself stays inactive when its parent is shown.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (auto& c : children_) c->RefreshActiveInHierarchy(now);
}

void GameObject::MarkDestroyed() {
  destroyed_ = true;
  for (auto& c : children_) c->MarkDestroyed();
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& sibs = parent_->children_;
  for (size_t i = 0; i < sibs.size(); ++i)
    if (sibs[i].get() == this) return static_cast<int>(i);
  return 0;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    if (GameObject* found = c->FindDescendant(name)) return found;
  }
  return nullptr;
}

GameObject* GameObject::AddChild(std::string name) {
  return world_->CreateObject(std::move(name), this);
}

GameObject* GameObject::root() {
  GameObject* r = this;
  while (r->parent_) r = r->parent_;
  return r;
}

bool GameObject::persistent() const {
  const GameObject* r = this;
  while (r->parent_) r = r->parent_;
  return r->persistentRoot_;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldTransform) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The world pose has to be read while the old parent is still linked, since it is computed
  // through that chain.
  const Vec3 wp = position();
  const Quat wr = rotation();
  std::unique_ptr<GameObject> self = world_->Detach(this);
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    world_->sceneRoots_.push_back(std::move(self));
  }
  // The object's own persistent mark is dropped by a move; from here on persistent() follows the
  // root it ends up under.
  persistentRoot_ = false;
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
  // Moving under a destroyed parent dooms the whole subtree, but moving out from under one does
  // not clear the mark.
  if (parent_ && parent_->destroyed_) MarkDestroyed();
  if (keepWorldTransform) {
    SetPosition(wp);
    SetRotation(wr);
  }
  world_->TouchUi();
}

Mat4 GameObject::localToWorld() const {
  // The factors apply right to left: scale, rotation, translation. Without rotation, scale 2 and
  // position (5, 0, 0) take the local point (1, 0, 0) to (7, 0, 0).
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(Mat4(1.0f), localScale_);
  return parent_ ? parent_->localToWorld() * m : m;
}

Vec3 GameObject::position() const {
  if (!parent_) return localPosition_;
  return Vec3(parent_->localToWorld() * Vec4(localPosition_, 1.0f));
}

void GameObject::SetPosition(Vec3 worldPosition) {
  if (!parent_) {
    localPosition_ = worldPosition;
    return;
  }
  localPosition_ = Vec3(parent_->worldToLocal() * Vec4(worldPosition, 1.0f));
}

Quat GameObject::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void GameObject::SetRotation(Quat worldRotation) {
  worldRotation = glm::normalize(worldRotation);
  // Solves parent rotation * local = world for the local part. Scale plays no role in this chain.
  localRotation_ =
      parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation) : worldRotation;
}

void GameObject::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  const Vec3 dir = worldTarget - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(LookRotation(dir, worldUp));
}

void GameObject::Rotate(Vec3 worldAxis, float degrees) {
  // Multiplying on the left turns about the world axis; on the right it would turn about the
  // object's own axis.
  SetRotation(AngleAxis(degrees, worldAxis) * rotation());
}

void GameObject::RotateEuler(Vec3 eulerDegrees) {
  SetRotation(QuatFromEuler(eulerDegrees) * rotation());
}

void GameObject::SetRole(std::string role) {
  if (role == role_) return;
  role_ = std::move(role);
  world_->TouchUi();
}

void GameObject::SetUiRect(UiRect rect) {
  uiRect_ = rect;
  world_->TouchUi();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The back pointer and ownership are settled before Register, so the world receives a component
  // that already knows its object.
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  world_->Register(c);
}

}  // namespace engine
