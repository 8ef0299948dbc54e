#include "shortsolve/short_solver.h"

#include "cube/move.h"
#include "cube/piece_cube.h"
#include "cube/turns.h"

namespace shortsolve {

std::string MoveName(int move) {
  return std::string(notation::TokenOf(notation::MoveOfFaceTurnCode(move)));
}

std::vector<notation::Move> MovesOf(const std::vector<uint8_t>& moves) {
  std::vector<notation::Move> all;
  all.reserve(moves.size());
  for (uint8_t m : moves) all.push_back(notation::MoveOfFaceTurnCode(m));
  return all;
}

std::string Notation(const std::vector<uint8_t>& moves) {
  return notation::Print(MovesOf(moves), notation::kAppHold);
}

std::string ShortSolution::Notation() const {
  return shortsolve::Notation(moves);
}

void ApplyMove(Grid& grid, int move) {
  turns::Turn(grid, notation::MoveOfFaceTurnCode(move));
}

ShortSolver::ShortSolver() : setupMs_(-NowMs()) {
  setupMs_ += NowMs();
}

ShortSolution ShortSolver::Solve(const Grid& grid, const Limits& limits) const {
  ShortSolution solution;
  solution.diagnosis = Diagnose(grid);
  if (!solution.diagnosis.validColours) {
    solution.outcome = Outcome::kImpossibleColours;
    return solution;
  }
  // A cube held another way (its centres a whole-cube turn of the standard
  // scheme) is solved as it is held: its colours are read relative to its
  // own centres, and the moves turn the faces as entered.
  const Diagnosis& d = solution.diagnosis;
  if (!d.broken.empty() || !(d.centresStandard || d.centresTurned)) {
    solution.outcome = Outcome::kUnsolvable;
    return solution;
  }
  std::array<int32_t, 6> centres{};
  for (size_t face = 0; face < 6; ++face) centres[face] = grid[face][4];
  const std::optional<PieceCube> cube = ReadPieces(grid, centres);
  if (!cube) {  // the diagnosis has read the same pieces
    solution.outcome = Outcome::kUnsolvable;
    return solution;
  }
  Search search(tables_);
  solution.search = search.Run(*cube, limits);
  solution.outcome = solution.search.found ? Outcome::kSolved : Outcome::kNotFound;
  solution.moves = solution.search.moves;
  return solution;
}

}  // namespace shortsolve
