// GameObject: a named node of the scene tree with a transform, an active flag
// and components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class World;

// Placement hint for the DOM presenter: a rectangle in fractions of the
// parent element (origin top left, x/w of its width, y/h of its height).
// Objects without one flow in their parent's layout (see ui.h for roles).
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 1.0f;
  float h = 1.0f;
};

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& world() const { return *world_; }
  // Unique within a world for its whole run (DOM element mapping).
  int id() const { return id_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name);

  // Active flags. Show/hide is SetActive; "is shown" is activeInHierarchy.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // True once Destroy was called on it or an ancestor (it disappears at the
  // end of the frame; until then it is skipped by Find, ray casts and frame
  // calls).
  bool destroyed() const { return destroyed_; }

  // Hierarchy. Children keep their order; child(i) is null out of range.
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int siblingIndex() const;
  // Direct child by exact name, active or not; null when none.
  GameObject* FindChild(std::string_view name) const;
  // Descendant by exact name, depth first in child order, active or not;
  // destroyed objects and their subtrees are skipped. Null when none.
  GameObject* FindDescendant(std::string_view name) const;
  // Creates a child at the end of the child list.
  GameObject* AddChild(std::string name);
  // Moves this object under `parent` (null: to the root list of its scene).
  void SetParent(GameObject* parent, bool keepWorldTransform = false);
  GameObject* root();

  // Transform. Local values are relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = glm::normalize(q); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void SetPosition(Vec3 worldPosition);
  Quat rotation() const;
  void SetRotation(Quat worldRotation);
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 right() const { return rotation() * kRight; }

  // Turns the object so that its +Z points at the target and its +Y towards
  // worldUp.
  void LookAt(Vec3 worldTarget, Vec3 worldUp = kUp);
  void LookAt(const GameObject& target, Vec3 worldUp = kUp) { LookAt(target.position(), worldUp); }
  // Rotates about a world axis through the object's own position.
  void Rotate(Vec3 worldAxis, float degrees);
  // Applies Euler angles (degrees, see QuatFromEuler) about the world axes.
  void RotateEuler(Vec3 eulerDegrees);

  // Components. AddComponent constructs T in place (extra arguments go to
  // T's constructor); GetComponent returns the first component of type T
  // (or derived), null when none.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Depth first over this object and its descendants.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  // Every component of type T on this object and its descendants, depth
  // first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Presentation hints for the browser's DOM presenter (see ui.h).
  const std::string& role() const { return role_; }
  void SetRole(std::string role);
  const std::optional<UiRect>& uiRect() const { return uiRect_; }
  void SetUiRect(UiRect rect);

  // True for objects kept across scene loads (or under such a root).
  bool persistent() const;

 private:
  friend class World;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_) ch->CollectInChildren(out, includeInactive);
  }
  GameObject(World* world, int id, std::string name);
  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive);
  void MarkDestroyed();

  World* world_;
  int id_;
  std::string name_;
  std::string role_;
  std::optional<UiRect> uiRect_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool persistentRoot_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
};

}  // namespace engine
