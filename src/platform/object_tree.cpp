/*
 * Owns the objects through unique_ptrs: a root sits in sceneRoots_ or persistentRoots_, any other
 * object in its parent's children_. A component registered during a build waits in pendingAwake_
 * until the outermost build ends; otherwise its Awake runs at once. Destroy only marks and queues
 * an object; RunDestroys later calls OnDestroy and frees it, so pointers to it hold until then.
 * Components that go away are nulled in the work lists, not erased, which keeps the indices of
 * running loops right.
 */
#include <algorithm>
#include <utility>

#include "platform/world.h"

// The object tree of a world: objects made, found, kept and destroyed, the
// prefabs, and the components attached to the objects.

namespace engine {

namespace {

template <class T>
void NullValue(std::vector<T*>& v, T* value) {
  for (auto& p : v)
    if (p == value) p = nullptr;
}

// Depth first, parent before children, so the first match in tree order wins. A destroyed object
// hides its whole subtree, even when inactive ones are included.
GameObject* FindIn(GameObject& o, std::string_view name, bool includeInactive) {
  if (o.destroyed() || (!includeInactive && !o.activeInHierarchy())) return nullptr;
  if (o.name() == name) return &o;
  for (const auto& c : o.children())
    if (GameObject* f = FindIn(*c, name, includeInactive)) return f;
  return nullptr;
}

}  // namespace

// ---- Objects ----

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(this, nextId_++, std::move(name)));
  // Kept because obj is null once it has moved into its owner's list.
  GameObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
    raw->RefreshActiveInHierarchy(parent->activeInHierarchy());
    // A child made under a destroyed parent counts as destroyed from the start: its components get
    // no Awake, and it is freed with the parent.
    if (parent->destroyed()) raw->MarkDestroyed();
  } else {
    sceneRoots_.push_back(std::move(obj));
  }
  TouchUi();
  return raw;
}

GameObject* World::Spawn(const Prefab& prefab, GameObject* parent) {
  if (!prefab) return nullptr;
  // Holds back Awake until build has attached everything, so an Awake can find the rest of its
  // prefab.
  BuildScope scope(*this);
  GameObject* root = CreateObject(prefab.name, parent);
  prefab.build(*root);
  return root;
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyed()) return;
  object->MarkDestroyed();
  // Only this object is queued; DestroyNow takes its descendants along.
  pendingDestroy_.push_back(object);
  TouchUi();
}

void World::DontDestroyOnLoad(GameObject* object) {
  // Only whole trees are kept: for an object under a parent this does
  // nothing (keeping its root would keep unrelated objects alive).
  if (!object || object->parent() || object->destroyed() || object->persistentRoot_) return;
  for (size_t i = 0; i < sceneRoots_.size(); ++i) {
    if (sceneRoots_[i].get() == object) {
      persistentRoots_.push_back(std::move(sceneRoots_[i]));
      sceneRoots_.erase(sceneRoots_.begin() + static_cast<std::ptrdiff_t>(i));
      object->persistentRoot_ = true;
      TouchUi();
      return;
    }
  }
}

GameObject* World::FindObject(std::string_view name, bool includeInactive) const {
  // Scene objects come before persistent ones when both have the name.
  for (const auto* roots : {&sceneRoots_, &persistentRoots_})
    for (const auto& r : *roots)
      if (GameObject* f = FindIn(*r, name, includeInactive)) return f;
  return nullptr;
}

// All calls of one walk share `go`, so a false from fn also stops the siblings and the remaining
// roots.
void World::Visit(GameObject& o, const std::function<bool(GameObject&)>& fn, bool& go) const {
  if (!go || !o.activeInHierarchy() || o.destroyed()) return;
  if (!fn(o)) {
    go = false;
    return;
  }
  for (const auto& c : o.children()) Visit(*c, fn, go);
}

// fn runs while the root and child lists are being iterated, so it must not add or remove objects
// there. Calling Destroy is fine, as it only marks and queues.
void World::VisitActive(const std::function<bool(GameObject&)>& fn) const {
  bool go = true;
  for (const auto& r : sceneRoots_) Visit(*r, fn, go);
  for (const auto& r : persistentRoots_) Visit(*r, fn, go);
}

std::unique_ptr<GameObject> World::Detach(GameObject* object) {
  auto take = [object](std::vector<std::unique_ptr<GameObject>>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].get() == object) {
        std::unique_ptr<GameObject> p = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return p;
      }
    }
    return std::unique_ptr<GameObject>();
  };
  if (object->parent_) return take(object->parent_->children_);
  if (auto p = take(sceneRoots_)) return p;
  return take(persistentRoots_);
}

