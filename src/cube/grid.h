// The facelet grid: 6 faces x 9 stickers, each cell a colour code.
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
