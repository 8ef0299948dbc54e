/*
 * Answers short-solution requests without a background job: Request stores a copy under a new id,
 * and the search runs inside Take, which returns when it ends. Each id gives its answer once. A
 * refusal by the solver and the unavailable state are answers too, with a reason text.
 */
#include "platform/native/in_process_short_solutions.h"

#include "cube/grid.h"
#include "shortsolve/short_solver.h"

namespace engine {

namespace {

// Built on first use and shared by later calls.
const shortsolve::ShortSolver& Solver() {
  static const shortsolve::ShortSolver solver;
  return solver;
}

ShortSolutionAnswer Solve(const ShortSolutionRequest& request) {
  Grid grid{};
  // Nine facelets to a row of the grid: index 13 goes to grid[1][4].
  for (size_t i = 0; i < request.facelets.size(); ++i) grid[i / 9][i % 9] = request.facelets[i];
  shortsolve::Limits limits;
  limits.maxLength = request.maxLength;
  limits.budgetMs = request.budgetMs;
  limits.timeLimitMs = request.timeLimitMs;
  const shortsolve::ShortSolution s = Solver().Solve(grid, limits);
  ShortSolutionAnswer answer;
  // Set before the switch so that refusals carry the search time as well.
  answer.ms = s.search.elapsedMs;
  switch (s.outcome) {
    case shortsolve::Outcome::kSolved:
      answer.kind = ShortSolutionAnswer::Kind::kSolution;
      answer.moves = s.Notation();
      answer.length = s.length();
      return answer;
    case shortsolve::Outcome::kImpossibleColours:
      answer.reason = "impossibleColours";
      break;
    case shortsolve::Outcome::kUnsolvable:
      answer.reason = "unsolvable";
      break;
    case shortsolve::Outcome::kNotFound:
      answer.reason = s.search.timedOut ? "timeLimit" : "noSolutionWithinMaxLength";
      break;
  }
  answer.kind = ShortSolutionAnswer::Kind::kRefused;
  return answer;
}

}  // namespace

int InProcessShortSolutions::Request(const ShortSolutionRequest& request) {
  Prepare();
  const int id = next_++;
  pending_[id] = request;
  requests_.push_back(request);
  return id;
}

std::optional<ShortSolutionAnswer> InProcessShortSolutions::Take(int id) {
  const auto it = pending_.find(id);
  // Holding leaves the request pending, so a later Take can still answer it; an unknown or already
  // taken id stays empty.
  if (it == pending_.end() || held_) return std::nullopt;
  // A copy, because the erase destroys the entry that `it` points to.
  const ShortSolutionRequest request = it->second;
  pending_.erase(it);
  if (unavailable_) {
    ShortSolutionAnswer answer;
    answer.kind = ShortSolutionAnswer::Kind::kUnavailable;
    answer.reason = reason_;
    return answer;
  }
  return Solve(request);
}

}  // namespace engine
