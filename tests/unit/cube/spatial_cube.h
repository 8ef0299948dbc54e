// A cube of 54 stickers in space, turned by rotating them: turn tables made
// independently of the grid's cycle tables (cube/turns.h) and whole-cube
// maps (cube/whole_cube.h), to check those and everything built on them.
//
// Space: x towards the Right face, y towards Top, z towards Front. Each face
// is seen from outside as the sticker numbering says: the side faces with Top
// up, Top from above with Back up, Bottom from below with Front up; a face's
// rightward direction is then (view direction) x (view up). A sticker sits on
// cubie normal + right * (column - 1) + down * (row - 1).
//
// A clockwise face turn, seen from outside the face, is a rotation by -90
// degrees about the face's outward normal (right-hand rule) of every sticker
// in the face's layer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cube/grid.h"

namespace spatial_cube {

using Vec = std::array<int, 3>;

inline Vec Cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline int Dot(const Vec& a, const Vec& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
inline Vec Neg(const Vec& a) {
  return {-a[0], -a[1], -a[2]};
}

// Outward normals by face index (Front, Right, Back, Left, Top, Bottom).
inline const std::array<Vec, 6> kNormals = {
    {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};

inline Vec ViewUp(int face) {
  if (face == TOP) return {0, 0, -1};    // Back at the top of the view
  if (face == BOTTOM) return {0, 0, 1};  // Front at the top of the view
  return {0, 1, 0};
}
inline Vec Right(int face) {
  return Cross(Neg(kNormals[face]), ViewUp(face));
}
inline Vec Down(int face) {
  return Neg(ViewUp(face));
}

struct Sticker {
  Vec position;  // the cubie it sits on
  Vec normal;    // the way it faces
  int32_t value;
};

using Stickers = std::vector<Sticker>;

inline Stickers FromGrid(const Grid& grid) {
  Stickers out;
  for (int face = 0; face < 6; ++face)
    for (int i = 0; i < 9; ++i) {
      const Vec n = kNormals[face], r = Right(face), d = Down(face);
      Vec p{};
      for (int k = 0; k < 3; ++k) p[k] = n[k] + r[k] * (i % 3 - 1) + d[k] * (i / 3 - 1);
      out.push_back({p, n, grid[face][i]});
    }
  return out;
}

inline Grid ToGrid(const Stickers& stickers) {
  Grid grid{};
  for (const Sticker& s : stickers)
    for (int face = 0; face < 6; ++face) {
      if (s.normal != kNormals[face]) continue;
      Vec offset{};
      for (int k = 0; k < 3; ++k) offset[k] = s.position[k] - s.normal[k];
      const int column = Dot(offset, Right(face)) + 1, row = Dot(offset, Down(face)) + 1;
      grid[face][row * 3 + column] = s.value;
    }
  return grid;
}

// v turned by -90 degrees about the unit axis n: n (n.v) - n x v.
inline Vec Clockwise(const Vec& n, const Vec& v) {
  const Vec c = Cross(n, v);
  const int along = Dot(n, v);
  return {n[0] * along - c[0], n[1] * along - c[1], n[2] * along - c[2]};
}

// Quarter turns clockwise (seen from outside along `axis`) of the stickers
// whose cubie lies in the layer of `axis`; every sticker with `whole`.
inline void Rotate(Stickers& stickers, const Vec& axis, int quarters, bool whole = false) {
  for (Sticker& s : stickers) {
    if (!whole && Dot(s.position, axis) != 1) continue;
    for (int q = 0; q < (quarters % 4 + 4) % 4; ++q) {
      s.position = Clockwise(axis, s.position);
      s.normal = Clockwise(axis, s.normal);
    }
  }
}

// A face turn of the grid: `face` turned `quarters` quarter turns clockwise.
inline Grid Turned(const Grid& grid, int face, int quarters) {
  Stickers s = FromGrid(grid);
  Rotate(s, kNormals[face], quarters);
  return ToGrid(s);
}

}  // namespace spatial_cube
