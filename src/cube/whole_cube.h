// The cube in space: where the sticker numbering puts every sticker, and the
// 24 ways of holding the whole cube.
//
// Space: x towards Right, y towards Top, z towards Front; the cube is 3 x 3 x
// 3 unit cubies centred on the origin. Every face has a frame: its outward
// normal and the directions of its sticker rows and columns as seen from
// outside (cube/notation.h), so sticker i of face f lies on the cubie
// normal + right * (i % 3 - 1) + down * (i / 3 - 1).
//
// A whole-cube rotation turns the cube in the hand: every sticker keeps its
// colour and moves to another place, the centres included. Turning the cube
// so that another face comes to the front is what "holding it another way"
// means; the grid read off the cube held that way is Rotate(grid, rotation).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "cube/grid.h"

namespace whole_cube {

using Vector = std::array<int, 3>;

struct FaceFrame {
  Vector normal, right, down;
};

// By face index.
inline constexpr std::array<FaceFrame, 6> kFaceFrames = {{
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},    // Front
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},   // Right
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},  // Back
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // Left
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},     // Top
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},   // Bottom
}};

// A whole-cube rotation as a map of the grid: the turned cube's sticker at
// cell k (face * 9 + sticker) is the one that was at cell from[k].
struct Rotation {
  std::array<uint8_t, 54> from{};
  bool operator==(const Rotation&) const = default;
};

// The 24 rotations, the identity first.
const std::array<Rotation, 24>& AllRotations();

// The grid read off the cube after `rotation`.
Grid Rotate(const Grid& grid, const Rotation& rotation);

// The rotation that brings the six centres of `grid` to the standard scheme
// (kSolvedFaceColours), if holding the cube some way does.
std::optional<Rotation> ToStandardCentres(const Grid& grid);

}  // namespace whole_cube
