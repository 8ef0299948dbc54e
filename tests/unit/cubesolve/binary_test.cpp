// The cubesolve executable: exit codes and one-line messages for every kind of
// bad input, standard input, and agreement of the three ways to give a cube.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli.h"
#include "cube/pieces.h"

namespace {

struct Result {
  int code = -1;
  std::string out, err;
};

std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs the real binary with `args` and `input` on standard input.
Result Cubesolve(const std::vector<std::string>& args, const std::string& input = "") {
  const std::string dir = ::testing::TempDir();
  const std::string base = dir + "cubesolve_" + std::to_string(::getpid());
  std::ofstream(base + ".in", std::ios::binary) << input;
  std::string command = Quote(CUBESOLVE_BINARY);
  for (const auto& a : args) command += " " + Quote(a);
  command +=
      " <" + Quote(base + ".in") + " >" + Quote(base + ".out") + " 2>" + Quote(base + ".err");
  const int status = std::system(command.c_str());
  Result r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = Slurp(base + ".out");
  r.err = Slurp(base + ".err");
  return r;
}

std::string Letters(const Grid& g) {
  return cubesolve::ToColourLetters(g);
}

Grid Swapped(Grid g, notation::Facelet a, notation::Facelet b) {
  std::swap(g[a.face][a.sticker], g[b.face][b.sticker]);
  return g;
}

const std::string kSolved = Letters(SolvedGrid());

TEST(CubesolveBinary, BadInputTable) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int code;
    std::string message;  // part of the one stderr line
  };
  std::string badLetter = kSolved;
  badLetter[9] = 'X';
  Grid twisted = SolvedGrid();  // top front-right corner turned once
  twisted[TOP][8] = ORANGE, twisted[RIGHT][0] = GREEN, twisted[FRONT][2] = YELLOW;
  Grid centres = Swapped(SolvedGrid(), {FRONT, 4}, {BACK, 4});
  Grid tooMany = SolvedGrid();
  tooMany[FRONT][0] = BLUE;
  const std::vector<Case> cases = {
      {"no cube", {}, "", 2, "no cube given"},
      {"too few letters", {kSolved.substr(1)}, "", 2, "expected 54 colour letters, got 53"},
      {"too many letters", {kSolved + "G"}, "", 2, "expected 54 colour letters, got 55"},
      {"bad letter", {badLetter}, "", 2, "bad colour letter 'X' at position 10 (Right 0)"},
      {"bad byte", {"-"}, std::string("GG\xff"), 2, "bad colour letter byte 0xFF at position 3"},
      {"empty stdin", {"-"}, "", 2, "expected 54 colour letters, got 0"},
      {"letters and dash", {"GGG", "-"}, "", 2, "give no letters with it"},
      {"unknown move", {"--scramble", "F R3 U"}, "", 2, "unknown move token 'R3' (move 2)"},
      {"lower-case move", {"--scramble", "f"}, "", 2, "unknown move token 'f' (move 1)"},
      {"scramble without value", {"--scramble"}, "", 2, "--scramble needs a value"},
      {"facelet letter",
       {"--facelets", std::string(53, 'U') + "G"},
       "",
       2,
       "bad facelet letter 'G' at position 54 (B9, Back 8)"},
      {"facelet length", {"--facelets", "UUU"}, "", 2, "expected 54 facelet letters, got 3"},
      {"unknown option", {"--frobnicate"}, "", 2, "unknown option '--frobnicate'"},
      {"short option", {"-x"}, "", 2, "unknown option '-x'"},
      {"two cubes", {"--random", "--scramble", "F"}, "", 2, "give one cube only"},
      {"two formats", {"--json", "--moves", "--random"}, "", 2, "choose one output format"},
      {"seed without random", {"--seed", "4", kSolved}, "", 2, "--seed goes with --random"},
      {"bad seed", {"--random", "--seed", "4x"}, "", 2, "--seed needs a whole number"},
      {"colour count",
       {Letters(tooMany)},
       "",
       3,
       "BLUE appears 10 times, GREEN appears 8 times (every colour must appear 9 times)"},
      {"doubled edge",
       {Letters(Swapped(SolvedGrid(), {FRONT, 1}, {RIGHT, 3}))},
       "",
       3,
       "edge YELLOW-GREEN is missing; edge YELLOW-ORANGE appears twice; edge GREEN-ORANGE is "
       "missing; the edge at Front 5/Right 3 shows GREEN-GREEN, which no edge has"},
      {"doubled corner",
       {Letters(Swapped(SolvedGrid(), {LEFT, 2}, {RIGHT, 1}))},
       "",
       3,
       "corner GREEN-ORANGE-YELLOW appears twice"},
      {"flipped edge",
       {Letters(Swapped(SolvedGrid(), {TOP, 7}, {FRONT, 1}))},
       "",
       4,
       "unsolvable cube: an edge is flipped (1 edge flipped, an odd number)"},
      {"twisted corner", {Letters(twisted)}, "", 4, "a corner is twisted"},
      {"swapped pieces",
       {Letters(Swapped(Swapped(SolvedGrid(), {TOP, 7}, {TOP, 5}), {FRONT, 1}, {RIGHT, 1}))},
       "",
       4,
       "two pieces are swapped"},
      {"mirrored corner",
       {Letters(Swapped(SolvedGrid(), {RIGHT, 0}, {FRONT, 2}))},
       "",
       4,
       "the corner at Top 8/Right 0/Front 2 shows its colours in mirror order"},
      {"centres",
       {Letters(centres)},
       "",
       4,
       "the centres are not in the standard scheme (Front GREEN, Right ORANGE, Back BLUE, Left "
       "RED, Top YELLOW, Bottom WHITE): Front shows BLUE, Back shows GREEN"},
  };
  for (const Case& c : cases) {
    const Result r = Cubesolve(c.args, c.input);
    EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(r.err.rfind("cubesolve: ", 0), 0u) << c.name;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.name << ": one line: " << r.err;
    EXPECT_EQ(r.out, "") << c.name;
  }
}

