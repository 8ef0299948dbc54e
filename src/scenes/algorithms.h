// The algorithm pages scene "Algorithms".
#pragma once

#include "platform/engine.h"

void BuildAlgorithms(engine::World& world);
