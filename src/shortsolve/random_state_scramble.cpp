/*
 * Draws cubes until one is more than a turn from solved, solves it, and prints the solution
 * backwards with each turn inverted.
 */
#include "shortsolve/random_state_scramble.h"

#include "cube/move.h"
#include "cube/piece_cube.h"
#include "shortsolve/random_cube.h"

namespace shortsolve {

bool WithinOneMove(const PieceCube& cube) {
  const PieceCube solved;
  if (cube == solved) return true;
  // Multiplying on the right turns the cube after its present state.
  for (int move = 0; move < kMoves; ++move)
    if (Multiply(cube, MoveCube(move)) == solved) return true;
  return false;
}

std::string ScrambleUndoing(const std::vector<uint8_t>& solution) {
  std::vector<notation::Move> undoing;
  undoing.reserve(solution.size());
  // Last turn first: R U2 F' is undone by F U2 R'.
  for (auto it = solution.rbegin(); it != solution.rend(); ++it)
    undoing.push_back(notation::MoveOfFaceTurnCode(*it).Inverse());
  return notation::Print(undoing, notation::kScramblerHold);
}

RandomStateScramble MakeRandomStateScramble(const ShortSolver& solver, RandomSource& random) {
  RandomStateScramble made;
  do {
    made.state = RandomCube(random);
  } while (WithinOneMove(made.state));
  made.cube = DrawPieces(made.state);
  // 21 moves always succeed (the search's own guarantee is 20).
  Limits limits;
  // The other limits stay at their defaults: no clock cuts the search, so the result doesn't
  // depend on the machine's speed.
  limits.maxLength = 21;
  const ShortSolution solution = solver.Solve(made.cube, limits);
  made.text = ScrambleUndoing(solution.moves);
  // Inverting keeps the count, so this also fits the text.
  made.length = solution.length();
  return made;
}

}  // namespace shortsolve
