/*
 * Tracks the current World in one file-wide pointer and forwards the free functions to it. A
 * constructed World takes that place and remembers the previous holder, which its destructor puts
 * back, so worlds must be destroyed in reverse order of creation. With no World alive, the
 * shortcuts do nothing or return null, false or defaults.
 */
#include "platform/world.h"

#include <algorithm>
#include <utility>

#include "platform/services.h"

namespace engine {

namespace {

World* g_current = nullptr;

}  // namespace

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
  // Marks every root before the first OnDestroy, so no callback meets a persistent root still
  // unmarked.
  for (auto& r : persistentRoots_) r->MarkDestroyed();
  for (auto& r : persistentRoots_) CallOnDestroy(*r);
  while (!persistentRoots_.empty()) {
    // Taken out of the list first, so the list holds no emptied pointer while DestroyNow runs.
    std::unique_ptr<GameObject> r = std::move(persistentRoots_.back());
    persistentRoots_.pop_back();
    DestroyNow(std::move(r));
  }
  // Comes last so that OnDestroy callbacks can still use the shortcuts.
  if (g_current == this) g_current = previous_;
}

World* World::Current() {
  return g_current;
}

void World::SetScreenSize(int width, int height) {
  // Neither side drops below 1: 0 x 844 becomes 1 x 844.
  screenSize_ = {std::max(width, 1), std::max(height, 1)};
  TouchUi();
}

void World::Quit() {
  if (Services().app) Services().app->Quit();
}

// ---- Shortcuts ----

bool HasRegisteredScene(const std::string& name) {
  return g_current && g_current->HasScene(name);
}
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
  // Static because the caller receives a reference that must outlive the call.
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
