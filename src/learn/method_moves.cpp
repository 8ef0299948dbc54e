/*
 * Runs a fresh solver on a copy of the cube, withholds the solution unless the solver's last check
 * passes, and reads turns and teaching sides out of it by set number.
 */
#include "learn/method_moves.h"

#include <string_view>

#include "cube/predicates.h"
#include "cube/turns.h"
#include "solver/solver.h"

namespace learn {

std::optional<method::Solution> SolveInSets(const Grid& cube) {
  MovesTest solver;
  solver.cube = cube;
  method::Solution solution = solver.Solve();
  if (solver.notSolvable || !solver.IsStep5Layer3Complete() || solution.HasError())
    return std::nullopt;
  return solution;
}

int TaughtSide(int set, const method::Step& step) {
  constexpr int kCornerSides[4] = {FRONT, LEFT, BACK, RIGHT};
  // Set 5 gives index 1, LEFT, whatever side the step itself carries.
  if (set >= 4 && set < 8) return kCornerSides[set - 4];
  return step.side;
}

std::vector<notation::Move> TurnsOfSets(const method::Solution& solution, int first, int last) {
  std::vector<notation::Move> turns;
  const int sets = static_cast<int>(solution.sets.size());
  // MakeCase passes firstSet - 1 as last; when that is -1 the loop never runs and the list stays
  // empty.
  for (int set = first < 0 ? 0 : first; set <= last && set < sets; ++set)
    for (const method::Step& step : solution.sets[static_cast<size_t>(set)])
      turns.insert(turns.end(), step.moves.begin(), step.moves.end());
  return turns;
}

}  // namespace learn
