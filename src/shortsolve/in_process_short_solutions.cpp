/*
 * Serves solve and scramble requests without a worker. The request methods only record the work in
 * pending_ under a new id; Take removes the entry and computes the answer on the caller's thread,
 * so that call can take as long as the search does. Both kinds of work share one solver.
 */
#include "shortsolve/in_process_short_solutions.h"

#include <random>

#include "cube/grid.h"
#include "shortsolve/random_state_scramble.h"
#include "shortsolve/short_solver.h"

namespace shortsolve {

namespace {

const ShortSolver& Solver() {
  // Constructed on the first call; the language makes this initialisation safe across threads.
  static const ShortSolver solver;
  return solver;
}

engine::ShortSolutionAnswer Solve(const engine::ShortSolutionRequest& request) {
  Grid grid{};
  // Facelets come nine to a face, so number 13 lands in grid[1][4].
  for (size_t i = 0; i < request.facelets.size(); ++i) grid[i / 9][i % 9] = request.facelets[i];
  Limits limits;
  limits.maxLength = request.maxLength;
  limits.budgetMs = request.budgetMs;
  limits.timeLimitMs = request.timeLimitMs;
  const ShortSolution s = Solver().Solve(grid, limits);
  engine::ShortSolutionAnswer answer;
  answer.ms = s.search.elapsedMs;
  switch (s.outcome) {
    case Outcome::kSolved:
      answer.kind = engine::ShortSolutionAnswer::Kind::kSolution;
      answer.moves = s.Notation();
      answer.length = s.length();
      return answer;
    case Outcome::kImpossibleColours:
      answer.reason = "impossibleColours";
      break;
    case Outcome::kUnsolvable:
      answer.reason = "unsolvable";
      break;
    case Outcome::kNotFound:
      answer.reason = s.search.timedOut ? "timeLimit" : "noSolutionWithinMaxLength";
      break;
  }
  // Every outcome but kSolved ends here with its reason set.
  answer.kind = engine::ShortSolutionAnswer::Kind::kRefused;
  return answer;
}

}  // namespace

int InProcessShortSolutions::Request(const engine::ShortSolutionRequest& request) {
  // Also raises the count that prepares() reports.
  Prepare();
  const int id = next_++;
  pending_[id] = {request, false, 0};
  requests_.push_back(request);
  return id;
}

int InProcessShortSolutions::RequestScramble(std::optional<uint64_t> seed) {
  Prepare();
  const int id = next_++;
  scrambles_.push_back(seed);
  // Two draws fill the high and low halves of the seed. The drawn seed goes into pending_ only;
  // scrambles_ keeps what the caller passed.
  const uint64_t drawn =
      seed ? *seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  pending_[id] = {{}, true, drawn};
  return id;
}

std::optional<engine::ShortSolutionAnswer> InProcessShortSolutions::Take(int id) {
  const auto it = pending_.find(id);
  // A held request stays pending and can be taken later; an id already taken finds nothing.
  if (it == pending_.end() || held_) return std::nullopt;
  // Copied first, because erasing invalidates the iterator. An unavailable answer uses up the id
  // as well.
  const Pending request = it->second;
  pending_.erase(it);
  engine::ShortSolutionAnswer answer;
  if (unavailable_) {
    answer.kind = engine::ShortSolutionAnswer::Kind::kUnavailable;
    answer.reason = reason_;
    return answer;
  }
  if (!request.scramble) return Solve(request.solve);
  RandomSource random(request.seed);
  const RandomStateScramble made = MakeRandomStateScramble(Solver(), random);
  answer.kind = engine::ShortSolutionAnswer::Kind::kScramble;
  answer.moves = made.text;
  answer.length = made.length;
  return answer;
}

}  // namespace shortsolve
