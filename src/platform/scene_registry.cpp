/*
 * Maps scene names to builders; the pointer from Find refers into the map, so registering that
 * name again changes the builder behind it.
 */
#include "platform/scene_registry.h"

namespace engine {

void SceneRegistry::Register(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

bool SceneRegistry::Has(const std::string& name) const {
  return builders_.count(name) != 0;
}

const SceneBuilder* SceneRegistry::Find(const std::string& name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace engine
