/*
 * Answers the back gesture by searching the scene's objects for the first BackHandler and, failing
 * that, loading the home scene.
 */
#include "platform/back_request.h"

#include "platform/world.h"

// The back gesture: the loaded scene's handler, else the home scene.

namespace engine {

bool World::Back() {
  BackHandler* handler = nullptr;
  bool go = true;
  for (const auto& root : sceneRoots_)
    Visit(
        *root,
        [&handler](GameObject& o) {
          for (const auto& c : o.components())
            if (auto* h = dynamic_cast<BackHandler*>(c.get())) {
              handler = h;
              return false;
            }
          return true;
        },
        go);
  // Called after the walk has ended, so OnBack does not run in the middle of the visit.
  if (handler) return handler->OnBack();
  const std::string& home = scenes_.home();
  if (home.empty() || sceneName_ == home) return false;
  LoadScene(home);
  return true;
}

}  // namespace engine
