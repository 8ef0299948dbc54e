// Practice cases: a random cube with every stage before a lesson's solved and
// the lesson's own stage not, made the way the user's own cube comes to it: a
// random scramble, then the solver's moves for the earlier stages. The
// method's moves for the stage itself come with it, to compare the user's
// count with.
//
// A case is a function of its lesson and seed alone, on every platform.
#pragma once

#include <cstdint>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"

namespace learn {

// Turns of the scramble a case starts from.
inline constexpr int kScrambleTurns = 25;

struct PracticeCase {
  int lesson = 1;  // 1..7; 0 for a whole cube (MakeWholeCube)
  uint64_t seed = 0;
  Grid start{};  // the cube the user starts from, in the cube's own frame
  // The solver's turns for the stage from `start`: they complete it.
  std::vector<notation::Move> methodTurns;
};

// The case of lesson `lesson` (1..7; lesson 1 for a number that names none)
// for `seed`. Scrambles that leave the stage already done are passed over,
// so the stage of the case is never done at its start.
PracticeCase MakeCase(int lesson, uint64_t seed);

// A random cube for a whole solve (lesson 0), not solved; its method turns
// solve it.
PracticeCase MakeWholeCube(uint64_t seed);

}  // namespace learn
