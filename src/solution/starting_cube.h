// Which cube a stored solution is shown on.
//
// The screens draw every move in the colours of the cube the user entered
// (Data.originalCube). That grid only holds a cube after a capture in this
// run of the app; a solution stored in an earlier run, or one that does not
// belong to the grid, would be drawn in colours that mean nothing. In that
// case the plan is built on the cube the solution itself solves: undoing
// every move of the solution from the solved cube gives it.
#pragma once

#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "solver/solution.h"

namespace solution_cube {

// Every move of the solution in order, in the cube's own frame.
std::vector<notation::Move> MovesOf(const method::Solution& solution);

// The cube that the moves of `solution` turn into the solved cube.
Grid Undo(const method::Solution& solution);

}  // namespace solution_cube
