#include "learn/method_moves.h"

#include <string_view>

#include "cube/predicates.h"
#include "cube/turns.h"
#include "solver/solver.h"

namespace learn {

namespace {

// Reads the solver's text: a header line opens the next set; "Turn <side>"
// names the side of the move line after it; a move line (empty or starting
// with a space) is one step; an error line stands for a piece not found.
bool ReadText(std::string_view text, MethodSets& sets) {
  int set = -1;
  int side = FRONT;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == ' ') {
      if (set < 0) return false;
      MethodStep step{side, ParseTurns(line)};
      side = FRONT;
      sets[static_cast<size_t>(set)].push_back(std::move(step));
    } else if (line.starts_with("Turn ")) {
      side = notation::FaceOfName(line.substr(5));
      if (side < FRONT || side > LEFT) return false;
    } else if (line.starts_with("Error")) {
      return false;
    } else {
      if (++set >= kSolutionSets) return false;
      side = FRONT;
    }
  }
  return set == kSolutionSets - 1;
}

}  // namespace

std::optional<MethodSets> SolveInSets(const Grid& cube) {
  MovesTest solver;
  solver.cube = cube;
  // The stages one after another, as GenerateSolution runs them, but without
  // storing the text.
  solver.SolveLayer1();
  solver.SolveLayer2();
  solver.SolveLayer3();
  if (solver.notSolvable || !solver.IsStep5Layer3Complete()) return std::nullopt;
  MethodSets sets;
  if (!ReadText(solver.completeSolution, sets)) return std::nullopt;
  return sets;
}

int TaughtSide(int set, const MethodStep& step) {
  constexpr int kCrossSides[4] = {RIGHT, BACK, LEFT, FRONT};
  constexpr int kCornerSides[4] = {FRONT, LEFT, BACK, RIGHT};
  if (set >= 0 && set < 4) return kCrossSides[set];
  if (set >= 4 && set < 8) return kCornerSides[set - 4];
  return step.side;
}

std::vector<notation::Move> ParseTurns(std::string_view text) {
  std::vector<notation::Move> turns;
  size_t at = 0;
  while (at < text.size()) {
    size_t stop = text.find(' ', at);
    if (stop == std::string_view::npos) stop = text.size();
    if (const auto turn = notation::ParseToken(text.substr(at, stop - at))) turns.push_back(*turn);
    at = stop + 1;
  }
  return turns;
}

std::vector<notation::Move> TurnsOfSets(const MethodSets& sets, int first, int last) {
  std::vector<notation::Move> turns;
  for (int set = first < 0 ? 0 : first; set <= last && set < kSolutionSets; ++set)
    for (const MethodStep& step : sets[static_cast<size_t>(set)])
      turns.insert(turns.end(), step.turns.begin(), step.turns.end());
  return turns;
}

void ApplyTurns(Grid& cube, const std::vector<notation::Move>& turns) {
  for (const notation::Move& turn : turns) turns::Turn(cube, turn);
}

}  // namespace learn
