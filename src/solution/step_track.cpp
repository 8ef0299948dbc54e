#include "solution/step_track.h"

#include <algorithm>
#include <optional>

#include "cube/move.h"
#include "cube/notation.h"

namespace solution {

player::Track TrackOfStep(const StepMoves& step) {
  player::Track track;
  track.start = step.before;
  track.pose = step.pose;
  const notation::Hold hold = notation::SideHold(std::max(notation::FaceOfName(step.side), FRONT));
  for (const MoveFrame& frame : step.moves) {
    const std::optional<notation::Move> written = notation::ParseToken(frame.token);
    if (!written) continue;
    const notation::Move move = notation::ToCube(*written, hold);
    track.moves.push_back({move.face, move.Clockwise(), player::MoveLabel(frame.token)});
  }
  return track;
}

}  // namespace solution
