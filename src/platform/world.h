// World: the loaded scene, persistent objects, prefabs, the scene registry
// and the frame loop. One World is "current" at a time (the newest alive);
// the free functions at the end of this header act on it.
//
// Its work is kept in one file a job: the object tree and the components on
// it (object_tree.cpp), loading scenes (scene_loading.cpp, with the builders
// in scene_registry.h), routines (routines.cpp) and the frame loop
// (frame_loop.cpp). The world knows no kind of component by name: kinds
// that others look up (cameras, renderers, colliders) are listed as they
// are attached (ComponentLists).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/component_lists.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/scene_registry.h"

namespace engine {

class Camera;
class MeshRenderer;

struct TimeState {
  float time = 0.0f;                     // seconds since start, at the start of this frame
  // The platform's clock at the start of this frame, in seconds: it never
  // goes back and, unlike `time`, is never capped, so that the time between
  // two events (Touch::time, InputState::KeyTime) is the real one.
  double realtime = 0.0;
  float deltaTime = 0.0f;                // this frame's length; the fixed step inside FixedUpdate
  float fixedDeltaTime = 0.02f;          // fixed step length
  float maximumDeltaTime = 1.0f / 3.0f;  // longer frames count as this long
  int frameCount = 0;                    // frames run so far (1 during the first frame)
  bool inFixedStep = false;
  // Frame time not yet taken by a fixed step (0 .. fixedDeltaTime), as it
  // stands after this frame's fixed steps: what a FixedUpdate-driven motion
  // adds in Update to draw where it is between two steps.
  float fixedRemainder = 0.0f;
};

// A template: a named function that builds an object tree under the root
// object that Spawn makes for it (the root is named after the prefab).
struct Prefab {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // ---- Objects ----
  // A new root object of the loaded scene, or a child of `parent`.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A copy of a template: a root (or child of `parent`) named after the
  // prefab, built by the prefab's function. Null for an empty prefab.
  GameObject* Spawn(const Prefab& prefab, GameObject* parent = nullptr);
  // Removes the object and its subtree at the end of the frame (OnDestroy
  // then). It is skipped by Find, ray casts and frame calls at once.
  void Destroy(GameObject* object);
  // Keeps a root object (and its subtree) across scene loads; does nothing
  // for objects under a parent.
  void DontDestroyOnLoad(GameObject* object);
  // The first object with this exact name that is active in the hierarchy,
  // searching the loaded scene's trees in order, then the persistent ones.
  GameObject* Find(std::string_view name) const { return FindObject(name, false); }
  // As Find, but also among inactive objects (not among destroyed ones): for
  // tests, tools and the automation surface, not for screens.
  GameObject* FindIncludingInactive(std::string_view name) const { return FindObject(name, true); }
  // The first component of type T on an active object (same search order).
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    VisitActive([&](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  const std::vector<std::unique_ptr<GameObject>>& sceneRoots() const { return sceneRoots_; }
  const std::vector<std::unique_ptr<GameObject>>& persistentRoots() const {
    return persistentRoots_;
  }
  // Calls fn for every object active in the hierarchy, depth first, scene
  // then persistent; fn returns false to stop.
  void VisitActive(const std::function<bool(GameObject&)>& fn) const;

  // ---- Prefabs registered by name (shared templates of the scenes) ----
  void RegisterPrefab(Prefab prefab);
  // Empty prefab when unknown.
  Prefab FindPrefab(const std::string& name) const;

  // ---- Scenes ----
  // The scenes this world can load, its fallback and home scene.
  SceneRegistry& scenes() { return scenes_; }
  const SceneRegistry& scenes() const { return scenes_; }
  void RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_.Register(name, std::move(builder));
  }
  bool HasScene(const std::string& name) const { return scenes_.Has(name); }
  // Loads at the end of the current frame (the last request of a frame wins).
  void LoadScene(const std::string& name);
  // Loads at once (start-up of a backend or a test). Called during a frame
  // or from a builder it acts as LoadScene.
  void LoadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  bool loadPending() const { return pendingScene_.has_value(); }
  // The back gesture (back_request.h): the loaded scene's BackHandler
  // answers; without one, a scene other than home loads the home scene.
  // False when nothing took it (the platform's own back then applies).
  bool Back();

  // ---- Frame loop ----
  // Runs one frame of `frameSeconds` with the current input (engine.h gives
  // the order). The input is left as it is; the backend clears it.
  void Step(float frameSeconds);
  InputState& input() { return input_; }
  const TimeState& time() const { return time_; }
  void SetFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }
  void SetMaximumDeltaTime(float seconds) { time_.maximumDeltaTime = seconds; }
  // The platform's clock for the next frame (TimeState::realtime); without
  // one a frame adds its whole length to the last reading.
  void SetClock(double seconds) { clock_ = seconds; }

