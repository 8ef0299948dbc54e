// The track the 3D player plays for a step of the plan.
#pragma once

#include "cube3d/player_track.h"
#include "solution/solution_model.h"

namespace solution {

// The track of a step of the plan: its move tokens turned from the step's
// side into the cube's frame, labelled as the step writes them; pieces that
// are no move token are left out (they turn nothing).
player::Track TrackOfStep(const StepMoves& step);

}  // namespace solution
