#include "solution/step_track.h"

#include <optional>

#include "cube/my_cube.h"
#include "cube/notation.h"

namespace solution {

player::Track TrackOfStep(const StepMoves& step) {
  player::Track track;
  track.start = step.before;
  track.pose = step.pose;
  const MyCube mapper(step.before);
  for (const MoveFrame& frame : step.moves) {
    if (frame.code < 0) continue;
    const std::optional<notation::QuarterTurn> turn =
        notation::ParseToken(mapper.MoveFromFront(frame.token, step.side));
    if (!turn) continue;
    track.moves.push_back({turn->face, turn->reverse ? 3 : 1, player::MoveLabel(frame.token)});
  }
  return track;
}

}  // namespace solution
