// The piece table: both listings cover every sticker once, name the same
// pieces, and every face turn carries each piece's stickers onto one piece.
#include "cube/pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "cube/turns.h"
#include "numbered_grid.h"

namespace {

using notation::Facelet;

// Reduces a listing to sets of cell indices in sorted order, so that two listings compare equal
// when they name the same pieces, whatever the order of the pieces or of the stickers within one.
template <typename Listing>
std::vector<std::set<int>> AsSets(const Listing& listing) {
  std::vector<std::set<int>> sets;
  for (const auto& piece : listing) {
    std::set<int> cells;
    for (Facelet f : piece) cells.insert(CellIndex(f));
    sets.push_back(cells);
  }
  std::sort(sets.begin(), sets.end());
  return sets;
}

TEST(Pieces, ListingsCoverEveryStickerOnceAndAgree) {
  // A multiset keeps repeats. 8 corners of 3, 12 edges of 2 and 6 centres make 54 entries, and 54
  // distinct values among them then rule out a sticker listed twice.
  std::multiset<int> cells;
  for (const auto& c : pieces::kCorners)
    for (Facelet f : c) cells.insert(CellIndex(f));
  for (const auto& e : pieces::kEdges)
    for (Facelet f : e) cells.insert(CellIndex(f));
  for (Facelet f : pieces::kCentres) cells.insert(CellIndex(f));
  ASSERT_EQ(cells.size(), 54u);
  EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 54u);

  EXPECT_EQ(AsSets(pieces::kCornerPieces), AsSets(pieces::kCorners));
  EXPECT_EQ(AsSets(pieces::kEdgePieces), AsSets(pieces::kEdges));
}

TEST(Pieces, FaceTurnsMovePiecesWhole) {
  // Number every cell, turn, and read where each cell's content went.
  for (int face = 0; face < 6; ++face) {
    Grid g = Numbered();
    turns::Turn(g, face, false);
    std::vector<int> to(54);
    // After the turn g[f][s] holds the number of the cell its content came from, so this inverts
    // the grid: to[old cell] is the new cell.
    for (int f = 0; f < 6; ++f)
      for (int s = 0; s < 9; ++s) to[g[f][s]] = f * 9 + s;
    const auto corners = AsSets(pieces::kCorners);
    const auto edges = AsSets(pieces::kEdges);
    for (const auto& piece : corners) {
      // The places where the piece's stickers landed must together be some piece of the same kind,
      // not necessarily the one they left.
      std::set<int> moved;
      for (int c : piece) moved.insert(to[c]);
      EXPECT_TRUE(std::count(corners.begin(), corners.end(), moved)) << "face " << face;
    }
    for (const auto& piece : edges) {
      std::set<int> moved;
      for (int c : piece) moved.insert(to[c]);
      EXPECT_TRUE(std::count(edges.begin(), edges.end(), moved)) << "face " << face;
    }
  }
}

TEST(Pieces, HomeColoursAreTheSolvedCube) {
  // The colours are in the order in which the piece lists its stickers, so the order matters in
  // these comparisons.
  EXPECT_EQ(pieces::kCornerHomeColours[0], (std::array<int32_t, 3>{YELLOW, ORANGE, GREEN}));
  EXPECT_EQ(pieces::kEdgeHomeColours[8], (std::array<int32_t, 2>{GREEN, ORANGE}));
  EXPECT_EQ(pieces::ColoursAt(SolvedGrid(), pieces::kCorners[6]), pieces::kCornerHomeColours[6]);
}

}  // namespace
