// The colour-set validation: counts, edge and corner classes, and what it
// deliberately does not look at.
#include "cube/validation.h"

#include <gtest/gtest.h>

#include <set>

#include "cube/pieces.h"
#include "grids.h"

namespace {

bool AllFlags(const ColourSetValidation& v) {
  for (const auto& e : validation::kEdgeClasses)
    if (!(v.*e.field)) return false;
  for (const auto& k : validation::kCornerClasses)
    if (!(v.*k.field)) return false;
  return true;
}

// The validation's slots are the cube's pieces, each once.
TEST(IsValid, ItsSlotsAreThePiecesOfTheCube) {
  const auto cells = [](const auto& listing) {
    std::set<std::set<int>> all;
    for (const auto& piece : listing) {
      std::set<int> pieceCells;
      for (const notation::Facelet& f : piece) pieceCells.insert(CellIndex(f));
      all.insert(pieceCells);
    }
    return all;
  };
  EXPECT_EQ(cells(validation::kCornerSlots), cells(pieces::kCorners));
  EXPECT_EQ(cells(validation::kEdgeSlots), cells(pieces::kEdges));
  EXPECT_EQ(cells(validation::kCornerSlots).size(), 8u);
  EXPECT_EQ(cells(validation::kEdgeSlots).size(), 12u);
}

TEST(IsValid, SolvedAndScrambledGridsAreValid) {
  ColourSetValidation v;
  EXPECT_TRUE(v.IsValid(SolvedGrid()));
  EXPECT_TRUE(AllFlags(v));
  EXPECT_EQ(v.count, (std::array<int, 6>{9, 9, 9, 9, 9, 9}));
  RandomSource random(7);
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(v.IsValid(grids::Scramble(random, 30))) << i;
}

TEST(IsValid, OrientationsParitiesAndCentresAreNotLookedAt) {
  ColourSetValidation v;
  Grid flipped = SolvedGrid();
  grids::FlipEdge(flipped, 1);
  EXPECT_TRUE(v.IsValid(flipped));
  Grid mirrored = SolvedGrid();
  grids::MirrorCorner(mirrored, 0);
  EXPECT_TRUE(v.IsValid(mirrored));
  Grid centres = SolvedGrid();
  std::swap(centres[FRONT][4], centres[RIGHT][4]);
  EXPECT_TRUE(v.IsValid(centres));
  Grid swapped = SolvedGrid();
  grids::SwapEdges(swapped, 0, 1);
  EXPECT_TRUE(v.IsValid(swapped));
}

TEST(IsValid, StickerWithoutColourFailsByTheCounts) {
  ColourSetValidation v;
  Grid g = SolvedGrid();
  g[FRONT][0] = -1;  // not entered yet
  EXPECT_FALSE(v.IsValid(g));
  EXPECT_EQ(v.count, (std::array<int, 6>{9, 9, 8, 9, 9, 9}));
  g[FRONT][0] = 6;
  EXPECT_FALSE(v.IsValid(g));
  EXPECT_EQ(v.count[GREEN], 8);  // a fresh count every call
}

TEST(IsValid, DuplicatedEdgeClassWithRightCountsFails) {
  // Front 1 (GREEN) and Right 3 (ORANGE) exchanged: Top 7 / Front 1 becomes a
  // second YELLOW-ORANGE edge, Front 5 / Right 3 is GREEN-GREEN.
  Grid g = SolvedGrid();
  std::swap(g[FRONT][1], g[RIGHT][3]);
  ColourSetValidation v;
  EXPECT_FALSE(v.IsValid(g));
  EXPECT_EQ(v.count, (std::array<int, 6>{9, 9, 9, 9, 9, 9}));
  EXPECT_FALSE(v.eYG);
  EXPECT_TRUE(v.eYO);
  EXPECT_FALSE(v.eGO);
  EXPECT_TRUE(v.cGOY);
  const auto census = validation::TakeCensus(g);
  EXPECT_EQ(census.edges[1], 2);  // eYO twice
  EXPECT_TRUE(census.edgeSlotUnmatched[4]);
}

TEST(IsValid, DuplicatedCornerClassFails) {
  // Left 2 (RED) and Right 1 (ORANGE) exchanged: the top front-left corner
  // becomes a second GREEN-ORANGE-YELLOW corner, the top right edge a second
  // YELLOW-RED edge.
  Grid g = SolvedGrid();
  std::swap(g[LEFT][2], g[RIGHT][1]);
  ColourSetValidation v;
  EXPECT_FALSE(v.IsValid(g));
  EXPECT_TRUE(v.cGOY);
  EXPECT_FALSE(v.cRGY);
  EXPECT_FALSE(v.eYO);
  const auto census = validation::TakeCensus(g);
  EXPECT_EQ(census.corners[0], 2);
  EXPECT_EQ(census.edges[3], 2);
}

TEST(IsValid, CornerStickersTradedBetweenLayersStayValid) {
  // Top 8 and Bottom 2 exchanged: both corners keep a class of their own.
  Grid g = SolvedGrid();
  std::swap(g[TOP][8], g[BOTTOM][2]);
  EXPECT_TRUE(ColourSetValidation().IsValid(g));
}

TEST(IsValid, EachCallJudgesItsOwnGrid) {
  ColourSetValidation v;
  Grid bad = SolvedGrid();
  std::swap(bad[FRONT][1], bad[RIGHT][3]);
  EXPECT_TRUE(v.IsValid(SolvedGrid()));
  EXPECT_FALSE(v.IsValid(bad));
  EXPECT_TRUE(v.IsValid(SolvedGrid()));
  EXPECT_TRUE(AllFlags(v));
}

TEST(IsValid, OppositeOrEqualColoursMatchNoEdgeClass) {
  EXPECT_EQ(validation::EdgeClassOf(YELLOW, WHITE), -1);
  EXPECT_EQ(validation::EdgeClassOf(GREEN, BLUE), -1);
  EXPECT_EQ(validation::EdgeClassOf(RED, RED), -1);
  EXPECT_EQ(validation::EdgeClassOf(GREEN, YELLOW), 0);
  EXPECT_EQ(validation::EdgeClassOf(WHITE, RED), 11);
}

TEST(CheckCorner, AnyOrderOfTheSameThreeColours) {
  const int a = GREEN, b = ORANGE, c = YELLOW;
  const int orders[6][3] = {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}};
  for (const auto& o : orders)
    EXPECT_TRUE(ColourSetValidation::CheckCorner(o[0], o[1], o[2], a, b, c));
  EXPECT_FALSE(ColourSetValidation::CheckCorner(GREEN, GREEN, ORANGE, a, b, c));
  EXPECT_FALSE(ColourSetValidation::CheckCorner(GREEN, ORANGE, WHITE, a, b, c));
  EXPECT_FALSE(ColourSetValidation::CheckCorner(YELLOW, YELLOW, YELLOW, a, b, c));
}

}  // namespace
