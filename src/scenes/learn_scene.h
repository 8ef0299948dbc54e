// The course scene "LearnToSolve": lessons, practice and the whole solve.
#pragma once

#include "platform/engine.h"

void BuildLearnScene(engine::World& world);
