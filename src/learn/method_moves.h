// The method's own moves for a cube: the solver (solver/solver.h) run on a
// copy of the grid, its solution read back set by set, every step as the side
// it is taught from and its quarter turns in the cube's own frame.
//
// Nothing is stored: the solver's text never reaches the preference
// "Solution", so practising leaves the user's own solution as it was.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"
#include "solver/solution.h"

namespace learn {

// The solver's solution for `cube` (solver/solution.h: every step as the
// side it is seen from and its quarter turns in the cube's own frame);
// nothing when the solver cannot solve it (a colouring no real cube has, or
// a flipped top edge).
std::optional<method::Solution> SolveInSets(const Grid& cube);

// The turns of sets first..last (inclusive), in order.
std::vector<notation::Move> TurnsOfSets(const method::Solution& solution, int first, int last);

// The side a step of set `set` is taught from: for the cross the face of
// the edge's colour, for a corner the side that has its slot at the front
// right, and for the middle and last layers the solver's own side.
int TaughtSide(int set, const method::Step& step);

}  // namespace learn
