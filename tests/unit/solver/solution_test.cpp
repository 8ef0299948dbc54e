// The solution as data and its stored form: what the reader makes of the
// solver's texts, that the writer gives them back byte for byte, and which
// texts break the layout.
#include "solver/solution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube/predicates.h"
#include "cube/turns.h"
#include "helpers.h"
#include "solver/solver.h"

namespace {

using method::Step;
using notation::Move;

// The solver's text and its solution for the solved cube turned by `moves`,
// or for `grid` as it is.
struct Solved {
  std::string text;
  method::Solution solution;
};
Solved SolveGrid(const Grid& grid) {
  MovesTest solver;
  solver.cube = grid;
  method::Solution solution = solver.Solve();
  return {solver.completeSolution, std::move(solution)};
}

std::vector<Move> Moves(const std::string& tokens) {
  return notation::Read(tokens, notation::kAppHold).moves;
}

// Replaces the first occurrence of `from` in `text` by `to`.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const std::string& FullRunText() {
  static const std::string text =
      SolveGrid(solver_test::Scrambled("F F F B R D D B B U R U F U D R L D L D U B U L U")).text;
  return text;
}

TEST(Solution, TheFullRunReadsAsItsStepsSeenFromTheirSides) {
  const method::TextReading reading = method::Read(FullRunText());
  ASSERT_TRUE(reading.solution) << reading.problem;
  EXPECT_EQ(reading.problem, "");
  const method::Solution& s = *reading.solution;
  ASSERT_TRUE(s.complete());
  // One line each in the first layer, seen from the edge's side in the cross.
  const struct {
    int set;
    size_t step;
    int side;
    const char* moves;  // in the cube's own frame, as the text writes them
  } cases[] = {
      {0, 0, RIGHT, "L' U' L F R' F'"},
      {1, 0, BACK, "U' B B"},
      {2, 0, LEFT, "F' U L L"},
      {3, 0, FRONT, "D' L' D"},
      {4, 0, FRONT, "U R U' R'"},
      {8, 0, BACK, "L U' L' U' B' U B"},
      {8, 1, RIGHT, "U U F' U F U R U' R'"},
      {11, 0, LEFT, "U F U' F' U' L' U L"},
      {13, 3, FRONT, "U U R U R' U R U U R'"},
      {14, 0, FRONT, "U' R' F R' B B R F' R' B B R R U'"},
      {14, 1, FRONT, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.set) + "/" + std::to_string(c.step));
    ASSERT_LT(c.step, s.sets[static_cast<size_t>(c.set)].size());
    const Step& step = s.sets[static_cast<size_t>(c.set)][c.step];
    EXPECT_EQ(step.side, c.side);
    EXPECT_EQ(step.moves, Moves(c.moves));
    EXPECT_EQ(step.error, "");
  }
  const std::vector<size_t> steps = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 4, 2, 2};
  for (int set = 0; set < method::kSets; ++set)
    EXPECT_EQ(s.sets[static_cast<size_t>(set)].size(), steps[static_cast<size_t>(set)]) << set;
  EXPECT_EQ(method::Write(s), FullRunText());
}

// Every text the solver writes: for random cubes, the solved one, one whose
// last layer it cannot solve, and colourings it cannot place a piece of.
TEST(Solution, WhatTheSolverWritesReadsBackAndIsWrittenByteForByte) {
  std::vector<Grid> grids = {SolvedGrid()};
  RandomSource random(8);
  for (int i = 0; i < 300; ++i) grids.push_back(grids::Scramble(random, 1 + random.Below(40)));
  Grid flipped = SolvedGrid();
  grids::FlipEdge(flipped, 1);
  grids.push_back(flipped);
  Grid noRedWhite = SolvedGrid();  // every edge without its white: nothing to place
  for (int e = 0; e < 12; ++e) At(noRedWhite, pieces::kEdges[e][1]) = BLUE;
  grids.push_back(noRedWhite);
  int gaps = 0, errors = 0, stopped = 0;
  for (const Grid& grid : grids) {
    const Solved s = SolveGrid(grid);
    ASSERT_EQ(method::Write(s.solution), s.text);
    const method::TextReading reading = method::Read(s.text);
    ASSERT_TRUE(reading.solution) << reading.problem << "\n" << s.text;
    ASSERT_EQ(*reading.solution, s.solution);
    for (const auto& set : s.solution.sets)
      for (const Step& step : set) gaps += !step.gaps.empty(), errors += !step.error.empty();
    stopped += !s.solution.complete();
    // The moves in order solve the cube the text was made for.
    if (s.solution.complete() && !s.solution.HasError()) {
      Grid replayed = grid;
      for (const auto& set : s.solution.sets)
        for (const Step& step : set) replayed = turns::Turned(replayed, step.moves);
      ASSERT_TRUE(IsSolved(replayed));
    }
  }
  EXPECT_GT(gaps, 0) << "the cases written with a double space came up";
  EXPECT_GT(errors, 0) << "white edges not found";
  EXPECT_EQ(stopped, 1);
}

