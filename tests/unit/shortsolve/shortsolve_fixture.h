// Shared by the short solver's tests: one solver (its tables are built once
// per test program) and cubes of the phase-2 subgroup.
#pragma once

#include "cube/piece_cube.h"
#include "shortsolve/short_solver.h"
#include "shortsolve/tables.h"
#include "cube/random_source.h"

namespace shortsolve {

inline const ShortSolver& SharedSolver() {
  static const ShortSolver solver;
  return solver;
}

// A cube of <U, D, R2, L2, F2, B2>: the solved cube turned by 40 random
// moves of that group.
inline PieceCube RandomPhase2Cube(RandomSource& random) {
  PieceCube cube;
  for (int i = 0; i < 40; ++i)
    cube = Multiply(cube, MoveCube(kPhase2Move[static_cast<size_t>(random.Below(kPhase2Moves))]));
  return cube;
}

}  // namespace shortsolve
