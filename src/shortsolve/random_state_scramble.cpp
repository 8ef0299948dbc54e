#include "shortsolve/random_state_scramble.h"

#include <array>
#include <optional>

#include "cube/whole_cube.h"
#include "shortsolve/facelets.h"
#include "shortsolve/random_cube.h"

namespace shortsolve {

namespace {

// The letter a scrambler (White on top, Green in front) gives each face of
// the app's hold, by grid face index: the face of the scrambler's hold that
// shows that face's centre colour.
const std::array<char, 6>& ScramblerLetters() {
  static const std::array<char, 6> letters = [] {
    std::optional<Grid> held;
    for (const whole_cube::Rotation& r : whole_cube::AllRotations()) {
      const Grid g = whole_cube::Rotate(SolvedGrid(), r);
      if (g[TOP][4] == WHITE && g[FRONT][4] == GREEN) held = g;
    }
    std::array<char, 6> out{};
    for (int face = 0; face < 6; ++face)
      for (int at = 0; at < 6; ++at)
        if ((*held)[static_cast<size_t>(at)][4] == kSolvedFaceColours[static_cast<size_t>(face)])
          out[static_cast<size_t>(face)] = notation::kFaceLetters[static_cast<size_t>(at)];
    return out;
  }();
  return letters;
}

}  // namespace

bool WithinOneMove(const PieceCube& cube) {
  const PieceCube solved;
  if (cube == solved) return true;
  for (int move = 0; move < kMoves; ++move)
    if (Multiply(cube, MoveCube(move)) == solved) return true;
  return false;
}

std::string ScrambleUndoing(const std::vector<uint8_t>& solution) {
  std::string text;
  for (auto it = solution.rbegin(); it != solution.rend(); ++it) {
    const int move = InverseMove(*it);
    if (!text.empty()) text += ' ';
    text += ScramblerLetters()[static_cast<size_t>(kGridFace[static_cast<size_t>(FaceOf(move))])];
    if (QuartersOf(move) == 2) text += '2';
    if (QuartersOf(move) == 3) text += '\'';
  }
  return text;
}

RandomStateScramble MakeRandomStateScramble(const ShortSolver& solver, RandomSource& random) {
  RandomStateScramble made;
  do {
    made.state = RandomCube(random);
  } while (WithinOneMove(made.state));
  made.cube = DrawPieces(made.state);
  // 21 moves always succeed (the search's own guarantee is 20).
  Limits limits;
  limits.maxLength = 21;
  const ShortSolution solution = solver.Solve(made.cube, limits);
  made.text = ScrambleUndoing(solution.moves);
  made.length = solution.length();
  return made;
}

}  // namespace shortsolve
