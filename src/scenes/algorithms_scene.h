// The algorithm pages scene "Algorithms".
#pragma once

#include "platform/engine.h"

void BuildAlgorithmsScene(engine::World& world);
