// The solution scene "solutionListWithDynamicImages": the step-by-step view
// (InstructiveSteps) and the list view (Moves) of the stored solution, the
// toggle between them, the overview of all sets, the message box with its
// blocker, the five tutorial pages and the notice shown when there is no
// solution to show.
#pragma once

#include "platform/engine.h"

void BuildSolutionScene(engine::World& world);
