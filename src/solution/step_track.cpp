/*
 * Copies a step into a track, pairing each cube-frame move with its label from the step's side.
 */
#include "solution/step_track.h"

namespace solution {

player::Track TrackOfStep(const Instructions::Sets::Steps& step) {
  player::Track track;
  track.start = step.cube;
  track.pose = step.pose;
  for (const MoveFrame& frame : step.moves)
    track.moves.push_back({frame.move, player::MoveLabel(frame.token)});
  return track;
}

}  // namespace solution
