// The --plan output of cubesolve: the solution plan that the step-by-step
// screen walks through, read from the solution text, on the given cube.
#pragma once

#include <string>

#include "cli.h"

namespace cubesolve {

// Per set: "Set <n>: <name>", then "  already solved" or one line per step,
// "  <side>|<moves as seen from the side>". The last line tells whether the plan leaves
// the cube solved. An unreadable solution text gives one line saying why.
std::string FormatPlan(const Report& report);

// The "--plan" entry of the output format table.
OutputFormat PlanFormat();

}  // namespace cubesolve
