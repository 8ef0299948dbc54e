// Small helpers for scene builders that make UI objects in one line each.
//
//   GameObject* screen = engine::MakeScreen(world, "Canvas", "screen");
//   engine::MakeText(screen, "instruction_text", "", "text");
//   engine::MakeButton(screen, "btn_Done", "txt_Done", "Done", "button primary",
//                      [c] { c->Done(); });
#pragma once

#include <functional>
#include <string>

#include "platform/game_object.h"
#include "platform/ui.h"

namespace engine {

// A root object of `world`'s loaded scene with a role: a scene's screen.
GameObject* MakeScreen(World& world, std::string name, std::string role = "screen");
// An object with a role (a root of the current world's scene when parent is
// null).
GameObject* MakePanel(GameObject* parent, std::string name, std::string role = "panel");
// An object with a Text.
GameObject* MakeText(GameObject* parent, std::string name, std::string text,
                     std::string role = "text");
// An object with a Button bound to onClick and, when labelName is not empty,
// a child labelName with a Text showing label.
GameObject* MakeButton(GameObject* parent, std::string name, std::string labelName,
                       std::string label, std::string role, std::function<void()> onClick);
// An object with an Image (sprite may be null: shows nothing).
GameObject* MakeImage(GameObject* parent, std::string name, SpritePtr sprite = nullptr,
                      std::string role = "picture");
// An object with a display-only Slider.
GameObject* MakeSlider(GameObject* parent, std::string name, float min, float max, float value,
                       std::string role = "progress");

// An object with an InputField showing `placeholder` while empty.
GameObject* MakeInputField(GameObject* parent, std::string name, std::string placeholder,
                           std::string role = "input");

}  // namespace engine
