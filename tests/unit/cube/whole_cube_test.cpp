// Whole-cube rotations: the 24 ways of holding a real cube, each carrying
// whole pieces onto pieces, and the views of the cube model among them.
#include "cube/whole_cube.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cube/my_cube.h"
#include "cube/pieces.h"
#include "cube/turns.h"
#include "numbered_grid.h"

namespace {

using whole_cube::AllRotations;
using whole_cube::Rotate;
using whole_cube::Rotation;

// The pieces as sets of cells (face * 9 + sticker), centres included.
std::set<std::set<int>> PieceCells() {
  std::set<std::set<int>> all;
  // Takes any range of facelets, so corners and edges go through the same code; a centre is a
  // single facelet and is wrapped in a one-element array below.
  const auto add = [&all](const auto& piece) {
    std::set<int> cells;
    for (const notation::Facelet& f : piece) cells.insert(CellIndex(f));
    all.insert(cells);
  };
  for (const auto& corner : pieces::kCornerPieces) add(corner);
  for (const auto& edge : pieces::kEdgePieces) add(edge);
  for (const auto& centre : pieces::kCentres) add(std::array<notation::Facelet, 1>{centre});
  return all;
}

TEST(WholeCube, TwentyFourDistinctRotationsCarryPiecesOntoPieces) {
  const auto& all = AllRotations();
  std::set<std::vector<int>> distinct;
  const std::set<std::set<int>> pieces = PieceCells();
  for (const Rotation& r : all) {
    distinct.insert(std::vector<int>(r.from.begin(), r.from.end()));
    // A sorted copy must read 0 to 53, which proves that no cell is lost or used twice.
    std::vector<int> cells(r.from.begin(), r.from.end());
    std::sort(cells.begin(), cells.end());
    for (int i = 0; i < 54; ++i) ASSERT_EQ(cells[i], i) << "not a permutation";
    for (const std::set<int>& piece : pieces) {
      std::set<int> moved;
      // from[cell] is read as the cell whose content arrives at cell, so this gathers the places
      // where the piece's stickers end up.
      for (int cell = 0; cell < 54; ++cell)
        if (piece.count(r.from[cell])) moved.insert(cell);
      EXPECT_TRUE(pieces.count(moved)) << "a piece torn apart";
    }
  }
  EXPECT_EQ(distinct.size(), 24u);
  const Grid numbered = Numbered();
  // The rotation at index 0 has to be the one that changes nothing.
  EXPECT_EQ(Rotate(numbered, all[0]), numbered) << "the identity first";
}

TEST(WholeCube, RotationsFormAGroup) {
  // Holding the cube one way and then another is again one way of holding it.
  const Grid numbered = Numbered();
  // Every cell number is different, so a rotated numbered grid identifies its rotation completely
  // and can be looked up in a set.
  std::set<Grid> views;
  for (const Rotation& r : AllRotations()) views.insert(Rotate(numbered, r));
  // Tries all 24 * 24 = 576 pairs. For a finite set of permutations closure is enough: the
  // identity and the inverses follow from it.
  for (const Rotation& a : AllRotations())
    for (const Rotation& b : AllRotations())
      ASSERT_TRUE(views.count(Rotate(Rotate(numbered, a), b)));
}

TEST(WholeCube, TheModelsSideViewsAreRotationsAboutTheVerticalAxis) {
  const Grid numbered = Numbered();
  std::set<Grid> views;
  for (const Rotation& r : AllRotations()) views.insert(Rotate(numbered, r));
  MyCube model(numbered);
  for (const char* side : {"Right", "Back", "Left"}) {
    const Grid view = model.RotateCube(side, numbered);
    EXPECT_TRUE(views.count(view)) << side;
    // Top's centre, cell 4 * 9 + 4 = 40, stays in place only when the axis is vertical; being in
    // the set alone would allow any of the 24 holds.
    EXPECT_EQ(view[TOP][4], numbered[TOP][4]) << side;
  }
}

TEST(WholeCube, ATurnedCubeTurnsLikeTheCubeItCameFrom) {
  // Rotating, turning the face that shows the old Front's centre, and
  // rotating back is the same as turning Front.
  Grid start = Numbered();
  for (const Rotation& r : AllRotations()) {
    const Grid rotated = Rotate(start, r);
    // Front's centre carries the number 4, which occurs once, so exactly one face of the rotated
    // grid can show it.
    int face = -1;
    for (int f = 0; f < 6; ++f)
      if (rotated[f][4] == start[FRONT][4]) face = f;
    ASSERT_GE(face, 0);
    Grid turned = rotated;
    turns::Turn(turned, face, false);
    Grid expected = start;
    turns::Turn(expected, FRONT, false);
    // Both sides are compared in the rotated hold: rotate then turn must equal turn then rotate.
    EXPECT_EQ(turned, Rotate(expected, r));
  }
}

TEST(WholeCube, ToStandardCentresFindsTheWayBackOrSaysThereIsNone) {
  for (const Rotation& r : AllRotations()) {
    const Grid held = Rotate(SolvedGrid(), r);
    const auto back = whole_cube::ToStandardCentres(held);
    // The result is dereferenced next, so an empty one has to end the test here.
    ASSERT_TRUE(back);
    EXPECT_EQ(Rotate(held, *back), SolvedGrid());
  }
  Grid mirrored = SolvedGrid();
  // No rotation exchanges two opposite centres and leaves the other four alone; a half turn always
  // swaps two such pairs.
  std::swap(mirrored[LEFT][4], mirrored[RIGHT][4]);
  EXPECT_FALSE(whole_cube::ToStandardCentres(mirrored));
  Grid doubled = SolvedGrid();
  // Green now appears on two centres and Yellow on none, so no hold can show the standard six.
  doubled[TOP][4] = GREEN;
  EXPECT_FALSE(whole_cube::ToStandardCentres(doubled));
}

}  // namespace
