// Which cube a stored solution is shown on.
//
// The screens draw every move in the colours of the cube the user entered
// (Data.originalCube). That grid only holds a cube after a capture in this
// run of the app; a solution stored in an earlier run, or one that does not
// belong to the grid, would be drawn in colours that mean nothing. In that
// case the cube is rebuilt from the solution itself: undoing every move of
// the solution from the solved cube gives the cube it solves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cube/grid.h"
#include "solution/plan_text.h"

namespace solution_cube {

// One move of the plan in order: the step's viewing side and the move
// relative to it.
struct PlanMove {
  std::string side;
  std::string token;
};

// The moves of every step of every set, in plan order (empty pieces left
// out, anything else kept as written).
std::vector<PlanMove> PlanMoves(const plan::SetTexts& texts);

// The cube that the moves of `texts` turn into the solved cube.
Grid Undo(const plan::SetTexts& texts);

// `captured` when replaying `texts` on it ends solved; otherwise (no grid,
// or one the solution does not solve) the cube rebuilt by Undo. Sets
// `*fromCapture` to say which one it is, when given.
Grid StartingCube(const std::optional<Grid>& captured, const plan::SetTexts& texts,
                  bool* fromCapture = nullptr);

}  // namespace solution_cube
