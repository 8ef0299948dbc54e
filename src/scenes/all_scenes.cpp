#include "scenes/all_scenes.h"

#include "platform/engine.h"

void RegisterAllScenes() {
  // Scene builders register here, e.g. engine::RegisterScene("MainMenu", BuildMainMenu);
}
