// The short solver's names of its face-turn codes, and their turns on the
// grid and on pieces.
#include <gtest/gtest.h>

#include "cube/grid.h"
#include "cube/piece_cube.h"
#include "cube/turns.h"
#include "shortsolve/short_solver.h"

namespace shortsolve {
namespace {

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

}  // namespace
}  // namespace shortsolve
