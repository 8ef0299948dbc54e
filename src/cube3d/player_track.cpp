#include "cube3d/player_track.h"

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

void Apply(Grid& grid, const TrackMove& move) {
  const int quarters = move.Clockwise();
  if (quarters == 3) {
    turns::Turn(grid, move.face, true);
    return;
  }
  for (int q = 0; q < quarters; ++q) turns::Turn(grid, move.face, false);
}

std::optional<Track> TrackOfNotation(const Grid& start, HeldPose pose, std::string_view moves) {
  Track track;
  track.start = start;
  track.pose = pose;
  size_t at = 0;
  while (at < moves.size()) {
    if (moves[at] == ' ' || moves[at] == '\t' || moves[at] == '\n') {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < moves.size() && moves[end] != ' ' && moves[end] != '\t' && moves[end] != '\n')
      ++end;
    const std::string_view token = moves.substr(at, end - at);
    at = end;
    const int face = notation::FaceOfLetter(token[0]);
    const std::string_view rest = token.substr(1);
    int quarters = 0;
    if (rest.empty())
      quarters = 1;
    else if (rest == "'")
      quarters = 3;
    else if (rest == "2" || rest == "2'")
      quarters = 2;
    if (face < 0 || quarters == 0) return std::nullopt;
    track.moves.push_back({face, quarters, MoveLabel(token)});
  }
  return track;
}

}  // namespace player
