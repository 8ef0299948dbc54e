// Registers every scene of the app with a world's scene registry: each
// screen's builder under its scene name, the coming-soon scene for unknown
// names, and the main menu as the home scene.
#pragma once

#include "platform/engine.h"

void RegisterAllScenes(engine::World& world);
