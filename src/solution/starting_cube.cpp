/*
 * Recovers the cube a solution starts from by playing its moves backwards from the solved cube.
 */
#include "solution/starting_cube.h"

#include "cube/turns.h"

namespace solution_cube {

std::vector<notation::Move> MovesOf(const method::Solution& solution) {
  std::vector<notation::Move> moves;
  for (const auto& set : solution.sets)
    for (const method::Step& step : set)
      moves.insert(moves.end(), step.moves.begin(), step.moves.end());
  return moves;
}

Grid Undo(const method::Solution& solution) {
  const std::vector<notation::Move> moves = MovesOf(solution);
  Grid cube = SolvedGrid();
  // Both the order and each turn are reversed: the solution F U' is undone by U, then F'.
  for (auto it = moves.rbegin(); it != moves.rend(); ++it) turns::Turn(cube, it->Inverse());
  return cube;
}

}  // namespace solution_cube
