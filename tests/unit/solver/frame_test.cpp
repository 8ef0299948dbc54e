// The solver frame: solution text, ExecuteSolution, IsSolvable, set-up.
#include <gtest/gtest.h>

#include "cube/predicates.h"
#include "cube/turns.h"
#include "helpers.h"
#include "platform/memory_services.h"
#include "solver/solver.h"

using solver_test::Lines;
using solver_test::Scrambled;
using solver_test::SolvedFirstTwoLayers;

namespace {

// A solved cube needs no moves, so its text is the helper's lines for the first two layers
// followed by the bare headers of the last layer.
std::string SolvedCubeText() {
  auto lines = SolvedFirstTwoLayers();
  for (const char* header : {"TopYellowPlus", "TopYellowCorner", "TopCorners", "TopEdges"})
    lines.push_back(header);
  return Lines(lines);
}

// Pins the whole text, spaces and blank line included. Move lines start with a space, headers and
// Turn lines do not. A change in the choice of moves fails here even if the cube still ends up
// solved.
TEST(SolverFrame, FullRunGivesTheExactText) {
  engine::ScopedMemoryServices services;
  MovesTest solver;
  solver.cube = Scrambled("F F F B R D D B B U R U F U D R L D L D U B U L U");
  solver.GenerateSolution();
  const std::string expected = Lines({
      "RightWhiteEdge",
      " L' U' L F R' F'",
      "BackWhiteEdge",
      " U' B B",
      "LeftWhiteEdge",
      " F' U L L",
      "FrontWhiteEdge",
      " D' L' D",
      "WhiteGreenOrangeCorner",
      " U R U' R'",
      "WhiteGreenRedCorner",
      " U L' U L F U U F'",
      "WhiteRedBlueCorner",
      " B U B B U U B",
      "WhiteBlueOrangeCorner",
      " B U' B'",
      "GreenOrangeEdge",
      "Turn Back",
      " L U' L' U' B' U B",
      "Turn Right",
      " U U F' U F U R U' R'",
      "OrangeBlueEdge",
      "Turn Left",
      " F U' F' U' L' U L",
      "Turn Back",
      " U U R' U R U B U' B'",
      "BlueRedEdge",
      "Turn Left",
      " F U' F' U' L' U L",
      "Turn Left",
      " U B' U B U L U' L'",
      "RedGreenEdge",
      "Turn Left",
      " U F U' F' U' L' U L",
      "TopYellowPlus",
      " F U R U' R' F'",
      "TopYellowCorner",
      " R U R' U R U U R'",
      " U U R U R' U R U U R'",
      " R U R' U R U U R'",
      " U U R U R' U R U U R'",
      "TopCorners",
      " U' R' F R' B B R F' R' B B R R U'",
      "",
      "TopEdges",
      " F F U L R' F F L' R U F F",
      " U U F F U' L R' F F L' R U' F F U U",
  });
  EXPECT_EQ(solver.completeSolution, expected);
  // The same text is stored under the key Solution, which is where the other tests read it.
  EXPECT_EQ(services.prefs.GetString("Solution"), expected);
  EXPECT_TRUE(solver.IsStep5Layer3Complete());
  EXPECT_FALSE(solver.notSolvable);
  // After a run the moves are found in completeSolution; solution is left empty.
  EXPECT_TRUE(solver.solution.empty());
}

TEST(SolverFrame, SolvedCubeGivesHeadersOnly) {
  engine::ScopedMemoryServices services;
  MovesTest solver;
  solver.InitializeCube();
  solver.GenerateSolution();
  EXPECT_EQ(services.prefs.GetString("Solution"), SolvedCubeText());
  EXPECT_FALSE(solver.notSolvable);
  // Headers without moves must also mean that the cube was not turned.
  EXPECT_EQ(solver.cube, SolvedGrid());
}

TEST(SolverFrame, FlippedTopEdgeStopsAfterTopYellowPlusAndNextSolveClearsTheFlag) {
  engine::ScopedMemoryServices services;
  MovesTest solver;
  solver.InitializeCube();
  // These are the two stickers of the top-front edge. Swapping them flips one edge and leaves the
  // first two layers solved, so the run gets as far as the top cross.
  std::swap(solver.cube[TOP][7], solver.cube[FRONT][1]);
  solver.GenerateSolution();
  // The text ends at the header of the step that failed: no moves under it and no later headers.
  auto lines = SolvedFirstTwoLayers();
  lines.push_back("TopYellowPlus");
  EXPECT_EQ(services.prefs.GetString("Solution"), Lines(lines));
  EXPECT_TRUE(solver.notSolvable);

  // The solver is reused without any reset, so the flag from the first run is still up when this
  // one starts.
  solver.cube = Scrambled("R U F");
  solver.GenerateSolution();
  EXPECT_FALSE(solver.notSolvable);
  EXPECT_TRUE(solver.IsStep5Layer3Complete());
  const std::string text = services.prefs.GetString("Solution");
  EXPECT_EQ(text, solver.completeSolution);
  // Searching backwards from position 0 can match only at the start, so this says the text begins
  // with that header.
  EXPECT_EQ(text.rfind("RightWhiteEdge\n", 0), 0u);
  // The header of the last step shows that the run was not cut short.
  EXPECT_NE(text.find("TopEdges\n"), std::string::npos);
}

// The text is split at single spaces and piece 0 is passed over whatever it holds. Move texts
// start with a space, which makes that piece empty; without the space a real turn is lost, so "F
// R" makes only R.
TEST(SolverFrame, ExecuteSolutionSkipsTheFirstPieceAndEmptyOrUnknownPieces) {
  struct Case {
    std::string solution;
    std::string equivalent;  // the turns it must make
  };
  // Only exact tokens turn a face: X, F2, f and R'' are passed over and just U remains. "Error" is
  // itself the first piece, so it changes nothing.
  const Case cases[] = {
      {" F  R'", "F R'"}, {"F R", "R"}, {"", ""}, {" ", ""}, {" X F2 f R'' U", "U"}, {"Error", ""},
  };
  for (const Case& c : cases) {
    MovesTest solver;
    solver.cube = Scrambled("R U' L D");
    const Grid start = solver.cube;
    solver.solution = c.solution;
    solver.ExecuteSolution();
    EXPECT_EQ(solver.cube, solver_test::Apply(start, c.equivalent)) << '"' << c.solution << '"';
    // Running the text must not consume or rewrite it.
    EXPECT_EQ(solver.solution, c.solution);
  }
  MovesTest solver;
  solver.solution = " F  R'";
  solver.ExecuteSolution();
  // All pieces stay in steps, the empty ones too, so its indices do not count turns.
  EXPECT_EQ(solver.steps, (std::vector<std::string>{"", "F", "", "R'"}));
}

// The answer depends on whether the number of yellow top edges is even: 4, 2 and 0 give true, 3
// and 1 give false. It is a parity check, so true alone does not prove that a cube can be solved;
// the painted grids here are not real cubes.
TEST(SolverFrame, IsSolvableCountsYellowTopEdges) {
  MovesTest solver;
  solver.InitializeCube();
  EXPECT_TRUE(solver.IsSolvable());
  solver.cube[TOP][1] = RED;
  EXPECT_FALSE(solver.IsSolvable());
  solver.cube[TOP][7] = BLUE;
  EXPECT_TRUE(solver.IsSolvable());
  solver.cube[TOP][3] = GREEN;
  EXPECT_FALSE(solver.IsSolvable());
  solver.cube[TOP][5] = GREEN;
  EXPECT_TRUE(solver.IsSolvable());
}

TEST(SolverFrame, ConstructionAndSetUp) {
  MovesTest solver;
  // A new solver holds a grid of zeros, not a solved cube; InitializeCube has to come before any
  // turns that are meant to start from solved.
  EXPECT_EQ(solver.cube, Grid{});
  EXPECT_TRUE(solver.solution.empty());
  EXPECT_TRUE(solver.completeSolution.empty());
  EXPECT_FALSE(solver.notSolvable);
  solver.InitializeCube();
  EXPECT_EQ(solver.cube, SolvedGrid());

  // RandomMoves turns faces clockwise in the order the source draws them.
  solver.random.Seed(42);
  solver.RandomMoves(30);
  RandomSource same(42);
  Grid expected = SolvedGrid();
  // One draw per turn, in the same order. An extra draw inside RandomMoves would shift the
  // sequence and change every scramble made from a given seed.
  for (int i = 0; i < 30; ++i) turns::Turn(expected, same.Below(6), false);
  EXPECT_EQ(solver.cube, expected);
  EXPECT_NE(solver.cube, SolvedGrid());

  const Grid before = solver.cube;
  solver.RandomMoves(0);
  // Zero and negative counts turn nothing; the single comparison below covers both calls.
  solver.RandomMoves(-3);
  EXPECT_EQ(solver.cube, before);
}

TEST(SolverFrame, RandomSourceIsUniformAndReproducible) {
  // Two sources with the same seed must agree draw by draw.
  RandomSource a(7), b(7);
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) {
    const int r = a.Below(6);
    ASSERT_EQ(r, b.Below(6));
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 6);
    ++counts[r];
  }
  for (int count : counts) {
    // With 60000 draws over six values, 10000 of each are expected. The standard deviation is
    // about 91, so a margin of 500 leaves room for chance but shows a real bias.
    EXPECT_GT(count, 9500);
    EXPECT_LT(count, 10500);
  }
}

// The argument true means counter-clockwise: FC(false) is F and RC(true) is R'. Each face is
// turned once with the directions alternating, so a mixed-up face or direction changes the final
// grid.
TEST(SolverFrame, FaceTurnsMatchTheCubeModel) {
  MovesTest solver;
  solver.InitializeCube();
  solver.FC(false);
  solver.RC(true);
  solver.BC(false);
  solver.LC(true);
  solver.TC(false);
  solver.DC(true);
  EXPECT_EQ(solver.cube, Scrambled("F R' B L' U D'"));
}

}  // namespace
