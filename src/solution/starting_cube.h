// Which cube a stored solution is shown on.
//
// The screens draw every move in the colours of the cube the user entered
// (Data.originalCube). That grid only holds a cube after a capture in this
// run of the app; a solution stored in an earlier run, or one that does not
// belong to the grid, would be drawn in colours that mean nothing. In that
// case the cube is rebuilt from the solution itself: undoing every move of
// the plan from the solved cube gives the cube it solves, and the plan's
// snapshots are moved onto that cube.
#pragma once

#include "cube/grid.h"
#include "solution/plan.h"

namespace solution_cube {

// The cube that the moves of `plan` turn into the solved cube. The moves of a
// plan do not depend on the cube it was built on; pieces that are not move
// tokens turn nothing, as in the replay.
Grid Undo(const Instructions& plan);

// Replays every step of `plan` from `start`, set by set, refreshing the
// snapshots (`cube` of every set and step, `afterCube` of every step) as the
// build would have made them on `start`. Returns the cube after the whole
// plan. Logs nothing: the build has reported the pieces that are no moves.
Grid Reseat(Instructions& plan, const Grid& start);

}  // namespace solution_cube
