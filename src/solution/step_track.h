// The track the 3D player plays for a step of the plan.
#pragma once

#include "cube3d/player_track.h"
#include "solution/plan.h"

namespace solution {

// The track of a step of the plan: its moves in the cube's frame, from the
// cube before it, held in its pose, each labelled as the step names it.
player::Track TrackOfStep(const Instructions::Sets::Steps& step);

}  // namespace solution
