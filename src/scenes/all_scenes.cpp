#include "scenes/all_scenes.h"

#include "platform/engine.h"
#include "scenes/main_menu_scene.h"

void RegisterAllScenes() {
  engine::RegisterScene("MainMenu", BuildMainMenu);
}
