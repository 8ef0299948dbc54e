/*
 * Parses the report's solution text into steps, groups them into sets against a cube built from
 * the report's grid, and prints the sets followed by a verdict on that same cube, so the verdict
 * has to come after the sets are built.
 */
#include "plan_format.h"

#include "cube/my_cube.h"
#include "solution/plan.h"
#include "solution/plan_text.h"

namespace cubesolve {

std::string FormatPlan(const Report& report) {
  SolutionSets text;
  text.testString = report.text;
  text.CreateSets();
  if (!text.Readable()) return "unreadable solution text: " + text.problem + "\n";

  MyCube cube(report.grid);
  Instructions instructions(text.Steps, cube);
  std::string out;
  for (std::size_t i = 0; i < instructions.sets.size(); ++i) {
    const Instructions::Sets& set = instructions.sets[i];
    out += "Set " + std::to_string(i) + ": " + std::string(plan::kSetTitles[i]) + "\n";
    if (set.alreadySolved) out += "  already solved\n";
    for (const auto& step : set.steps) out += "  " + step.orientation + "|" + step.rawSteps + "\n";
  }
  out += cube.IsSolved() ? "The plan leaves the cube solved.\n"
                         : "The plan leaves the cube unsolved.\n";
  return out;
}

OutputFormat PlanFormat() {
  // With onFailure false and no refusal writer, the format is meant for solved reports, whose text
  // is there to parse.
  return {"--plan", "the solution plan: per set its number, name and steps (side|moves)",
          [](const Report& r) { return FormatPlan(r); }, false, nullptr};
}

}  // namespace cubesolve
