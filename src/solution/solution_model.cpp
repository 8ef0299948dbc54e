#include "solution/solution_model.h"

#include "app/data.h"
#include "cube/move.h"
#include "cube/my_cube.h"
#include "cube/notation.h"
#include "platform/services.h"
#include "solution/starting_cube.h"

namespace solution {

SolutionModel::Status SolutionModel::Ensure(const std::optional<Grid>& captured) {
  if (status_ == Status::NotBuilt) return Build(captured);
  return status_;
}

SolutionModel::Status SolutionModel::Build(const std::optional<Grid>& captured) {
  texts = SolutionSets{};
  instructions.reset();
  stepMoves.clear();
  start = Grid{};
  finish = Grid{};
  startIsCaptured = false;

  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || !prefs->HasKey(pref_keys::kSolution) ||
      prefs->GetString(pref_keys::kSolution).empty()) {
    engine::LogLine("No solution is stored");
    return status_ = Status::Missing;
  }
  texts.testString = prefs->GetString(pref_keys::kSolution);
  texts.CreateSets();
  if (!texts.Readable()) {
    engine::LogLine("The stored solution cannot be read: " + texts.problem);
    return status_ = Status::Unreadable;
  }

  // The one build of the plan: on the entered cube when there is one. The
  // build reports every piece that is no move.
  MyCube working(captured.value_or(SolvedGrid()));
  instructions.emplace(texts.Steps, working);
  ++builds_;
  if (!instructions->readable) {
    instructions.reset();
    engine::LogLine("The stored solution cannot be read");
    return status_ = Status::Unreadable;
  }
  startIsCaptured = captured.has_value() && working.IsSolved();
  if (startIsCaptured) {
    start = *captured;
    finish = working.cube;
  } else {
    engine::LogLine(
        "The entered cube does not match the stored solution; it is shown on the cube "
        "that the solution solves");
    start = solution_cube::Undo(*instructions);
    finish = solution_cube::Reseat(*instructions, start);
  }
  Frame();
  return status_ = Status::Solution;
}

void SolutionModel::Frame() {
  // A replay of what the build has reported already.
  engine::ScopedLogSilence quiet;
  stepMoves.assign(instructions->sets.size(), {});
  for (size_t s = 0; s < instructions->sets.size(); ++s) {
    for (const auto& step : instructions->sets[s].steps) {
      StepMoves frames;
      frames.side = step.orientation;
      const int front = std::max(notation::FaceOfName(step.orientation), FRONT);
      frames.pose = {step.cube[TOP][4], step.cube[front][4]};
      frames.before = step.cube;
      frames.after = step.afterCube;
      MyCube cube(step.cube);
      for (const std::string& piece : plan::Split(step.rawSteps, ' ')) {
        if (plan::Trim(piece).empty()) continue;
        MoveFrame move;
        move.token = piece;
        move.code = notation::MoveCode(piece);
        move.before = cube.cube;
        move.view = cube.RotateCube(step.orientation, cube.cube);
        cube.Move(piece, step.orientation);
        move.after = cube.cube;
        frames.moves.push_back(std::move(move));
      }
      stepMoves[s].push_back(std::move(frames));
    }
  }
}

const StepMoves* SolutionModel::StepAt(Position position) const {
  if (position.set < 0 || position.set >= static_cast<int>(stepMoves.size())) return nullptr;
  const auto& set = stepMoves[static_cast<size_t>(position.set)];
  if (position.step < 0 || position.step >= static_cast<int>(set.size())) return nullptr;
  return &set[static_cast<size_t>(position.step)];
}

std::vector<const MoveFrame*> SolutionModel::MovesOfSet(int set) const {
  std::vector<const MoveFrame*> moves;
  if (set < 0 || set >= static_cast<int>(stepMoves.size())) return moves;
  for (const StepMoves& step : stepMoves[static_cast<size_t>(set)])
    for (const MoveFrame& move : step.moves)
      if (move.code >= 0) moves.push_back(&move);
  return moves;
}

std::vector<Position> SolutionModel::Positions() const {
  std::vector<Position> positions;
  if (!ready()) return positions;
  for (int s = 0; s < static_cast<int>(instructions->sets.size()); ++s) {
    const int steps = std::max(1, instructions->sets[static_cast<size_t>(s)].NumSteps);
    for (int k = 0; k < steps; ++k) positions.push_back({s, k});
  }
  return positions;
}

bool SolutionModel::Has(Position position) const {
  if (!ready() || position.set < 0 || position.set >= static_cast<int>(instructions->sets.size()) ||
      position.step < 0)
    return false;
  const auto& set = instructions->sets[static_cast<size_t>(position.set)];
  return position.step < std::max(1, set.NumSteps);
}

}  // namespace solution
