// The facelet grid: 6 faces x 9 stickers, each cell a colour code. Faces,
// colours and sticker numbering are those of cube/notation.h.
#pragma once

#include <array>
#include <cstdint>

#include "cube/notation.h"

using Grid = std::array<std::array<int32_t, 9>, 6>;

// The solved cube: every sticker of a face in that face's centre colour.
constexpr Grid SolvedGrid() {
  Grid grid{};
  for (int face = 0; face < 6; ++face)
    for (auto& cell : grid[face]) cell = kSolvedFaceColours[face];
  return grid;
}

// The index of a sticker position in grid order, face * 9 + sticker (0..53).
constexpr int CellIndex(notation::Facelet facelet) {
  return facelet.face * 9 + facelet.sticker;
}

// The cell of `grid` at a sticker position.
constexpr int32_t& At(Grid& grid, notation::Facelet facelet) {
  return grid[facelet.face][facelet.sticker];
}
constexpr int32_t At(const Grid& grid, notation::Facelet facelet) {
  return grid[facelet.face][facelet.sticker];
}
