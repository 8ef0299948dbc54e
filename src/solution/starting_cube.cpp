#include "solution/starting_cube.h"

#include <vector>

#include "cube/my_cube.h"
#include "platform/services.h"

namespace solution_cube {

namespace {

std::string Inverse(const std::string& token) {
  if (token.size() == 2 && token[1] == '\'') return token.substr(0, 1);
  return token + "'";
}

bool IsToken(const std::string& piece) {
  static constexpr std::string_view kFaces = "FRBLUD";
  if (piece.size() == 1) return kFaces.find(piece[0]) != std::string_view::npos;
  return piece.size() == 2 && piece[1] == '\'' && kFaces.find(piece[0]) != std::string_view::npos;
}

}  // namespace

Grid Undo(const Instructions& plan) {
  struct Turn {
    const std::string* side;
    std::string token;
  };
  std::vector<Turn> turns;
  for (const auto& set : plan.sets)
    for (const auto& step : set.steps)
      for (std::string& piece : plan::Split(step.rawSteps, ' '))
        if (IsToken(piece)) turns.push_back({&step.orientation, std::move(piece)});
  MyCube cube(SolvedGrid());
  for (auto it = turns.rbegin(); it != turns.rend(); ++it) cube.Move(Inverse(it->token), *it->side);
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
