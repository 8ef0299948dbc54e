/*
 * Builds UI objects by creating a game object, setting its role and attaching the widget. All but
 * MakeScreen go through Make, which picks the world, and they return null when there is none. Each
 * returned pointer can serve as the parent of the next call.
 */
#include "platform/ui_build.h"

#include "platform/world.h"

namespace engine {

namespace {

// A parent decides the world, so the current one matters only for roots. Callers must test the
// result before adding a component.
GameObject* Make(GameObject* parent, std::string name, std::string role) {
  World* w = parent ? &parent->world() : World::Current();
  if (!w) return nullptr;
  GameObject* o = w->CreateObject(std::move(name), parent);
  o->SetRole(std::move(role));
  return o;
}

}  // namespace

// Takes its world explicitly and so does not depend on World::Current().
GameObject* MakeScreen(World& world, std::string name, std::string role) {
  GameObject* o = world.CreateObject(std::move(name));
  o->SetRole(std::move(role));
  return o;
}

GameObject* MakePanel(GameObject* parent, std::string name, std::string role) {
  return Make(parent, std::move(name), std::move(role));
}

GameObject* MakeText(GameObject* parent, std::string name, std::string text, std::string role) {
  GameObject* o = Make(parent, std::move(name), std::move(role));
  if (o) o->AddComponent<Text>(std::move(text));
  return o;
}

GameObject* MakeButton(GameObject* parent, std::string name, std::string labelName,
                       std::string label, std::string role, std::function<void()> onClick) {
  GameObject* o = Make(parent, std::move(name), std::move(role));
  if (!o) return nullptr;
  o->AddComponent<Button>(std::move(onClick));
  // The label is a child object with its own Text, so TextIn on the button finds it by searching
  // the descendants. An empty labelName drops the label text too.
  if (!labelName.empty()) MakeText(o, std::move(labelName), std::move(label), "label");
  return o;
}

GameObject* MakeImage(GameObject* parent, std::string name, SpritePtr sprite, std::string role) {
  GameObject* o = Make(parent, std::move(name), std::move(role));
  if (o) o->AddComponent<Image>(std::move(sprite));
  return o;
}

GameObject* MakeSlider(GameObject* parent, std::string name, float min, float max, float value,
                       std::string role) {
  GameObject* o = Make(parent, std::move(name), std::move(role));
  if (o) o->AddComponent<Slider>(min, max, value);
  return o;
}

GameObject* MakeInputField(GameObject* parent, std::string name, std::string placeholder,
                           std::string role) {
  GameObject* o = Make(parent, std::move(name), std::move(role));
  // Only the placeholder is set; the field's own text starts empty and its callbacks are left for
  // the caller to bind.
  if (o) o->AddComponent<InputField>()->placeholder = std::move(placeholder);
  return o;
}

}  // namespace engine
