// Moves and the solved cube turned by them, in the cube's own frame
// ("F R U' ..."): how the course's tests set a cube up.
#pragma once

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/turns.h"

namespace learn_test {

// Moves written in the cube's own frame ("R U' F").
inline std::vector<notation::Move> Moves(std::string_view text) {
  return notation::Read(text, notation::kAppHold).moves;
}

inline Grid After(const char* turns) {
  return turns::Turned(SolvedGrid(), Moves(turns));
}

}  // namespace learn_test
