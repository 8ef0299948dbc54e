// The facelet grid: 6 faces x 9 stickers, each cell a colour code.
//
// Stickers are numbered 0..8 row by row as seen from outside the face: the
// side faces with Top up, Top from above with Back at the top of the view,
// Bottom from below with Front at the top of the view. Sticker 4 is the centre.
#pragma once

#include <array>
#include <cstdint>

using Grid = std::array<std::array<int32_t, 9>, 6>;

// Colour codes.
constexpr int32_t RED = 0;
constexpr int32_t BLUE = 1;
constexpr int32_t GREEN = 2;
constexpr int32_t YELLOW = 3;
constexpr int32_t ORANGE = 4;
constexpr int32_t WHITE = 5;

// Face indices.
constexpr int FRONT = 0;
constexpr int RIGHT = 1;
constexpr int BACK = 2;
constexpr int LEFT = 3;
constexpr int TOP = 4;
constexpr int BOTTOM = 5;

// Centre colour of every face of the solved cube, by face index.
constexpr std::array<int32_t, 6> kSolvedFaceColours = {GREEN, ORANGE, BLUE, RED, YELLOW, WHITE};

// The solved cube: every sticker of a face in that face's centre colour.
constexpr Grid SolvedGrid() {
  Grid grid{};
  for (int face = 0; face < 6; ++face)
    for (auto& cell : grid[face]) cell = kSolvedFaceColours[face];
  return grid;
}
