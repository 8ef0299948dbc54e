#include "solution/starting_cube.h"

#include <vector>

#include "cube/move.h"
#include "cube/my_cube.h"
#include "cube/notation.h"
#include "platform/services.h"

namespace solution_cube {

Grid Undo(const Instructions& plan) {
  struct Turn {
    const std::string* side;
    std::string_view token;
  };
  std::vector<Turn> turns;
  for (const auto& set : plan.sets)
    for (const auto& step : set.steps)
      for (const std::string& piece : plan::Split(step.rawSteps, ' '))
        if (const std::string_view inverse = notation::InverseToken(piece); !inverse.empty())
          turns.push_back({&step.orientation, inverse});
  MyCube cube(SolvedGrid());
  for (auto it = turns.rbegin(); it != turns.rend(); ++it) cube.Move(it->token, *it->side);
  return cube.cube;
}

Grid Reseat(Instructions& plan, const Grid& start) {
  engine::ScopedLogSilence quiet;
  MyCube working(start);
  for (auto& set : plan.sets) {
    set.SetCube(working.cube);
    for (auto& step : set.steps) {
      step.SetCube(working.cube);
      step.PerformMoves(working);
    }
  }
  return working.cube;
}

}  // namespace solution_cube
