#include "cube/scramble.h"

#include "cube/turns.h"

namespace scramble {

notation::Reading Read(std::string_view text) {
  return notation::Read(text, notation::kScramblerHold);
}

Grid ScrambledCube(const std::vector<notation::Move>& moves) {
  return turns::Turned(SolvedGrid(), moves);
}

}  // namespace scramble
