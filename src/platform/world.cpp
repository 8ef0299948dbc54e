#include "platform/world.h"

#include <algorithm>
#include <utility>

#include "platform/rendering.h"
#include "platform/services.h"
#include "platform/ui.h"

namespace engine {

namespace {

World* g_current = nullptr;

std::map<std::string, SceneBuilder, std::less<>>& GlobalScenes() {
  static std::map<std::string, SceneBuilder, std::less<>> scenes;
  return scenes;
}

template <class T>
void EraseValue(std::vector<T*>& v, T* value) {
  auto it = std::find(v.begin(), v.end(), value);
  if (it != v.end()) v.erase(it);
}

template <class T>
void NullValue(std::vector<T*>& v, T* value) {
  for (auto& p : v)
    if (p == value) p = nullptr;
}

bool Runnable(const Component* c) {
  return c && c->enabled && !c->gameObject()->destroyed() && c->gameObject()->activeInHierarchy();
}

GameObject* FindIn(GameObject& o, std::string_view name, bool includeInactive) {
  if (o.destroyed() || (!includeInactive && !o.activeInHierarchy())) return nullptr;
  if (o.name() == name) return &o;
  for (const auto& c : o.children())
    if (GameObject* f = FindIn(*c, name, includeInactive)) return f;
  return nullptr;
}

}  // namespace

void RegisterScene(const std::string& name, SceneBuilder builder) {
  GlobalScenes()[name] = std::move(builder);
}

bool HasRegisteredScene(const std::string& name) {
  return GlobalScenes().count(name) != 0;
}

World::World() : previous_(g_current) {
  g_current = this;
  behaviours_.reserve(256);
  pendingStart_.reserve(64);
  routines_.reserve(16);
  newRoutines_.reserve(8);
}

World::~World() {
  pendingScene_.reset();
  UnloadScene();
  for (auto& r : persistentRoots_) r->MarkDestroyed();
  for (auto& r : persistentRoots_) CallOnDestroy(*r);
  while (!persistentRoots_.empty()) {
    std::unique_ptr<GameObject> r = std::move(persistentRoots_.back());
    persistentRoots_.pop_back();
    DestroyNow(std::move(r));
  }
  if (g_current == this) g_current = previous_;
}

World* World::Current() {
  return g_current;
}

// ---- Objects ----

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(this, nextId_++, std::move(name)));
  GameObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
    raw->RefreshActiveInHierarchy(parent->activeInHierarchy());
    if (parent->destroyed()) raw->MarkDestroyed();
  } else {
    sceneRoots_.push_back(std::move(obj));
  }
  TouchUi();
  return raw;
}

GameObject* World::Spawn(const Prefab& prefab, GameObject* parent) {
  if (!prefab) return nullptr;
  BuildScope scope(*this);
  GameObject* root = CreateObject(prefab.name, parent);
  prefab.build(*root);
  return root;
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyed()) return;
  object->MarkDestroyed();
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
  for (const auto* roots : {&sceneRoots_, &persistentRoots_})
    for (const auto& r : *roots)
      if (GameObject* f = FindIn(*r, name, includeInactive)) return f;
  return nullptr;
}

void World::Visit(GameObject& o, const std::function<bool(GameObject&)>& fn, bool& go) const {
  if (!go || !o.activeInHierarchy() || o.destroyed()) return;
  if (!fn(o)) {
    go = false;
    return;
  }
  for (const auto& c : o.children()) Visit(*c, fn, go);
}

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
  std::string name = prefab.name;
  prefabs_[name] = std::move(prefab);
}

Prefab World::FindPrefab(const std::string& name) const {
  auto it = prefabs_.find(name);
  return it == prefabs_.end() ? Prefab{} : it->second;
}

// ---- Components ----

void World::Register(Component* c) {
  if (auto* cam = dynamic_cast<Camera*>(c)) cameras_.push_back(cam);
  if (auto* mr = dynamic_cast<MeshRenderer*>(c)) renderers_.push_back(mr);
  if (auto* bc = dynamic_cast<BoxCollider*>(c)) colliders_.push_back(bc);
  if (c->frameCalls_) {
    behaviours_.push_back(c);
    pendingStart_.push_back(c);
  }
  TouchUi();
  QueueAwake(c);
}

void World::QueueAwake(Component* c) {
  if (buildDepth_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  if (c->awoken_ || c->gameObject_->destroyed()) return;
  c->awoken_ = true;
  c->Awake();
}

void World::EndBuild() {
  if (buildDepth_ > 1) {
    --buildDepth_;
    return;
  }
  // Still building while the queue drains: components that an Awake adds
  // join the queue, and a scene load asked for now waits for the frame end.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i];
    if (!c || c->destroyed_ || c->awoken_ || c->gameObject_->destroyed()) continue;
    c->awoken_ = true;
    c->Awake();
  }
  pendingAwake_.clear();
  buildDepth_ = 0;
}

