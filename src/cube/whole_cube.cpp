/*
 * Builds the 24 whole-cube rotations as cell maps and uses them to re-read a grid as if the cube
 * were held another way. MakeRotations enumerates the matrices and MapOf turns each into a table
 * by carrying the stickers through space. The tables are built once, on first use, and read
 * backwards: from a target cell to its source.
 */
#include "cube/whole_cube.h"

#include <algorithm>

namespace whole_cube {
namespace {

using Matrix = std::array<Vector, 3>;

Vector Times(const Matrix& m, const Vector& v) {
  Vector out{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[r] += m[r][c] * v[c];
  return out;
}

int Dot(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector Plus(Vector a, const Vector& b, int k) {
  for (int i = 0; i < 3; ++i) a[i] += b[i] * k;
  return a;
}

int FaceOfNormal(const Vector& normal) {
  for (int face = 0; face < 6; ++face)
    if (kFaceFrames[face].normal == normal) return face;
  return -1;
}

// The grid map of a rotation matrix: every sticker goes where the matrix
// takes its cubie and its normal.
Rotation MapOf(const Matrix& m) {
  Rotation rotation;
  for (int face = 0; face < 6; ++face) {
    const FaceFrame& frame = kFaceFrames[face];
    for (int sticker = 0; sticker < 9; ++sticker) {
      const Vector cubie =
          Plus(Plus(frame.normal, frame.right, sticker % 3 - 1), frame.down, sticker / 3 - 1);
      const Vector normal = Times(m, frame.normal);
      // A signed permutation matrix takes a face normal to a face normal, so the -1 of
      // FaceOfNormal cannot come up here.
      const int to = FaceOfNormal(normal);
      const FaceFrame& toFrame = kFaceFrames[to];
      const Vector offset = Plus(Times(m, cubie), normal, -1);
      // Example, Front to Right (x' = z, z' = -x): Front sticker 0 on cubie (-1, 1, 1) lands on
      // (1, 1, 1); the offset is (0, 1, 1), both products are -1, the index is 0, so from[9] = 0.
      const int index = (Dot(offset, toFrame.down) + 1) * 3 + Dot(offset, toFrame.right) + 1;
      rotation.from[CellIndex({to, index})] = static_cast<uint8_t>(CellIndex({face, sticker}));
    }
  }
  return rotation;
}

// Every signed permutation matrix of determinant +1, the identity first.
std::array<Rotation, 24> MakeRotations() {
  std::array<Rotation, 24> all{};
  size_t n = 0;
  std::array<int, 3> axes = {0, 1, 2};
  do {
    // Sign of the permutation: the number of pairs out of order.
    int inversions = 0;
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j) inversions += axes[i] > axes[j];
    // Six axis orders times eight sign choices give 48 matrices; half have determinant +1, which
    // fills the 24 places exactly.
    for (int signs = 0; signs < 8; ++signs) {
      Matrix m{};
      int det = inversions % 2 == 0 ? 1 : -1;
      for (int r = 0; r < 3; ++r) {
        const int s = (signs >> r) & 1 ? -1 : 1;
        m[r][axes[r]] = s;
        det *= s;
      }
      if (det == 1) all[n++] = MapOf(m);
    }
  } while (std::next_permutation(axes.begin(), axes.end()));
  return all;
}

}  // namespace

const std::array<Rotation, 24>& AllRotations() {
  static const std::array<Rotation, 24> all = MakeRotations();
  return all;
}

Grid Rotate(const Grid& grid, const Rotation& rotation) {
  Grid out{};
  for (int cell = 0; cell < 54; ++cell)
    out[cell / 9][cell % 9] = grid[rotation.from[cell] / 9][rotation.from[cell] % 9];
  return out;
}

std::optional<Rotation> ToStandardCentres(const Grid& grid) {
  for (const Rotation& rotation : AllRotations()) {
    bool standard = true;
    for (int face = 0; face < 6 && standard; ++face) {
      // The centre that would arrive on this face. A grid already in the standard scheme gets the
      // identity, which is tried first.
      const int from = rotation.from[CellIndex({face, 4})];
      standard = grid[from / 9][from % 9] == kSolvedFaceColours[face];
    }
    if (standard) return rotation;
  }
  return std::nullopt;
}

}  // namespace whole_cube
