// A grid whose every cell holds its own flat index (face * 9 + sticker), so
// that where a turn or a view moves each cell can be read off the result.
#pragma once

#include "cube/grid.h"

inline Grid Numbered() {
  Grid grid{};
  for (int f = 0; f < 6; ++f)
    for (int s = 0; s < 9; ++s) grid[f][s] = f * 9 + s;
  return grid;
}