void World::Unregister(Component* c) {
  c->destroyed_ = true;
  if (auto* cam = dynamic_cast<Camera*>(c)) EraseValue(cameras_, cam);
  if (auto* mr = dynamic_cast<MeshRenderer*>(c)) EraseValue(renderers_, mr);
  if (auto* bc = dynamic_cast<BoxCollider*>(c)) EraseValue(colliders_, bc);
  if (c->frameCalls_) {
    NullValue(behaviours_, c);
    NullValue(pendingStart_, c);
    behavioursDirty_ = true;
  }
  NullValue(pendingAwake_, c);
  RemoveRoutinesOf(c);
}

// ---- Routines ----

RoutineId World::AddRoutine(Component* owner, Routine fn) {
  if (!fn || !owner || owner->destroyed_) return 0;
  RoutineId id = nextRoutine_++;
  (runningRoutines_ ? newRoutines_ : routines_).push_back({owner, std::move(fn), id});
  return id;
}

void World::RemoveRoutine(RoutineId id) {
  for (auto* list : {&routines_, &newRoutines_})
    for (auto& r : *list)
      if (r.id == id) {
        r.owner = nullptr;
        routinesDirty_ = true;
      }
}

void World::RemoveRoutinesOf(Component* owner) {
  for (auto* list : {&routines_, &newRoutines_})
    for (auto& r : *list)
      if (r.owner == owner) {
        r.owner = nullptr;
        routinesDirty_ = true;
      }
}

void World::RunRoutines() {
  runningRoutines_ = true;
  for (size_t i = 0; i < routines_.size(); ++i) {
    Component* owner = routines_[i].owner;
    if (!owner) continue;
    GameObject* o = owner->gameObject_;
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (!routines_[i].fn()) {
      routines_[i].owner = nullptr;
      routinesDirty_ = true;
    }
  }
  runningRoutines_ = false;
  if (!newRoutines_.empty()) {
    for (auto& r : newRoutines_) routines_.push_back(std::move(r));
    newRoutines_.clear();
  }
  CompactRoutines();
}

void World::CompactRoutines() {
  if (!routinesDirty_ || runningRoutines_) return;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RoutineEntry& r) { return r.owner == nullptr; }),
                  routines_.end());
  routinesDirty_ = false;
}

// ---- Scenes ----

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
  return scenes_.count(name) != 0 || HasRegisteredScene(name);
}

void World::LoadScene(const std::string& name) {
  pendingScene_ = name;
}

void World::LoadSceneNow(const std::string& name) {
  if (stepping_ || buildDepth_ > 0) {
    LoadScene(name);
    return;
  }
  pendingScene_.reset();
  RunDestroys();
  UnloadScene();
  RunDestroys();
  BuildScene(name);
}

void World::UnloadScene() {
  // Objects that OnDestroy makes in the dying scene go too (a few rounds).
  for (int round = 0; round < 8 && !sceneRoots_.empty(); ++round) {
    std::vector<std::unique_ptr<GameObject>> roots;
    roots.swap(sceneRoots_);
    for (auto& r : roots) r->MarkDestroyed();
    for (auto& r : roots) CallOnDestroy(*r);
    for (auto& r : roots) DestroyNow(std::move(r));
  }
  TouchUi();
}

void World::BuildScene(const std::string& name) {
  sceneName_ = name;
  {
    BuildScope scope(*this);
    if (auto it = scenes_.find(name); it != scenes_.end()) {
      SceneBuilder b = it->second;
      b(*this);
    } else if (auto g = GlobalScenes().find(name); g != GlobalScenes().end()) {
      SceneBuilder b = g->second;
      b(*this);
    } else {
      LogLine("Unknown scene: " + name);
      if (fallback_) {
        fallback_(*this, name);
      } else {
        BuildComingSoon(name);
      }
    }
  }
  TouchUi();
  if (Services().app) Services().app->SceneLoaded(name);
}

void World::BuildComingSoon(const std::string& name) {
  GameObject* root = CreateObject("ComingSoon");
  root->SetRole("screen coming-soon");
  GameObject* title = root->AddChild("txt_SceneName");
  title->SetRole("title");
  title->AddComponent<Text>(name);
  GameObject* text = root->AddChild("txt_ComingSoon");
  text->SetRole("text");
  text->AddComponent<Text>("Coming soon");
  GameObject* btn = root->AddChild("btn_MainMenu");
  btn->SetRole("button primary");
  btn->AddComponent<Button>([this] { LoadScene("MainMenu"); });
  GameObject* label = btn->AddChild("txt_MainMenu");
  label->AddComponent<Text>("Main menu");
}