  // Screen (viewport) size in pixels.
  glm::ivec2 screenSize() const { return screenSize_; }
  void SetScreenSize(int width, int height);

  // The user's system asks for reduced motion: animations jump to their
  // end. Set by the backend (the browser's prefers-reduced-motion).
  bool reducedMotion() const { return reducedMotion_; }
  void SetReducedMotion(bool on) { reducedMotion_ = on; }

  // Asks the App service to quit.
  void Quit();

  // ---- Component lists ----
  // The attached components of a listed kind (ListedComponent<T>), in the
  // order they were attached; destroyed ones are gone from it.
  template <class T>
  const std::vector<T*>& Listed() const {
    return lists_.Of<T>();
  }

  // ---- For renderers and presenters ----
  // Bumped by every change a DOM presenter shows (objects made or removed,
  // names, active flags, roles, texts, buttons, sliders, images).
  uint64_t uiRevision() const { return uiRevision_; }
  void TouchUi() { ++uiRevision_; }
  // Forwards kept for the browser renderer: Listed<MeshRenderer>() and
  // MainCamera(*this) of rendering.h (where mainCamera is defined).
  const std::vector<MeshRenderer*>& renderers() const { return Listed<MeshRenderer>(); }
  Camera* mainCamera() const;

 private:
  friend class GameObject;
  friend class Component;

  struct RoutineEntry {
    Component* owner;
    Routine fn;
    RoutineId id;
  };

  void Register(Component* c);
  void Unregister(Component* c);
  void QueueAwake(Component* c);
  // Awake calls wait while a builder runs (also when it throws).
  class BuildScope {
   public:
    explicit BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }
    ~BuildScope() { world_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };
  void EndBuild();
  GameObject* FindObject(std::string_view name, bool includeInactive) const;
  void RunPendingStarts();
  void RunDestroys();
  void DestroyNow(std::unique_ptr<GameObject> object);
  void CallOnDestroy(GameObject& object);
  void UnloadScene();
  void BuildScene(const std::string& name);
  void Visit(GameObject& o, const std::function<bool(GameObject&)>& fn, bool& go) const;
  std::unique_ptr<GameObject> Detach(GameObject* object);
  std::vector<std::unique_ptr<GameObject>>& RootListOf(const GameObject* root);
  RoutineId AddRoutine(Component* owner, Routine fn);
  void RemoveRoutine(RoutineId id);
  void RemoveRoutinesOf(Component* owner);
  void RunRoutines();
  void CompactRoutines();

  World* previous_ = nullptr;
  int nextId_ = 1;
  RoutineId nextRoutine_ = 1;
  int buildDepth_ = 0;
  uint64_t uiRevision_ = 1;

  std::vector<std::unique_ptr<GameObject>> sceneRoots_;
  std::vector<std::unique_ptr<GameObject>> persistentRoots_;
  std::vector<Component*> behaviours_;  // components with frame calls; null = removed
  std::vector<Component*> pendingStart_;
  std::vector<Component*> pendingAwake_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<RoutineEntry> routines_;
  std::vector<RoutineEntry> newRoutines_;  // started while routines run
  bool runningRoutines_ = false;
  bool stepping_ = false;
  ComponentLists lists_;
  bool behavioursDirty_ = false;
  bool routinesDirty_ = false;

  SceneRegistry scenes_;
  std::map<std::string, Prefab, std::less<>> prefabs_;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;
  double timeAccum_ = 0.0;
  double fixedAccum_ = 0.0;
  std::optional<double> clock_;
  TimeState time_;
  InputState input_;
  glm::ivec2 screenSize_{390, 844};
  bool reducedMotion_ = false;
};

// ---- Shortcuts on the current world (null/no-op without one) ----
// Whether the current world has a builder for the scene.
bool HasRegisteredScene(const std::string& name);
GameObject* Find(std::string_view name);
GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
GameObject* Spawn(const Prefab& prefab, GameObject* parent = nullptr);
void Destroy(GameObject* object);
void DontDestroyOnLoad(GameObject* object);
void LoadScene(const std::string& name);
const std::string& CurrentSceneName();
void Quit();
const TimeState& Time();
const InputState& Input();
glm::ivec2 ScreenSize();

}  // namespace engine
