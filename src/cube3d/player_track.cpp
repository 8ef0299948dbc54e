/*
 * Builds tracks from notation text: the moves read are taken over in order, and each is printed
 * back as a token whose apostrophe becomes a prime.
 */
#include "cube3d/player_track.h"

#include "cube/move.h"
#include "cube/notation.h"
#include "cube/turns.h"

namespace player {

namespace {

constexpr std::string_view kPrime = "\u2032";

}  // namespace

std::string MoveLabel(std::string_view token) {
  std::string label;
  for (char c : token) {
    if (c == '\'')
      label += kPrime;
    else
      label += c;
  }
  return label;
}

std::optional<Track> TrackOfNotation(const Grid& start, HeldPose pose, std::string_view moves) {
  const notation::Reading reading = notation::Read(moves, notation::kAppHold);
  // An empty reading counts as a fault too, so it is let through by name; otherwise blank text
  // would give nothing.
  if (!reading.ok() && reading.fault != notation::Fault::kEmpty) return std::nullopt;
  Track track;
  track.start = start;
  track.pose = pose;
  for (const notation::Move& move : reading.moves)
    track.moves.push_back({move, MoveLabel(notation::TokenOf(move))});
  return track;
}

}  // namespace player
