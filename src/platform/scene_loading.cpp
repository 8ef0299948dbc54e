#include <utility>

#include "platform/services.h"
#include "platform/world.h"

// Loading scenes: unloading the one there is and building the next from the
// world's scene registry.

namespace engine {

// ---- Scenes ----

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
    if (const SceneBuilder* found = scenes_.Find(name)) {
      SceneBuilder b = *found;  // a builder may replace its own registration
      b(*this);
    } else {
      LogLine("Unknown scene: " + name);
      if (FallbackSceneBuilder fallback = scenes_.fallback()) fallback(*this, name);
    }
  }
  TouchUi();
  if (Services().app) Services().app->SceneLoaded(name);
}

}  // namespace engine
