// The solved cube turned by moves in the cube's own frame ("F R U' ..."):
// how the course's tests set a cube up.
#pragma once

#include "cube/grid.h"
#include "learn/method_moves.h"

namespace learn_test {

inline Grid After(const char* turns) {
  Grid cube = SolvedGrid();
  learn::ApplyTurns(cube, learn::ParseTurns(turns));
  return cube;
}

}  // namespace learn_test
