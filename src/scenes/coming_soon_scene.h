// The scene shown for a scene name that has no builder: the name, a "Coming
// soon" line and a button back to the home scene (the main menu). The app
// registers it as its worlds' fallback scene.
#pragma once

#include <string>

#include "platform/engine.h"

void BuildComingSoon(engine::World& world, const std::string& name);
