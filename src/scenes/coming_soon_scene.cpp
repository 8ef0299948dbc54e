/*
 * Lays out a placeholder screen from literal texts and the requested scene name.
 */
#include "scenes/coming_soon_scene.h"

void BuildComingSoon(engine::World& world, const std::string& name) {
  engine::GameObject* root = engine::MakeScreen(world, "ComingSoon", "screen coming-soon");
  engine::MakeText(root, "txt_SceneName", name, "title");
  engine::MakeText(root, "txt_ComingSoon", "Coming soon", "text");
  // Home is looked up on the click, not while building. The world is captured by reference and
  // must outlive the button.
  engine::MakeButton(root, "btn_MainMenu", "txt_MainMenu", "Main menu", "button primary",
                     [&world] { world.LoadScene(world.scenes().home()); });
}
