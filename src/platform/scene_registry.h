// SceneRegistry: the scenes a world can load, by name, with the scene shown
// for a name that has none, and the app's home scene.
//
// A scene builder creates the scene's objects and components (CreateObject,
// Spawn on the world) and binds its buttons to component operations. The app
// registers its builders at start-up and names its home scene: the screen
// that a back action and the fallback scene lead to. The engine itself knows
// no scene by name.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class World;

using SceneBuilder = std::function<void(World& world)>;
// Builds the scene shown for `name` when no builder is registered for it.
using FallbackSceneBuilder = std::function<void(World& world, const std::string& name)>;

class SceneRegistry {
 public:
  // Registers (or replaces) the builder of a scene.
  void Register(const std::string& name, SceneBuilder builder);
  bool Has(const std::string& name) const;
  // The builder of a scene; null when none is registered.
  const SceneBuilder* Find(const std::string& name) const;

  // The scene for unknown names; without one an unknown name loads an empty
  // scene.
  void SetFallback(FallbackSceneBuilder builder) { fallback_ = std::move(builder); }
  const FallbackSceneBuilder& fallback() const { return fallback_; }

  // The app's home scene ("" until the app names one).
  void SetHome(std::string name) { home_ = std::move(name); }
  const std::string& home() const { return home_; }

 private:
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  FallbackSceneBuilder fallback_;
  std::string home_;
};

}  // namespace engine
