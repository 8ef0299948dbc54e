#include "plan_format.h"

#include "cube/predicates.h"
#include "solution/plan.h"
#include "solution/plan_text.h"
#include "solver/solution.h"

namespace cubesolve {

std::string FormatPlan(const Report& report) {
  const method::TextReading reading = method::Read(report.text);
  if (!reading.solution) return "unreadable solution text: " + reading.problem + "\n";

  const Instructions instructions(*reading.solution, report.grid);
  std::string out;
  for (std::size_t i = 0; i < instructions.sets.size(); ++i) {
    const Instructions::Sets& set = instructions.sets[i];
    out += "Set " + std::to_string(i) + ": " + std::string(plan::kSetTitles[i]) + "\n";
    if (set.alreadySolved) out += "  already solved\n";
    for (const auto& step : set.steps) out += "  " + step.orientation + "|" + step.rawSteps + "\n";
  }
  out += IsSolved(instructions.finish) ? "The plan leaves the cube solved.\n"
                                       : "The plan leaves the cube unsolved.\n";
  return out;
}

OutputFormat PlanFormat() {
  return {"--plan", "the solution plan: per set its number, name and steps (side|moves)",
          [](const Report& r) { return FormatPlan(r); }, false, nullptr};
}

}  // namespace cubesolve
