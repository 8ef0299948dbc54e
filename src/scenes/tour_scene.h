// The know-your-cube tour scene "KnowYourCube".
#pragma once

#include "platform/engine.h"

void BuildTourScene(engine::World& world);
