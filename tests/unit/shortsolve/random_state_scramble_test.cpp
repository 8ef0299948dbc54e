// Random-state scrambles read back through the app's own scramble reader:
// each gives the cube it was made from, within 21 moves and never turning
// one face twice in a row; the cubes they give are evenly spread over the
// pieces' twists, flips, places and parity.
#include "shortsolve/random_state_scramble.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "cube/scramble.h"
#include "cube/piece_cube.h"
#include "shortsolve_fixture.h"

namespace shortsolve {
namespace {

std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> tokens;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t at = text.find(' ', from);
    tokens.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return tokens;
}

// One seeded run of scrambles, made once for the tests below.
const std::vector<RandomStateScramble>& SeededScrambles() {
  static const std::vector<RandomStateScramble> made = [] {
    RandomSource random(24);
    std::vector<RandomStateScramble> out;
    for (int i = 0; i < SHORTSOLVE_RANDOM_CUBES; ++i)
      out.push_back(MakeRandomStateScramble(SharedSolver(), random));
    return out;
  }();
  return made;
}

TEST(RandomStateScramble, EachGivesItsCubeInAtMost21MovesNoFaceTwiceInARow) {
  for (const RandomStateScramble& s : SeededScrambles()) {
    const std::vector<std::string> tokens = Tokens(s.text);
    ASSERT_EQ(static_cast<int>(tokens.size()), s.length) << s.text;
    ASSERT_GE(s.length, 2) << s.text;
    ASSERT_LE(s.length, 21) << s.text;
    for (size_t i = 0; i < tokens.size(); ++i) {
      const std::string& t = tokens[i];
      ASSERT_TRUE(t.size() == 1 || (t.size() == 2 && (t[1] == '2' || t[1] == '\''))) << s.text;
      ASSERT_NE(notation::kFaceLetters.find(t[0]), std::string_view::npos) << s.text;
      if (i > 0) {
        ASSERT_NE(t[0], tokens[i - 1][0]) << s.text;
      }
    }
    const notation::Reading reading = scramble::Read(s.text);
    ASSERT_TRUE(reading.ok()) << s.text;
    ASSERT_EQ(static_cast<int>(reading.moves.size()), s.length) << s.text;
    const Grid given = scramble::ScrambledCube(reading.moves);
    ASSERT_EQ(given, s.cube) << s.text;
    ASSERT_EQ(ReadPieces(given), s.state) << s.text;
  }
}

// Pearson's chi-square of `counts` against equal shares.
template <size_t N>
double ChiSquare(const std::array<int, N>& counts) {
  double total = 0;
  for (int c : counts) total += c;
  const double expected = total / N;
  double chi = 0;
  for (int c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

TEST(RandomStateScramble, TheCubesGivenAreUniformOverTwistsFlipsPlacesAndParity) {
  std::array<int, 3> cornerTwist{};  // the twist of the piece in slot UFR
  std::array<int, 2> edgeFlip{};     // the flip of the piece in slot UF
  std::array<int, 2> parity{};       // of the corner permutation (the edges' is the same)
  std::array<int, 8> cornerInUfr{};  // which corner sits in slot UFR
  std::array<int, 12> edgeInUf{};    // which edge sits in slot UF
  for (const RandomStateScramble& s : SeededScrambles()) {
    // The state the scramble gives, not the one it was made from.
    const std::optional<PieceCube> c =
        ReadPieces(scramble::ScrambledCube(scramble::Read(s.text).moves));
    ASSERT_TRUE(c.has_value()) << s.text;
    ASSERT_EQ(OddCornerPermutation(*c), OddEdgePermutation(*c)) << s.text;
    ++cornerTwist[c->co[UFR]];
    ++edgeFlip[c->eo[UF]];
    ++parity[OddCornerPermutation(*c) ? 1 : 0];
    ++cornerInUfr[c->cp[UFR]];
    ++edgeInUf[c->ep[UF]];
  }
  // Chi-square bounds that a uniform source exceeds once in a thousand runs.
  EXPECT_LT(ChiSquare(cornerTwist), 13.82);  // 2 degrees of freedom
  EXPECT_LT(ChiSquare(edgeFlip), 10.83);     // 1
  EXPECT_LT(ChiSquare(parity), 10.83);       // 1
  EXPECT_LT(ChiSquare(cornerInUfr), 24.32);  // 7
  EXPECT_LT(ChiSquare(edgeInUf), 31.26);     // 11
}

TEST(RandomStateScramble, ASeedGivesTheSameScramblesAnotherSeedOthers) {
  RandomSource a(7), b(7), c(8);
  for (int i = 0; i < 5; ++i) {
    const std::string first = MakeRandomStateScramble(SharedSolver(), a).text;
    EXPECT_EQ(first, MakeRandomStateScramble(SharedSolver(), b).text) << i;
    EXPECT_NE(first, MakeRandomStateScramble(SharedSolver(), c).text) << i;
  }
}

// Solutions in the app's hold (Yellow on top) undone for a scrambler holding
// White on top: the scrambler's U is the app's Bottom, R its Left.
TEST(RandomStateScramble, ASolutionIsUndoneInTheScramblersHold) {
  const auto code = [](int face, int quarters) {
    return static_cast<uint8_t>(3 * face + quarters - 1);
  };
  struct Case {
    std::vector<uint8_t> solution;
    const char* scramble;
  };
  const std::vector<Case> cases = {
      {{}, ""},
      {{code(kU, 1)}, "D'"},
      {{code(kD, 3)}, "U"},
      {{code(kR, 1), code(kU, 2)}, "D2 L'"},
      {{code(kF, 1), code(kL, 3), code(kB, 2)}, "B2 R F'"},
  };
  for (const Case& c : cases) {
    const std::string text = ScrambleUndoing(c.solution);
    EXPECT_EQ(text, c.scramble);
    // The solution solves the cube the scramble gives.
    Grid grid = scramble::ScrambledCube(scramble::Read(text).moves);
    for (uint8_t m : c.solution) ApplyMove(grid, m);
    EXPECT_EQ(grid, SolvedGrid()) << c.scramble;
  }
}

TEST(RandomStateScramble, StatesOneMoveFromSolvedAreNoScrambles) {
  EXPECT_TRUE(WithinOneMove(PieceCube{}));
  for (int m = 0; m < kMoves; ++m) {
    EXPECT_TRUE(WithinOneMove(MoveCube(m))) << MoveName(m);
    // A second turn of another face makes a state that needs two.
    const int other = (m + 3) % kMoves;
    EXPECT_FALSE(WithinOneMove(Multiply(MoveCube(m), MoveCube(other)))) << m << " " << other;
  }
  // R then R is one half turn.
  EXPECT_TRUE(WithinOneMove(Multiply(MoveCube(3 * kR), MoveCube(3 * kR))));
}

}  // namespace
}  // namespace shortsolve
