/*
 * Turns a report's solution text into the --plan listing. The text is read back into sets of
 * steps, each step with moves is printed as its side and moves, and the same moves are played on a
 * copy of the report's grid, so the closing line comes from checking the plan on the cube and not
 * from the report's own verdict.
 */
#include "plan_format.h"

#include "cube/move.h"
#include "cube/predicates.h"
#include "cube/turns.h"
#include "solver/solution.h"

namespace cubesolve {

std::string FormatPlan(const Report& report) {
  const method::TextReading reading = method::Read(report.text);
  if (!reading.solution) return "unreadable solution text: " + reading.problem + "\n";

  const method::Solution& solution = *reading.solution;
  Grid cube = report.grid;
  std::string out;
  for (int i = 0; i < method::kSets; ++i) {
    out += "Set " + std::to_string(i) + ": " + std::string(method::kSetTitles[i]) + "\n";
    bool moves = false;
    // The solution may hold fewer than kSets sets; a set past its end prints as already solved.
    if (static_cast<size_t>(i) < solution.sets.size())
      for (const method::Step& step : solution.sets[static_cast<size_t>(i)]) {
        if (!step.HasMoves()) continue;
        moves = true;
        // The side, and the moves as the user holding it names them.
        out += "  ";
        out += notation::kFaceNames[static_cast<size_t>(step.side)];
        out += '|';
        for (size_t k = 0; k < step.moves.size(); ++k) {
          if (k > 0) out += ' ';
          // InHold renames the move for print only; the cube below is turned by the stored moves.
          out += notation::TokenOf(notation::InHold(step.moves[k], notation::SideHold(step.side)));
        }
        out += '\n';
        cube = turns::Turned(cube, step.moves);
      }
    if (!moves) out += "  already solved\n";
  }
  out += IsSolved(cube) ? "The plan leaves the cube solved.\n"
                        : "The plan leaves the cube unsolved.\n";
  return out;
}

OutputFormat PlanFormat() {
  return {"--plan", "the solution plan: per set its number, name and steps (side|moves)",
          [](const Report& r) { return FormatPlan(r); }, false, nullptr};
}

}  // namespace cubesolve
