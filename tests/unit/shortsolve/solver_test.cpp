// The short solver from the facelet grid: solutions replayed on the grid
// turns of the cube model, hard positions within their known lengths, the
// limits, and the refusal of grids that are no solvable cube.
#include <gtest/gtest.h>

#include <utility>

#include "cube/grid.h"
#include "cube/my_cube.h"
#include "platform/memory_services.h"
#include "cube/piece_cube.h"
#include "shortsolve/random_cube.h"
#include "shortsolve_fixture.h"

namespace shortsolve {
namespace {

// The grid turned by the solution, with the grid turns of cube/turns.h.
Grid Replay(Grid grid, const std::vector<uint8_t>& moves) {
  for (uint8_t m : moves) ApplyMove(grid, m);
  return grid;
}

// No face twice in a row, nor twice around a turn of the opposite face: a
// solution never wastes a move that way.
bool NoFaceRepeats(const std::vector<uint8_t>& moves) {
  for (size_t i = 1; i < moves.size(); ++i) {
    if (FaceOf(moves[i]) == FaceOf(moves[i - 1])) return false;
    if (i >= 2 && FaceOf(moves[i]) == FaceOf(moves[i - 2]) &&
        AxisOf(moves[i - 1]) == AxisOf(moves[i]))
      return false;
  }
  return true;
}

TEST(ShortSolver, RandomCubesAreSolvedWithin21Moves) {
  const ShortSolver& solver = SharedSolver();
  RandomSource random(20260101);
  long total = 0;
  for (int i = 0; i < SHORTSOLVE_RANDOM_CUBES; ++i) {
    const Grid grid = DrawPieces(RandomCube(random));
    const ShortSolution s = solver.Solve(grid);
    ASSERT_TRUE(s.solved()) << i;
    ASSERT_LE(s.length(), 21) << i;
    ASSERT_TRUE(NoFaceRepeats(s.moves)) << s.Notation();
    ASSERT_EQ(Replay(grid, s.moves), SolvedGrid()) << i << ": " << s.Notation();
    total += s.length();
  }
  // Random cubes need 18 moves on average at best; two-phase gets near 21.
  const double mean = static_cast<double>(total) / SHORTSOLVE_RANDOM_CUBES;
  EXPECT_GT(mean, 18.0);
  EXPECT_LE(mean, 21.0);
}

TEST(ShortSolver, TwentyMovesAlwaysSucceed) {
  const ShortSolver& solver = SharedSolver();
  RandomSource random(20);
  Limits options;
  options.maxLength = 20;
  for (int i = 0; i < SHORTSOLVE_LENGTH20_CUBES; ++i) {
    const Grid grid = DrawPieces(RandomCube(random));
    const ShortSolution s = solver.Solve(grid, options);
    ASSERT_TRUE(s.solved()) << i;
    ASSERT_LE(s.length(), 20) << i;
    ASSERT_TRUE(NoFaceRepeats(s.moves)) << s.Notation();
    ASSERT_EQ(Replay(grid, s.moves), SolvedGrid()) << i << ": " << s.Notation();
  }
}

PieceCube FromMoves(const std::vector<uint8_t>& moves) {
  PieceCube cube;
  for (uint8_t m : moves) cube = Multiply(cube, MoveCube(m));
  return cube;
}

TEST(ShortSolver, KnownPositionsWithinTheirKnownLengths) {
  PieceCube superflip;
  superflip.eo.fill(1);
  struct Case {
    const char* name;
    PieceCube cube;
    int length;  // the position's optimal length in face turns
  };
  const std::vector<Case> cases = {
      {"superflip", superflip, 20},
      // U2 D2 F2 B2 L2 R2, the checkerboard.
      {"checkerboard", FromMoves({1, 10, 7, 16, 13, 4}), 6},
      // U D' R L' F B' U D', six spots.
      {"six spots", FromMoves({0, 11, 3, 14, 6, 17, 0, 11}), 8},
      // One quarter turn, and the solved cube.
      {"one move", FromMoves({6}), 1},
      {"solved", PieceCube{}, 0},
  };
  for (const Case& c : cases) {
    Limits options;
    options.maxLength = c.length;
    const Grid grid = DrawPieces(c.cube);
    const ShortSolution s = SharedSolver().Solve(grid, options);
    ASSERT_TRUE(s.solved()) << c.name;
    EXPECT_EQ(s.length(), c.length) << c.name << ": " << s.Notation();
    EXPECT_EQ(Replay(grid, s.moves), SolvedGrid()) << c.name;
  }
}

TEST(ShortSolver, ShortScramblesAreUndoneWithinTheirLength) {
  // A scramble of n moves has a solution of at most n moves; asked for that
  // length, the search finds one.
  RandomSource random(8);
  for (int n = 1; n <= 9; ++n) {
    for (int k = 0; k < 5; ++k) {
      std::vector<uint8_t> scramble;
      while (static_cast<int>(scramble.size()) < n) {
        const auto m = static_cast<uint8_t>(random.Below(kMoves));
        if (!scramble.empty() && FaceOf(m) == FaceOf(scramble.back())) continue;
        scramble.push_back(m);
      }
      Limits options;
      options.maxLength = n;
      const Grid grid = DrawPieces(FromMoves(scramble));
      const ShortSolution s = SharedSolver().Solve(grid, options);
      ASSERT_TRUE(s.solved()) << Notation(scramble);
      EXPECT_LE(s.length(), n) << Notation(scramble) << " -> " << s.Notation();
      EXPECT_EQ(Replay(grid, s.moves), SolvedGrid()) << Notation(scramble);
    }
  }
}

TEST(ShortSolver, ABudgetFindsNoLongerSolutions) {
  RandomSource random(99);
  long first = 0, searched = 0;
  for (int i = 0; i < 20; ++i) {
    const Grid grid = DrawPieces(RandomCube(random));
    Limits budget;
    budget.budgetMs = 20;
    const ShortSolution quick = SharedSolver().Solve(grid);
    const ShortSolution longer = SharedSolver().Solve(grid, budget);
    ASSERT_TRUE(longer.solved());
    EXPECT_LE(longer.length(), quick.length());
    EXPECT_EQ(Replay(grid, longer.moves), SolvedGrid());
    first += quick.length();
    searched += longer.length();
  }
  EXPECT_LT(searched, first);
}

TEST(ShortSolver, TheSameCubeGetsTheSameSolution) {
  // Looking on is counted in steps of the search, not in time: a new solver
  // and one that has solved other cubes give every cube the same solution.
  RandomSource random(16);
  for (int i = 0; i < 5; ++i) {
    const Grid grid = DrawPieces(RandomCube(random));
    const ShortSolver fresh;
    const ShortSolution first = fresh.Solve(grid);
    ASSERT_TRUE(first.solved());
    EXPECT_EQ(first.moves, SharedSolver().Solve(grid).moves) << i;
    EXPECT_EQ(first.moves, fresh.Solve(grid).moves) << i;
  }
}

TEST(ShortSolver, CubesNearTheSuperflipAreSolvedWithin20) {
  // Among the hardest cubes (the superflip needs 20 moves, so these need 18
  // to 20): phase 2 held to fewer moves at first, the pre-moves and what
  // is made up later still find one of at most 20.
  PieceCube superflip;
  superflip.eo.fill(1);
  RandomSource random(5);
  Limits options;
  options.maxLength = 20;
  for (int i = 0; i < 3; ++i) {
    PieceCube cube = superflip;
    for (int k = 0; k < 2; ++k) cube = Multiply(cube, MoveCube(random.Below(kMoves)));
    const Grid grid = DrawPieces(cube);
    const ShortSolution s = SharedSolver().Solve(grid, options);
    ASSERT_TRUE(s.solved()) << i;
    EXPECT_LE(s.length(), 20);
    EXPECT_EQ(Replay(grid, s.moves), SolvedGrid()) << i;
  }
}

TEST(ShortSolver, ATooShortLimitFindsNothing) {
  // A random cube has no solution of 8 moves: the search runs out and says so.
  RandomSource random(4);
  Limits options;
  options.maxLength = 8;
  const ShortSolution s = SharedSolver().Solve(DrawPieces(RandomCube(random)), options);
  EXPECT_EQ(s.outcome, Outcome::kNotFound);
  EXPECT_TRUE(s.moves.empty());
  EXPECT_TRUE(s.search.exhausted);
  EXPECT_FALSE(s.search.timedOut);
}

TEST(ShortSolver, ATimeLimitEndsAHopelessSearch) {
  RandomSource random(6);
  Limits options;
  options.maxLength = 15;  // very unlikely for a random cube, and slow to rule out
  options.timeLimitMs = 30;
  const ShortSolution s = SharedSolver().Solve(DrawPieces(RandomCube(random)), options);
  if (s.solved()) {
    EXPECT_LE(s.length(), 15);
  } else {
    EXPECT_EQ(s.outcome, Outcome::kNotFound);
    EXPECT_TRUE(s.search.timedOut);
  }
  EXPECT_LT(s.search.elapsedMs, 1000);
}

// Every face in one colour, the colour of its centre.
bool EveryFaceOneColour(const Grid& grid) {
  for (const auto& face : grid)
    for (int32_t c : face)
      if (c != face[4]) return false;
  return true;
}

TEST(ShortSolver, ACubeHeldAnotherWayIsSolvedAsHeld) {
  engine::ScopedMemoryServices services;
  RandomSource random(12);
  const Grid grid = DrawPieces(RandomCube(random));
  for (const char* side : {"Right", "Back", "Left"}) {
    MyCube model(grid);
    const Grid held = model.RotateCube(side, grid);  // Right (or Back, Left) in front
    const ShortSolution s = SharedSolver().Solve(held);
    EXPECT_TRUE(s.diagnosis.centresTurned) << side;
    ASSERT_TRUE(s.solved()) << side;
    EXPECT_LE(s.length(), 21);
    const Grid after = Replay(held, s.moves);
    EXPECT_TRUE(EveryFaceOneColour(after)) << side << ": " << s.Notation();
    EXPECT_NE(after, SolvedGrid()) << side;  // solved as held, not turned back
  }
}

TEST(ShortSolver, GridsThatAreNoSolvableCubeAreRefusedUnsearched) {
  const auto withPieces = [](auto change) {
    PieceCube cube;
    change(cube);
    return DrawPieces(cube);
  };
  Grid noColour = SolvedGrid();
  noColour[TOP][0] = -1;
  Grid swappedCentres = SolvedGrid();
  std::swap(swappedCentres[FRONT][4], swappedCentres[LEFT][4]);
  struct Case {
    const char* name;
    Grid grid;
    Outcome outcome;
    std::vector<Invariant> broken;
  };
  const std::vector<Case> cases = {
      {"sticker with no colour", noColour, Outcome::kImpossibleColours, {}},
      {"flipped edge",
       withPieces([](PieceCube& c) { c.eo[UF] = 1; }),
       Outcome::kUnsolvable,
       {Invariant::kFlippedEdge}},
      {"twisted corner",
       withPieces([](PieceCube& c) { c.co[UFR] = 1; }),
       Outcome::kUnsolvable,
       {Invariant::kTwistedCorner}},
      {"two edges swapped",
       withPieces([](PieceCube& c) { std::swap(c.ep[UF], c.ep[UR]); }),
       Outcome::kUnsolvable,
       {Invariant::kSwappedPieces}},
      {"mirrored corner",
       withPieces([](PieceCube& c) { c.co[DBL] = 3; }),
       Outcome::kUnsolvable,
       {Invariant::kMirroredCorner}},
      {"two centres swapped", swappedCentres, Outcome::kUnsolvable, {}},
  };
  for (const Case& c : cases) {
    const ShortSolution s = SharedSolver().Solve(c.grid);
    EXPECT_EQ(s.outcome, c.outcome) << c.name;
    EXPECT_FALSE(s.solved()) << c.name;
    EXPECT_TRUE(s.moves.empty()) << c.name;
    EXPECT_EQ(s.diagnosis.broken, c.broken) << c.name;
    EXPECT_EQ(s.search.phase1Nodes, 0) << c.name;  // never searched
  }
}

}  // namespace
}  // namespace shortsolve
