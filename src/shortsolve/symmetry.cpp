#include "shortsolve/symmetry.h"

#include "cube/grid.h"
#include "cube/piece_cube.h"

namespace shortsolve {
namespace {

using Vec = std::array<int, 3>;     // x right, y up, z towards the viewer (Front)
using Matrix = std::array<Vec, 3>;  // columns: the images of x, y, z

struct Sticker {
  Vec pos;
  Vec normal;
};

// Where a grid sticker lies on the cube, in the views of the sticker
// numbering: row r from the top, column c from the left.
Sticker StickerAt(int face, int sticker) {
  const int r = sticker / 3;
  const int c = sticker % 3;
  switch (face) {
    case FRONT:
      return {{c - 1, 1 - r, 1}, {0, 0, 1}};
    case RIGHT:
      return {{1, 1 - r, 1 - c}, {1, 0, 0}};
    case BACK:
      return {{1 - c, 1 - r, -1}, {0, 0, -1}};
    case LEFT:
      return {{-1, 1 - r, c - 1}, {-1, 0, 0}};
    case TOP:
      return {{c - 1, 1, r - 1}, {0, 1, 0}};
    default:
      return {{c - 1, -1, 1 - r}, {0, -1, 0}};
  }
}

Vec Apply(const Matrix& m, const Vec& v) {
  Vec r{};
  for (size_t col = 0; col < 3; ++col)
    for (size_t row = 0; row < 3; ++row) r[row] += m[col][row] * v[col];
  return r;
}

// The pieces of the solved cube after the whole cube is moved by `m`.
PieceCube CubeOfMatrix(const Matrix& m) {
  const Grid solved = SolvedGrid();
  Grid moved{};
  for (int face = 0; face < 6; ++face) {
    for (int sticker = 0; sticker < 9; ++sticker) {
      const Sticker from = StickerAt(face, sticker);
      const Sticker to{Apply(m, from.pos), Apply(m, from.normal)};
      for (int f = 0; f < 6; ++f)
        for (int k = 0; k < 9; ++k) {
          const Sticker s = StickerAt(f, k);
          if (s.pos == to.pos && s.normal == to.normal) moved[f][k] = solved[face][sticker];
        }
    }
  }
  return *ReadPieces(moved);
}

int IndexOf(const std::array<PieceCube, kSyms>& cubes, const PieceCube& c) {
  for (int s = 0; s < kSyms; ++s)
    if (cubes[static_cast<size_t>(s)] == c) return s;
  return -1;
}

Symmetries Build() {
  Symmetries sym{};
  // Sign changes first, then the same with x and z exchanged.
  for (int s = 0; s < kSyms; ++s) {
    const int sx = (s & 1) ? -1 : 1;
    const int sy = (s & 2) ? -1 : 1;
    const int sz = (s & 4) ? -1 : 1;
    Matrix m{};
    if (s < 8) {
      m = {{{sx, 0, 0}, {0, sy, 0}, {0, 0, sz}}};
    } else {
      m = {{{0, 0, sx}, {0, sy, 0}, {sz, 0, 0}}};
    }
    sym.cube[static_cast<size_t>(s)] = CubeOfMatrix(m);
    sym.inverseCube[static_cast<size_t>(s)] = Inverse(sym.cube[static_cast<size_t>(s)]);
  }
  for (int a = 0; a < kSyms; ++a) {
    for (int b = 0; b < kSyms; ++b) {
      const int ab = IndexOf(
          sym.cube, Multiply(sym.cube[static_cast<size_t>(a)], sym.cube[static_cast<size_t>(b)]));
      sym.multiply[static_cast<size_t>(a)][static_cast<size_t>(b)] = static_cast<uint8_t>(ab);
      if (ab == 0) sym.inverse[static_cast<size_t>(a)] = static_cast<uint8_t>(b);
    }
    for (int m = 0; m < kMoves; ++m)
      sym.move[static_cast<size_t>(a)][static_cast<size_t>(m)] = static_cast<uint8_t>(
          MoveOfCube(Conjugate(MoveCube(m), sym.cube[static_cast<size_t>(a)])));
  }
  sym.urf = CubeOfMatrix({{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}});
  for (int m = 0; m < kMoves; ++m)
    sym.urfMove[static_cast<size_t>(m)] =
        static_cast<uint8_t>(MoveOfCube(Conjugate(MoveCube(m), sym.urf)));
  return sym;
}

}  // namespace

PieceCube Conjugate(const PieceCube& c, const PieceCube& s) {
  return Multiply(Multiply(s, c), Inverse(s));
}

int MoveOfCube(const PieceCube& c) {
  for (int m = 0; m < kMoves; ++m)
    if (MoveCube(m) == c) return m;
  return -1;
}

const Symmetries& GetSymmetries() {
  static const Symmetries symmetries = Build();
  return symmetries;
}

}  // namespace shortsolve