TEST(Solution, ATextThatStopsAfterTheYellowPlusHeaderHoldsThirteenSets) {
  Grid flipped = SolvedGrid();
  std::swap(flipped[TOP][7], flipped[FRONT][1]);
  const std::string text = SolveGrid(flipped).text;
  ASSERT_TRUE(text.ends_with("RedGreenEdge\n\nTopYellowPlus\n"));
  const method::TextReading reading = method::Read(text);
  ASSERT_TRUE(reading.solution) << reading.problem;
  EXPECT_EQ(reading.solution->sets.size(), 13u);
  EXPECT_FALSE(reading.solution->complete());
  EXPECT_TRUE(reading.solution->sets[12].empty());
  // Anything after that header makes it a text with its headers missing.
  EXPECT_EQ(method::Read(text + " U\n").problem, "header \"TopYellowCorner\" is missing");
}

TEST(Solution, ErrorAndOddMoveLinesAreKeptAsWritten) {
  std::string text =
      Replace(FullRunText(), " L' U' L F R' F'", "Error: Could not find Red White edge");
  text = Replace(text, " D' L' D", "Error");
  text = Replace(text, " F U R U' R' F'", "  F U  R X");
  text = Replace(text, " U' B B", "  U' B B");
  const method::TextReading reading = method::Read(text);
  ASSERT_TRUE(reading.solution) << reading.problem;
  const method::Solution& s = *reading.solution;
  EXPECT_EQ(s.sets[0][0].error, "Error: Could not find Red White edge");
  EXPECT_TRUE(s.sets[0][0].moves.empty());
  EXPECT_EQ(s.sets[3][0].error, "Error");
  EXPECT_EQ(s.sets[12][0].error, "  F U  R X");
  EXPECT_EQ(s.sets[1][0].gaps, std::vector<int>{0});
  EXPECT_EQ(s.sets[1][0].moves, Moves("U' B B"));
  EXPECT_TRUE(s.HasError());
  EXPECT_EQ(method::Write(s), text);
  // "Turn Front" names the front, which the writer leaves unsaid.
  const std::string front = Replace(FullRunText(), "Turn Left\n U F U'", "Turn Front\n U F U'");
  const method::TextReading fromFront = method::Read(front);
  ASSERT_TRUE(fromFront.solution);
  EXPECT_EQ(fromFront.solution->sets[11][0].side, FRONT);
}

