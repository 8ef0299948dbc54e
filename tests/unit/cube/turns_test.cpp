// Face turns as permutations of the facelet grid.
#include "cube/turns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "cube/grid.h"
#include "numbered_grid.h"

namespace {

// The same numbering as Numbered(), so a cell of an unturned grid equals its own Flat value.
int Flat(int face, int sticker) {
  return face * 9 + sticker;
}

// The pieces of the cube as sets of stickers (flat indices).
std::vector<std::set<int>> Pieces() {
  const int F = FRONT, R = RIGHT, B = BACK, L = LEFT, U = TOP, D = BOTTOM;
  // Eight corners, then twelve edges. Centres are left out because a face turn does not move them.
  // The first corner becomes the cells 0, 42 and 29: Top is face 4, so 4 * 9 + 6 = 42, and Left is
  // face 3, so 3 * 9 + 2 = 29.
  const std::vector<std::vector<std::pair<int, int>>> pieces = {
      {{F, 0}, {U, 6}, {L, 2}}, {{F, 2}, {U, 8}, {R, 0}}, {{F, 6}, {D, 0}, {L, 8}},
      {{F, 8}, {D, 2}, {R, 6}}, {{B, 0}, {U, 2}, {R, 2}}, {{B, 2}, {U, 0}, {L, 0}},
      {{B, 6}, {D, 8}, {R, 8}}, {{B, 8}, {D, 6}, {L, 6}}, {{F, 1}, {U, 7}},
      {{F, 3}, {L, 5}},         {{F, 5}, {R, 3}},         {{F, 7}, {D, 1}},
      {{B, 1}, {U, 1}},         {{B, 3}, {R, 5}},         {{B, 5}, {L, 3}},
      {{B, 7}, {D, 7}},         {{U, 3}, {L, 1}},         {{U, 5}, {R, 1}},
      {{D, 3}, {L, 7}},         {{D, 5}, {R, 7}},
  };
  std::vector<std::set<int>> out;
  for (const auto& piece : pieces) {
    std::set<int> cells;
    for (auto [f, s] : piece) cells.insert(Flat(f, s));
    out.push_back(cells);
  }
  return out;
}

TEST(Turns, FourQuarterTurnsAndInversesRestoreTheGridAndCentresStay) {
  for (int face = 0; face < 6; ++face) {
    for (bool reverse : {false, true}) {
      Grid grid = Numbered();
      turns::Turn(grid, face, reverse);
      // Without this a Turn that did nothing would pass the restoring checks below.
      EXPECT_NE(grid, Numbered());
      for (int f = 0; f < 6; ++f) EXPECT_EQ(grid[f][4], Flat(f, 4));
      // 8 stickers of the face and 12 of its neighbours move.
      int moved = 0;
      for (int f = 0; f < 6; ++f)
        for (int s = 0; s < 9; ++s) moved += grid[f][s] != Flat(f, s);
      EXPECT_EQ(moved, 20);
      // The opposite turn must undo the first one. It also brings the grid back to its start,
      // which the four equal turns after it rely on.
      turns::Turn(grid, face, !reverse);
      EXPECT_EQ(grid, Numbered()) << "face " << face;
      for (int i = 0; i < 4; ++i) turns::Turn(grid, face, reverse);
      EXPECT_EQ(grid, Numbered()) << "face " << face;
    }
  }
}

TEST(Turns, StickersOfAPieceStayTogether) {
  const auto pieces = Pieces();
  for (int face = 0; face < 6; ++face) {
    Grid grid = Numbered();
    turns::Turn(grid, face, false);
    for (const auto& piece : pieces) {
      std::set<int> now;
      // Collects the numbers that arrived in this piece's cells, with cell / 9 as the face and
      // cell % 9 as the sticker. Together they must be the numbers of one whole piece.
      for (int cell : piece) now.insert(grid[cell / 9][cell % 9]);
      EXPECT_NE(std::find(pieces.begin(), pieces.end(), now), pieces.end())
          << "face " << face << " breaks a piece";
    }
  }
}

TEST(Turns, ClockwiseFrontOnTheSolvedCube) {
  Grid grid = SolvedGrid();
  turns::Turn(grid, FRONT, false);
  // Colours travel from Left to Top to Right to Bottom and back to Left. Top's front row therefore
  // takes Left's Red; a turn the wrong way would bring Right's Orange here instead.
  for (int s : {6, 7, 8}) EXPECT_EQ(grid[TOP][s], RED);
  for (int s : {0, 3, 6}) EXPECT_EQ(grid[RIGHT][s], YELLOW);
  for (int s : {0, 1, 2}) EXPECT_EQ(grid[BOTTOM][s], ORANGE);
  for (int s : {2, 5, 8}) EXPECT_EQ(grid[LEFT][s], WHITE);
}

// The clockwise turns of all six faces agree with one another: each turns its
// own face the same way as seen from outside. (R U R' U') has order 6 and
// (R U) order 105 on a real cube.
TEST(Turns, KnownOrdersOfSequences) {
  // Gives the smallest number of repeats of the sequence that restores the grid, or -1 if none
  // does. The numbered grid is needed because on a coloured one equal stickers could trade places
  // unnoticed.
  const auto order = [](const std::vector<std::pair<int, bool>>& seq) {
    Grid grid = Numbered();
    // The limit is ample, since no sequence of face turns has an order above 1260.
    for (int n = 1; n <= 2000; ++n) {
      for (auto [face, reverse] : seq) turns::Turn(grid, face, reverse);
      if (grid == Numbered()) return n;
    }
    return -1;
  };
  const std::pair<int, int> adjacent[] = {{RIGHT, TOP}, {FRONT, RIGHT},  {BACK, LEFT},
                                          {TOP, LEFT},  {BOTTOM, FRONT}, {BACK, BOTTOM}};
  // If one face of a pair turned the wrong way, the pair would behave like R U', whose order is
  // 63, not 105.
  for (auto [a, b] : adjacent) EXPECT_EQ(order({{a, false}, {b, false}}), 105) << a << b;
  // Opposite faces share no stickers, so their turns do not interfere and both come home after
  // four.
  EXPECT_EQ(order({{RIGHT, false}, {LEFT, false}}), 4);
  EXPECT_EQ(order({{RIGHT, false}, {TOP, false}, {RIGHT, true}, {TOP, true}}), 6);
  EXPECT_EQ(order({{FRONT, false}, {BOTTOM, false}, {FRONT, true}, {BOTTOM, true}}), 6);
  EXPECT_EQ(order({{LEFT, false}, {BACK, false}, {LEFT, true}, {BACK, true}}), 6);
}

TEST(Turns, TokensAreExact) {
  struct Case {
    const char* token;
    int face;  // -1: not a token
    bool reverse;
  };
  const Case cases[] = {{"F", FRONT, false}, {"F'", FRONT, true},  {"R", RIGHT, false},
                        {"R'", RIGHT, true}, {"B", BACK, false},   {"B'", BACK, true},
                        {"L", LEFT, false},  {"L'", LEFT, true},   {"U", TOP, false},
                        {"U'", TOP, true},   {"D", BOTTOM, false}, {"D'", BOTTOM, true},
                        {"", -1, false},     {"f", -1, false},     {"F2", -1, false},
                        {"F''", -1, false},  {"X", -1, false},     {" F", -1, false}};
  for (const Case& c : cases) {
    Grid grid = Numbered();
    const bool ok = turns::TurnToken(grid, c.token);
    // A refused token must leave the grid untouched, so for face -1 the expected grid stays as
    // numbered.
    Grid expected = Numbered();
    if (c.face >= 0) turns::Turn(expected, c.face, c.reverse);
    EXPECT_EQ(ok, c.face >= 0) << c.token;
    EXPECT_EQ(grid, expected) << c.token;
  }
}

}  // namespace