TEST(CubesolveBinary, JsonIsWrittenAlsoForAFailingCube) {
  const Result r = Cubesolve({"--json", Letters(Swapped(SolvedGrid(), {TOP, 7}, {FRONT, 1}))});
  EXPECT_EQ(r.code, 4);
  EXPECT_NE(r.out.find("\"broken\":[\"flippedEdge\"]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"solvable\":false"), std::string::npos);
}

TEST(CubesolveBinary, FaceletsLettersAndScrambleAgree) {
  for (const std::string& scramble :
       {std::string(""), std::string("F R2 U' B L2 D F' R U2 L'"),
        std::string("F F F B R D D B B U R U F U D R L D L D U B U L U")}) {
    const Grid g =
        cubesolve::ApplyScramble(SolvedGrid(), *cubesolve::ParseScramble(scramble).value);
    const Result byScramble = Cubesolve({"--scramble", scramble});
    const Result byFacelets = Cubesolve({"--facelets", cubesolve::ToFacelets(g)});
    const Result byLetters = Cubesolve({"-"}, Letters(g) + "\n");
    ASSERT_EQ(byScramble.code, 0) << byScramble.err;
    EXPECT_EQ(byFacelets.code, 0) << byFacelets.err;
    EXPECT_EQ(byLetters.code, 0) << byLetters.err;
    EXPECT_EQ(byFacelets.out, byScramble.out) << scramble;
    EXPECT_EQ(byLetters.out, byScramble.out) << scramble;
    EXPECT_EQ(byScramble.err, "");
  }
  const Result solved = Cubesolve({"--facelets", "-"}, cubesolve::ToFacelets(SolvedGrid()));
  EXPECT_EQ(solved.code, 0);
  EXPECT_EQ(solved.out.rfind("RightWhiteEdge\n\nBackWhiteEdge\n", 0), 0u) << solved.out;
}

TEST(CubesolveBinary, RandomWithSeedIsRepeatableAndSolves) {
  const Result a = Cubesolve({"--random", "--seed", "7", "--moves"});
  const Result b = Cubesolve({"--random", "--seed=7", "--moves"});
  ASSERT_EQ(a.code, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(a.err, b.err);
  EXPECT_NE(a.err.find("random scramble (--seed 7): "), std::string::npos);
  EXPECT_EQ(Cubesolve({"--random"}).code, 0);
  const Result help = Cubesolve({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--facelets"), std::string::npos);
}

}  // namespace
