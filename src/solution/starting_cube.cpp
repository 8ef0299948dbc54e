#include "solution/starting_cube.h"

#include "cube/my_cube.h"
#include "platform/memory_services.h"
#include "solution/plan.h"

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

std::vector<PlanMove> PlanMoves(const plan::SetTexts& texts) {
  // The plan's steps hold the relative moves; the cube it turns is not used.
  engine::Log* saved = engine::Services().log;
  engine::MemoryLog quiet;
  engine::Services().log = &quiet;  // the real replay logs invalid moves once
  MyCube scratch(SolvedGrid());
  Instructions plan(texts, scratch);
  engine::Services().log = saved;
  std::vector<PlanMove> moves;
  for (const auto& set : plan.sets)
    for (const auto& step : set.steps)
      for (const std::string& piece : plan::Split(step.rawSteps, ' '))
        if (!plan::Trim(piece).empty()) moves.push_back({step.orientation, piece});
  return moves;
}

Grid Undo(const plan::SetTexts& texts) {
  std::vector<PlanMove> moves = PlanMoves(texts);
  MyCube cube(SolvedGrid());
  for (auto it = moves.rbegin(); it != moves.rend(); ++it)
    if (IsToken(it->token)) cube.Move(Inverse(it->token), it->side);
  return cube.cube;
}

Grid StartingCube(const std::optional<Grid>& captured, const plan::SetTexts& texts,
                  bool* fromCapture) {
  if (captured) {
    engine::Log* saved = engine::Services().log;
    engine::MemoryLog quiet;
    engine::Services().log = &quiet;
    MyCube replay(*captured);
    Instructions plan(texts, replay);
    engine::Services().log = saved;
    if (replay.IsSolved()) {
      if (fromCapture) *fromCapture = true;
      return *captured;
    }
  }
  if (fromCapture) *fromCapture = false;
  return Undo(texts);
}

}  // namespace solution_cube