// ---- Prefabs ----

void World::RegisterPrefab(Prefab prefab) {
  // Copied before prefab is moved from. Registering a name again replaces the earlier prefab.
  std::string name = prefab.name;
  prefabs_[name] = std::move(prefab);
}

Prefab World::FindPrefab(const std::string& name) const {
  auto it = prefabs_.find(name);
  return it == prefabs_.end() ? Prefab{} : it->second;
}

// ---- Components ----

void World::Register(Component* c) {
  c->JoinLists(lists_);
  if (c->frameCalls_) {
    behaviours_.push_back(c);
    pendingStart_.push_back(c);
  }
  TouchUi();
  // Comes last because Awake may run inside this call, when the component must already be in its
  // lists.
  QueueAwake(c);
}

void World::QueueAwake(Component* c) {
  if (buildDepth_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  if (c->awoken_ || c->gameObject_->destroyed()) return;
  // Set before the call, so that Awake cannot run a second time if it leads back here.
  c->awoken_ = true;
  c->Awake();
}

void World::EndBuild() {
  // An inner build only lowers the depth, say from 2 to 1, and leaves the queue to the outermost
  // one.
  if (buildDepth_ > 1) {
    --buildDepth_;
    return;
  }
  // Still building while the queue drains: components that an Awake adds
  // join the queue, and a scene load asked for now waits for the frame end.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i];
    // Null entries come from Unregister, when an earlier Awake led to the removal of a component
    // still waiting.
    if (!c || c->destroyed_ || c->awoken_ || c->gameObject_->destroyed()) continue;
    c->awoken_ = true;
    c->Awake();
  }
  pendingAwake_.clear();
  buildDepth_ = 0;
}

void World::Unregister(Component* c) {
  c->destroyed_ = true;
  c->LeaveLists(lists_);
  if (c->frameCalls_) {
    NullValue(behaviours_, c);
    NullValue(pendingStart_, c);
    behavioursDirty_ = true;
  }
  // Without this, EndBuild could reach a freed component.
  NullValue(pendingAwake_, c);
  RemoveRoutinesOf(c);
}

// ---- Destroying ----

void World::CallOnDestroy(GameObject& object) {
  // Indexed loops, because OnDestroy may add components or children and so move the vectors.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    // The flag keeps OnDestroy to one call when an object and its ancestor are both queued.
    if (c->destroyed_ || c->onDestroyCalled_) continue;
    c->onDestroyCalled_ = true;
    c->OnDestroy();
  }
  for (size_t i = 0; i < object.children_.size(); ++i) CallOnDestroy(*object.children_[i]);
}

void World::DestroyNow(std::unique_ptr<GameObject> object) {
  if (!object) return;
  // Children first, then the object's own components.
  while (!object->children_.empty()) {
    std::unique_ptr<GameObject> c = std::move(object->children_.back());
    object->children_.pop_back();
    DestroyNow(std::move(c));
  }
  for (auto& c : object->components_)
    if (!c->destroyed_) Unregister(c.get());
  // The object may have its own queue entry, as when a child was destroyed before its parent;
  // RunDestroys would otherwise follow a dangling pointer.
  NullValue(pendingDestroy_, object.get());
  object.reset();
}

void World::RunDestroys() {
  while (!pendingDestroy_.empty()) {
    // OnDestroy first (everything still in place), then removal.
    size_t n = pendingDestroy_.size();
    // n fixes the round, so an object queued by an OnDestroy gets its own OnDestroy call before it
    // is removed.
    for (size_t i = 0; i < n; ++i)
      if (GameObject* o = pendingDestroy_[i]) CallOnDestroy(*o);
    for (size_t i = 0; i < n && i < pendingDestroy_.size(); ++i) {
      GameObject* o = pendingDestroy_[i];
      // Null when an ancestor freed earlier in this round took the object with it.
      if (!o) continue;
      pendingDestroy_[i] = nullptr;
      DestroyNow(Detach(o));
    }
    // Entries added by OnDestroy stay for the next round.
    pendingDestroy_.erase(std::remove(pendingDestroy_.begin(), pendingDestroy_.end(), nullptr),
                          pendingDestroy_.end());
    TouchUi();
  }
}

}  // namespace engine
