/*
 * Turns scramble text or random draws into moves of the cube's own frame, and applies such moves
 * to a solved grid.
 */
#include "cube/scramble.h"

#include "cube/turns.h"

namespace scramble {

notation::Reading Read(std::string_view text) {
  return notation::Read(text, notation::kScramblerHold);
}

Grid ScrambledCube(const std::vector<notation::Move>& moves) {
  return turns::Turned(SolvedGrid(), moves);
}

std::vector<notation::Move> RandomMoves(RandomSource& random, int length) {
  static constexpr int kTurns[3] = {1, -1, 2};
  std::vector<notation::Move> moves;
  int last = -1;
  for (int i = 0; i < length; ++i) {
    int face = random.Below(last < 0 ? 6 : 5);
    // With last = 2, draws 0 and 1 stand and 2, 3, 4 become 3, 4, 5.
    if (last >= 0 && face >= last) ++face;  // any face but the last one
    last = face;
    moves.push_back(notation::ToCube({face, kTurns[random.Below(3)]}, notation::kScramblerHold));
  }
  return moves;
}

}  // namespace scramble