// ---- Destroying ----

void World::CallOnDestroy(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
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
  NullValue(pendingDestroy_, object.get());
  object.reset();
}

void World::RunDestroys() {
  while (!pendingDestroy_.empty()) {
    // OnDestroy first (everything still in place), then removal.
    size_t n = pendingDestroy_.size();
    for (size_t i = 0; i < n; ++i)
      if (GameObject* o = pendingDestroy_[i]) CallOnDestroy(*o);
    for (size_t i = 0; i < n && i < pendingDestroy_.size(); ++i) {
      GameObject* o = pendingDestroy_[i];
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

// ---- Frame ----

void World::RunPendingStarts() {
  bool any = false;
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) {
      any = true;
      continue;
    }
    if (!c->awoken_ || !Runnable(c)) continue;
    pendingStart_[i] = nullptr;
    any = true;
    c->started_ = true;
    c->Start();
  }
  if (any)
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr),
                        pendingStart_.end());
}

void World::Step(float frameSeconds) {
  stepping_ = true;
  float dt = frameSeconds > 0.0f ? frameSeconds : 0.0f;
  dt = std::min(dt, time_.maximumDeltaTime);
  timeAccum_ += dt;
  time_.time = static_cast<float>(timeAccum_);
  time_.deltaTime = dt;
  ++time_.frameCount;

  RunPendingStarts();

  const float fixed = time_.fixedDeltaTime;
  if (fixed > 0.0f) {
    fixedAccum_ += dt;
    time_.inFixedStep = true;
    time_.deltaTime = fixed;
    while (fixedAccum_ + 1e-6 >= fixed) {
      fixedAccum_ -= fixed;
      for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && Runnable(c)) c->FixedUpdate();
      }
    }
    if (fixedAccum_ < 0.0) fixedAccum_ = 0.0;
    time_.inFixedStep = false;
    time_.deltaTime = dt;
  }

  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i];
    if (c && c->started_ && Runnable(c)) c->Update();
  }

  RunRoutines();
  RunDestroys();

  if (pendingScene_) {
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    stepping_ = false;
    UnloadScene();
    RunDestroys();
    BuildScene(name);
  }
  stepping_ = false;

  if (behavioursDirty_) {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                      behaviours_.end());
    behavioursDirty_ = false;
  }
  CompactRoutines();
}

void World::SetScreenSize(int width, int height) {
  screenSize_ = {std::max(width, 1), std::max(height, 1)};
  TouchUi();
}

void World::Quit() {
  if (Services().app) Services().app->Quit();
}

Camera* World::mainCamera() const {
  for (Camera* c : cameras_)
    if (c->enabled && !c->gameObject()->destroyed() && c->gameObject()->activeInHierarchy())
      return c;
  return nullptr;
}

// ---- Component routines ----

RoutineId Component::StartRoutine(Routine routine) {
  if (!gameObject_) return 0;
  return gameObject_->world().AddRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (gameObject_ && id) gameObject_->world().RemoveRoutine(id);
}

void Component::StopAllRoutines() {
  if (gameObject_) gameObject_->world().RemoveRoutinesOf(this);
}

Routine WaitSeconds(float seconds, std::function<void()> then) {
  return [remaining = seconds, then = std::move(then)]() mutable {
    remaining -= Time().deltaTime;
    if (remaining > 0.0f) return true;
    if (then) then();
    return false;
  };
}

// ---- Shortcuts ----

GameObject* Find(std::string_view name) {
  return g_current ? g_current->Find(name) : nullptr;
}
GameObject* CreateObject(std::string name, GameObject* parent) {
  return g_current ? g_current->CreateObject(std::move(name), parent) : nullptr;
}
GameObject* Spawn(const Prefab& prefab, GameObject* parent) {
  return g_current ? g_current->Spawn(prefab, parent) : nullptr;
}
void Destroy(GameObject* object) {
  if (g_current) g_current->Destroy(object);
}
void DontDestroyOnLoad(GameObject* object) {
  if (g_current) g_current->DontDestroyOnLoad(object);
}
void LoadScene(const std::string& name) {
  if (g_current) g_current->LoadScene(name);
}
const std::string& CurrentSceneName() {
  static const std::string none;
  return g_current ? g_current->sceneName() : none;
}
void Quit() {
  if (g_current) g_current->Quit();
}
const TimeState& Time() {
  static const TimeState none;
  return g_current ? g_current->time() : none;
}
const InputState& Input() {
  static const InputState none;
  return g_current ? g_current->input() : none;
}
glm::ivec2 ScreenSize() {
  return g_current ? g_current->screenSize() : glm::ivec2(390, 844);
}

}  // namespace engine
