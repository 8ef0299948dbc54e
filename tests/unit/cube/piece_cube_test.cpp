// Facelets to pieces and back, and the piece-level moves against the grid
// turns of the cube model.
#include "cube/piece_cube.h"

#include <gtest/gtest.h>

#include <utility>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/random_source.h"
#include "cube/turns.h"

namespace pieces {
namespace {

// The pieces of the solved cube turned by 40 random face turns.
PieceCube RandomPieces(RandomSource& random) {
  Grid grid = SolvedGrid();
  for (int i = 0; i < 40; ++i)
    turns::Turn(grid, notation::MoveOfFaceTurnCode(random.Below(kMoves)));
  return *ReadPieces(grid);
}

TEST(PieceCube, SolvedGridReadsAsTheIdentity) {
  const auto cube = ReadPieces(SolvedGrid());
  ASSERT_TRUE(cube);
  EXPECT_EQ(*cube, PieceCube{});
  EXPECT_EQ(DrawPieces(PieceCube{}), SolvedGrid());
}

TEST(PieceCube, RandomCubesDrawAndReadBack) {
  RandomSource random(7);
  for (int i = 0; i < 500; ++i) {
    const PieceCube cube = RandomPieces(random);
    const auto read = ReadPieces(DrawPieces(cube));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, cube) << i;
  }
}

// Every face turn on pieces does what the grid turn does, from random cubes.

TEST(PieceCube, MovesAgreeWithTheGridTurns) {
  RandomSource random(11);
  for (int i = 0; i < 200; ++i) {
    const PieceCube cube = RandomPieces(random);
    for (int m = 0; m < kMoves; ++m) {
      Grid grid = DrawPieces(cube);
      const notation::Move move = notation::MoveOfFaceTurnCode(m);
      turns::Turn(grid, move);
      EXPECT_EQ(DrawPieces(Multiply(cube, MoveCube(m))), grid) << notation::TokenOf(move);
    }
  }
}

TEST(PieceCube, InverseUndoesAndProductsAssociate) {
  RandomSource random(3);
  for (int i = 0; i < 100; ++i) {
    const PieceCube a = RandomPieces(random), b = RandomPieces(random), c = RandomPieces(random);
    EXPECT_EQ(Multiply(a, Inverse(a)), PieceCube{});
    EXPECT_EQ(Multiply(Inverse(a), a), PieceCube{});
    EXPECT_EQ(Multiply(Multiply(a, b), c), Multiply(a, Multiply(b, c)));
  }
}

TEST(PieceCube, GridsThatShowNoPieceDoNotRead) {
  Grid grid = SolvedGrid();
  grid[FRONT][1] = YELLOW;  // the Top-Front edge shows yellow twice
  EXPECT_FALSE(ReadPieces(grid));
  grid = SolvedGrid();
  grid[FRONT][0] = 9;  // no colour
  EXPECT_FALSE(ReadPieces(grid));
}

TEST(PieceCube, ColoursReadRelativeToTheGivenCentres) {
  // The same cube painted in other colours reads as the same pieces.
  RandomSource random(5);
  const PieceCube cube = RandomPieces(random);
  Grid grid = DrawPieces(cube);
  const std::array<int32_t, 6> painted = {WHITE, GREEN, ORANGE, RED, BLUE, YELLOW};
  for (auto& face : grid)
    for (auto& c : face) c = painted[static_cast<size_t>(c)];
  // Colour c now stands where the standard colour c' with painted[c'] = c did.
  std::array<int32_t, 6> centres{};
  for (int f = 0; f < 6; ++f)
    centres[static_cast<size_t>(f)] =
        painted[static_cast<size_t>(kSolvedFaceColours[static_cast<size_t>(f)])];
  const auto read = ReadPieces(grid, centres);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, cube);
}

// A permutation's parity: odd after one exchange, even after two.
TEST(PieceCube, PermutationParityCountsExchanges) {
  PieceCube cube;
  EXPECT_FALSE(OddCornerPermutation(cube));
  std::swap(cube.cp[0], cube.cp[5]);
  EXPECT_TRUE(OddCornerPermutation(cube));
  std::swap(cube.ep[2], cube.ep[11]);
  std::swap(cube.ep[3], cube.ep[4]);
  EXPECT_FALSE(OddEdgePermutation(cube));
  std::swap(cube.ep[3], cube.ep[11]);
  EXPECT_TRUE(OddEdgePermutation(cube));
  // A quarter turn is a four-cycle of corners and of edges: odd both.
  EXPECT_TRUE(OddCornerPermutation(MoveCube(0)));
  EXPECT_TRUE(OddEdgePermutation(MoveCube(0)));
  EXPECT_FALSE(OddCornerPermutation(MoveCube(1)));
}

}  // namespace
}  // namespace pieces