TEST(Solution, BrokenLayoutsAreRefusedWithWhatBreaksThem) {
  const std::string& full = FullRunText();
  struct Case {
    const char* what;
    std::string text;
    const char* problem;  // part of the reported problem
  };
  const Case cases[] = {
      {"empty text", "", "empty"},
      {"no final line break", full.substr(0, full.size() - 1), "line break"},
      {"truncated in a line", full.substr(0, full.find(" L' R U F F")), "line break"},
      {"header of set 7 on the last line", full.substr(0, full.find("WhiteBlueOrangeCorner") + 22),
       "\"GreenOrangeEdge\" is missing"},
      {"missing middle header", Replace(full, "BlueRedEdge\n", ""), "\"BlueRedEdge\" is missing"},
      {"missing first header", full.substr(15), "\"RightWhiteEdge\" is missing"},
      {"repeated header", full + "TopCorners\n", "\"TopCorners\" appears twice"},
      {"headers out of order",
       Replace(Replace(Replace(full, "TopCorners\n", "#\n"), "TopEdges\n", "TopCorners\n"), "#\n",
               "TopEdges\n"),
       "\"TopEdges\" stands before \"TopCorners\""},
      {"cross set with two lines", Replace(full, " U' B B\n", " U' B B\n B\n"),
       "\"BackWhiteEdge\" does not hold exactly one line"},
      {"cross set with no line", Replace(full, " U' B B\n", ""), "exactly one line"},
      {"corner set with an orientation line", Replace(full, " U R U' R'\n", "Turn Right\n"),
       "orientation line"},
      {"orientation line at the end of a set",
       Replace(full, " U F U' F' U' L' U L\nTopYellowPlus", "TopYellowPlus"),
       "not followed by its move line"},
      {"orientation line before an empty line",
       Replace(full, "Turn Right\n U U F' U F U R U' R'", "Turn Right\n\n U U F' U F U R U' R'"),
       "not followed by its move line"},
      {"orientation line before an orientation line",
       Replace(full, "Turn Back\n L U'", "Turn Back\nTurn Left\n L U'"),
       "not followed by its move line"},
      {"orientation line last in the text", full + "Turn Left\n", "not followed"},
      {"carriage returns",
       [&] {
         std::string crlf;
         for (char c : full) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return crlf;
       }(),
       "missing"},
      {"header with a trailing blank", Replace(full, "TopCorners\n", "TopCorners \n"), "missing"},
  };
  for (const Case& c : cases) {
    const method::TextReading reading = method::Read(c.text);
    EXPECT_FALSE(reading.solution) << c.what;
    EXPECT_NE(reading.problem.find(c.problem), std::string::npos)
        << c.what << ": " << reading.problem;
  }
  // Without any one of its headers the text is refused.
  for (std::string_view name : method::kSetNames)
    EXPECT_FALSE(method::Read(Replace(full, std::string(name) + "\n", "")).solution) << name;
}

TEST(Solution, TheSolvedCubesTextHoldsNothingToDo) {
  const method::TextReading reading = method::Read(SolveGrid(SolvedGrid()).text);
  ASSERT_TRUE(reading.solution) << reading.problem;
  for (int set = 0; set < method::kSets; ++set) {
    const auto& steps = reading.solution->sets[static_cast<size_t>(set)];
    // An empty line in each set of the first two layers, none in the last.
    EXPECT_EQ(steps.size(), set < method::kLastLayerSet ? 1u : 0u) << set;
    for (const Step& step : steps) EXPECT_FALSE(step.HasMoves()) << set;
  }
}

// A step's moves named as the user holding its side towards them names them:
// the side faces renamed, Top and Bottom as they are, the gaps kept.
TEST(Solution, AMoveLineNamesTheMovesAsSeenFromAHold) {
  Step step;
  step.moves = Moves("F R' U D' B L");
  const struct {
    int side;
    const char* line;
  } cases[] = {{FRONT, " F R' U D' B L"},
               {RIGHT, " L F' U D' R B"},
               {BACK, " B L' U D' F R"},
               {LEFT, " R B' U D' L F"}};
  for (const auto& c : cases)
    EXPECT_EQ(method::MoveLine(step, notation::SideHold(c.side)), c.line) << c.side;
  step.gaps = {0, 2, 6};
  EXPECT_EQ(method::MoveLine(step), "  F R'  U D' B L ");
  step.error = "Error";
  EXPECT_EQ(method::MoveLine(step), "Error");
}

TEST(Solution, OrientationLinesNameTheSideWithBlanksAroundThem) {
  const struct {
    const char* line;
    int side;
  } cases[] = {{"Turn Left", LEFT},   {"  Turn Back \t", BACK}, {"Turn Right", RIGHT},
               {"Turn Front", FRONT}, {"Turn  Left", -1},       {"turn left", -1},
               {"Turn Up", -1},       {"Turn Top", -1},         {"", -1},
               {" L U' L'", -1}};
  for (const auto& c : cases) EXPECT_EQ(method::SideOfOrientationLine(c.line), c.side) << c.line;
}

}  // namespace
