// Facelets to pieces and back, and the piece-level moves against the grid
// turns of the cube model.
#include <gtest/gtest.h>

#include "cube/grid.h"
#include "cube/turns.h"
#include "shortsolve/facelets.h"
#include "shortsolve/piece_cube.h"
#include "shortsolve/random_cube.h"
#include "shortsolve/short_solver.h"

namespace shortsolve {
namespace {

TEST(Pieces, SolvedGridReadsAsTheIdentity) {
  const auto cube = ReadPieces(SolvedGrid());
  ASSERT_TRUE(cube);
  EXPECT_EQ(*cube, PieceCube{});
  EXPECT_EQ(DrawPieces(PieceCube{}), SolvedGrid());
}

TEST(Pieces, RandomCubesDrawAndReadBack) {
  RandomSource random(7);
  for (int i = 0; i < 500; ++i) {
    const PieceCube cube = RandomCube(random);
    const auto read = ReadPieces(DrawPieces(cube));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, cube) << i;
  }
}

// Every face turn on pieces does what the grid turn does, from random cubes.
TEST(Pieces, MovesAgreeWithTheGridTurns) {
  RandomSource random(11);
  for (int i = 0; i < 200; ++i) {
    const PieceCube cube = RandomCube(random);
    for (int m = 0; m < kMoves; ++m) {
      Grid grid = DrawPieces(cube);
      ApplyMove(grid, m);
      EXPECT_EQ(DrawPieces(Multiply(cube, MoveCube(m))), grid) << MoveName(m);
    }
  }
}

TEST(Pieces, MoveCodesNameTheirTurns) {
  // A clockwise quarter, a half and a counter-clockwise quarter of each face.
  for (int m = 0; m < kMoves; ++m) {
    Grid turned = SolvedGrid();
    const int face = notation::kUrfdlbFaces[static_cast<size_t>(FaceOf(m))];
    if (QuartersOf(m) == 3) {
      turns::Turn(turned, face, true);
    } else {
      for (int q = 0; q < QuartersOf(m); ++q) turns::Turn(turned, face, false);
    }
    Grid applied = SolvedGrid();
    ApplyMove(applied, m);
    EXPECT_EQ(applied, turned) << MoveName(m);
    EXPECT_EQ(Multiply(MoveCube(m), MoveCube(InverseMove(m))), PieceCube{}) << MoveName(m);
  }
  EXPECT_EQ(MoveName(0), "U");
  EXPECT_EQ(MoveName(4), "R2");
  EXPECT_EQ(MoveName(8), "F'");
  EXPECT_EQ(Notation({15, 10, 5}), "B D2 R'");
  EXPECT_EQ(Notation({}), "");
}

TEST(Pieces, InverseUndoesAndProductsAssociate) {
  RandomSource random(3);
  for (int i = 0; i < 100; ++i) {
    const PieceCube a = RandomCube(random), b = RandomCube(random), c = RandomCube(random);
    EXPECT_EQ(Multiply(a, Inverse(a)), PieceCube{});
    EXPECT_EQ(Multiply(Inverse(a), a), PieceCube{});
    EXPECT_EQ(Multiply(Multiply(a, b), c), Multiply(a, Multiply(b, c)));
  }
}

TEST(Pieces, GridsThatShowNoPieceDoNotRead) {
  Grid grid = SolvedGrid();
  grid[FRONT][1] = YELLOW;  // the Top-Front edge shows yellow twice
  EXPECT_FALSE(ReadPieces(grid));
  grid = SolvedGrid();
  grid[FRONT][0] = 9;  // no colour
  EXPECT_FALSE(ReadPieces(grid));
}

TEST(Pieces, ColoursReadRelativeToTheGivenCentres) {
  // The same cube painted in other colours reads as the same pieces.
  RandomSource random(5);
  const PieceCube cube = RandomCube(random);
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

}  // namespace
}  // namespace shortsolve
