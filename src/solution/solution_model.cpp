/*
 * Turns the stored solution text into the plan that the views share. Build reads and checks the
 * text, picks the starting cube and replays the solution on it; the lookups below then work on
 * that plan. Positions, Has and PlaceAgrees must count the walk alike, or a stored place would
 * point at another step.
 */
#include "solution/solution_model.h"

#include "app/data.h"
#include "cube/predicates.h"
#include "cube/turns.h"
#include "platform/services.h"
#include "solution/starting_cube.h"

namespace solution {

SolutionModel::Status SolutionModel::Ensure(const std::optional<Grid>& captured) {
  // A failed build counts as built too: Missing and Unreadable are returned as they are, and only
  // a direct call of Build reads the text again.
  if (status_ == Status::NotBuilt) return Build(captured);
  return status_;
}

SolutionModel::Status SolutionModel::Build(const std::optional<Grid>& captured) {
  // Everything is cleared first, so a build that fails leaves no plan or cube from an earlier one.
  text.clear();
  solution = method::Solution{};
  instructions.reset();
  start = Grid{};
  finish = Grid{};
  startIsCaptured = false;

  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || !prefs->HasKey(pref_keys::kSolution) ||
      prefs->GetString(pref_keys::kSolution).empty()) {
    engine::LogLine("No solution is stored");
    return status_ = Status::Missing;
  }
  text = prefs->GetString(pref_keys::kSolution);
  // A problem can come from the reader, from an incomplete solution or from the first line that is
  // no moves; any of them stops the build.
  method::TextReading reading = method::Read(text);
  if (reading.solution && !reading.solution->complete())
    reading.problem = "it stops after \"" + std::string(method::kSetNames[method::kLastLayerSet]) +
                      "\": the last layer of its cube cannot be solved";
  else if (reading.solution && reading.solution->HasError())
    for (size_t set = 0; set < reading.solution->sets.size() && reading.problem.empty(); ++set)
      for (const method::Step& step : reading.solution->sets[set])
        if (!step.error.empty()) {
          reading.problem = "set \"" + std::string(method::kSetNames[set]) +
                            "\" holds a line that is no moves: \"" + step.error + "\"";
          break;
        }
  if (!reading.problem.empty()) {
    engine::LogLine("The stored solution cannot be read: " + reading.problem);
    return status_ = Status::Unreadable;
  }
  // Moved only after the checks, so `solution` stays empty for an unreadable text while `text`
  // keeps what was stored.
  solution = std::move(*reading.solution);

  // The one build of the plan: on the entered cube when the solution solves
  // it, else on the cube it solves.
  startIsCaptured =
      captured.has_value() && IsSolved(turns::Turned(*captured, solution_cube::MovesOf(solution)));
  if (!startIsCaptured)
    engine::LogLine(
        "The entered cube does not match the stored solution; it is shown on the cube "
        "that the solution solves");
  start = startIsCaptured ? *captured : solution_cube::Undo(solution);
  // Replaces the plan in place; pointers handed out by StepAt and MovesOfSet end with the old
  // plan.
  instructions.emplace(solution, start);
  finish = instructions->finish;
  // Counts only successful builds, as the earlier returns skip it.
  ++builds_;
  return status_ = Status::Solution;
}

const Instructions::Sets::Steps* SolutionModel::StepAt(Position position) const {
  if (!instructions || position.set < 0 ||
      position.set >= static_cast<int>(instructions->sets.size()))
    return nullptr;
  const auto& steps = instructions->sets[static_cast<size_t>(position.set)].steps;
  if (position.step < 0 || position.step >= static_cast<int>(steps.size())) return nullptr;
  return &steps[static_cast<size_t>(position.step)];
}

// The pointers refer into the plan and last only until the next Build.
std::vector<const MoveFrame*> SolutionModel::MovesOfSet(int set) const {
  std::vector<const MoveFrame*> moves;
  if (!instructions || set < 0 || set >= static_cast<int>(instructions->sets.size())) return moves;
  for (const auto& step : instructions->sets[static_cast<size_t>(set)].steps)
    for (const MoveFrame& move : step.moves) moves.push_back(&move);
  return moves;
}

std::vector<Position> SolutionModel::Positions() const {
  std::vector<Position> positions;
  if (!ready()) return positions;
  for (int s = 0; s < static_cast<int>(instructions->sets.size()); ++s) {
    // Sets with 2, 0 and 1 steps give (0,0), (0,1), (1,0) and (2,0): the solved set still takes
    // one place.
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
  // Step 0 of an already-solved set passes here, although StepAt returns null for it.
  return position.step < std::max(1, set.NumSteps);
}

bool PlaceAgrees(const solution_place::Place& place) {
  engine::ScopedLogSilence quiet;
  SolutionModel model;
  // No entered cube is needed: the walk depends on which steps have moves, not on the cube they
  // are played on.
  if (model.Build(std::nullopt) != SolutionModel::Status::Solution) return false;
  const std::vector<Position> walk = model.Positions();
  if (place.count != static_cast<int>(walk.size()) || place.number < 1 ||
      place.number > place.count)
    return false;
  // `number` counts from 1, so place 1 is walk[0]; the range check above keeps the index valid.
  return walk[static_cast<size_t>(place.number - 1)] == Position{place.set, place.step};
}

}  // namespace solution
