// Templates shared by the scenes: the global object and the feedback sounds.
#pragma once

#include "platform/engine.h"

namespace app_prefabs {

// "Global": Data (first, so that a second copy removes itself before the
// rest of it wakes) and the AdManager; both live for the whole run.
engine::Prefab GlobalPrefab();
// "Click": plays the click sound when spawned and removes itself one second
// later (Destroy), also across a scene load.
engine::Prefab ClickPrefab();
// "BadClick": the same with the error sound.
engine::Prefab BadClickPrefab();

}  // namespace app_prefabs
