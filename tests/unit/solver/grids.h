// Grids for the solver tests: scrambles, and hand-made defects that no face
// turn can make.
#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "cube/grid.h"
#include "cube/pieces.h"
#include "cube/turns.h"
#include "cube/random_source.h"

namespace grids {

// The solved cube turned by `count` random quarter turns.
inline Grid Scramble(RandomSource& random, int count) {
  Grid g = SolvedGrid();
  for (int i = 0; i < count; ++i) turns::Turn(g, random.Below(6), random.Below(2) == 1);
  return g;
}

// `g` turned by a move string of exact tokens ("F R' U", any spacing).
inline Grid Apply(Grid g, const std::string& moves) {
  std::istringstream in(moves);
  for (std::string token; in >> token;) turns::TurnToken(g, token);
  return g;
}

// The solved cube turned by a move string.
inline Grid Scrambled(const std::string& moves) {
  return Apply(SolvedGrid(), moves);
}

// Exchanges the two stickers of edge slot `e` (pieces::kEdges).
inline void FlipEdge(Grid& g, int e) {
  std::swap(At(g, pieces::kEdges[e][0]), At(g, pieces::kEdges[e][1]));
}

// Turns the stickers of corner slot `c` one step along its clockwise order.
inline void TwistCorner(Grid& g, int c) {
  const auto& k = pieces::kCorners[c];
  const int32_t first = At(g, k[0]);
  At(g, k[0]) = At(g, k[1]);
  At(g, k[1]) = At(g, k[2]);
  At(g, k[2]) = first;
}

// Exchanges two stickers of corner slot `c`, leaving it in mirror order.
inline void MirrorCorner(Grid& g, int c) {
  std::swap(At(g, pieces::kCorners[c][1]), At(g, pieces::kCorners[c][2]));
}

// Exchanges the whole pieces in edge slots a and b, orientation kept.
inline void SwapEdges(Grid& g, int a, int b) {
  for (int i = 0; i < 2; ++i) std::swap(At(g, pieces::kEdges[a][i]), At(g, pieces::kEdges[b][i]));
}

inline void SwapCorners(Grid& g, int a, int b) {
  for (int i = 0; i < 3; ++i)
    std::swap(At(g, pieces::kCorners[a][i]), At(g, pieces::kCorners[b][i]));
}

}  // namespace grids
