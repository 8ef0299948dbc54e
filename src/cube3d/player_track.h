// What the 3D player plays: a cube, the pose it is held in and a run of face
// turns. The player takes any track: a step of the teaching plan (quarter
// turns given relative to the step's side) or a sequence in standard notation
// with half turns ("R U2 F'"), from any starting grid and pose.
//
// Moves are kept in the cube's own frame (face indices of cube/notation.h),
// so playing a track never depends on how the cube is held; the pose only
// turns the whole model on screen. Each move keeps the label it is shown with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"

namespace player {

// How the cube is held: the colours of the face up and of the face towards
// the user.
struct HeldPose {
  int32_t top = YELLOW;
  int32_t front = GREEN;
  bool operator==(const HeldPose&) const = default;
};

// One face turn in the cube's own frame (cube/move.h), with the label it is
// shown with.
struct TrackMove : notation::Move {
  std::string label;  // as the user reads it: "R′", "U2" (primes typeset as ′)
  bool operator==(const TrackMove&) const = default;
};

struct Track {
  Grid start{};  // the cube before the first move
  HeldPose pose;
  std::vector<TrackMove> moves;
};

// A sequence in standard notation in the cube's own frame (notation::Read in
// the app's hold, cube/move.h), each move labelled as notation::Print writes
// it; no text or only blanks is a track without moves. Nothing when the
// reading finds a fault.
std::optional<Track> TrackOfNotation(const Grid& start, HeldPose pose, std::string_view moves);

// The label of a token: the apostrophe typeset as a prime (′).
std::string MoveLabel(std::string_view token);

}  // namespace player
