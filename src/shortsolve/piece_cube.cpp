/*
 * Arithmetic on piece cubes: products, inverses, parities and the cube of each face turn. A
 * product looks up, for each slot, which slot of a the entry in b points to, then combines the two
 * orientations. The face turns are not tabulated by hand but read off a solved grid after turning
 * it, so they follow the grid's own turning rules.
 */
#include "shortsolve/piece_cube.h"

#include "cube/grid.h"
#include "cube/turns.h"
#include "shortsolve/facelets.h"

namespace shortsolve {
namespace {

// A corner orientation as a map from slot sticker k to piece sticker:
// t in 0..2 is k -> k - t, 3 + t is k -> t - k.
constexpr uint8_t Rot(int t) {
  // The remainder keeps the sign of t, so 3 is added before the second one: -1 becomes 2.
  return static_cast<uint8_t>((t % 3 + 3) % 3);
}
constexpr uint8_t Ref(int t) {
  return static_cast<uint8_t>(3 + (t % 3 + 3) % 3);
}

constexpr uint8_t InverseTwist(uint8_t o) {
  // A reflection undoes itself, since t - (t - k) = k; a rotation by 1 is undone by 2.
  return o < 3 ? Rot(-o) : o;
}

template <size_t N>
bool OddPermutation(const std::array<uint8_t, N>& perm) {
  int inversions = 0;
  for (size_t i = 0; i < N; ++i)
    for (size_t j = i + 1; j < N; ++j)
      if (perm[i] > perm[j]) ++inversions;
  return inversions % 2 == 1;
}

}  // namespace

// a after b, as maps of sticker indices, for every pair.
constexpr std::array<std::array<uint8_t, 6>, 6> kTwistProduct = [] {
  std::array<std::array<uint8_t, 6>, 6> table{};
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) {
      // Follows from substituting one map into the other: Ref(ta) after Rot(tb) is ta - (k - tb),
      // which is Ref(ta + tb). So a = 4, b = 2 gives Ref(3), stored as 3.
      const int ta = a % 3;
      const int tb = b % 3;
      table[static_cast<size_t>(a)][static_cast<size_t>(b)] =
          a < 3 ? (b < 3 ? Rot(ta + tb) : Ref(tb - ta)) : (b < 3 ? Ref(ta + tb) : Rot(tb - ta));
    }
  return table;
}();

uint8_t ComposeCornerTwist(uint8_t a, uint8_t b) {
  return kTwistProduct[a][b];
}

namespace {

void MultiplyCornersInto(const PieceCube& a, const PieceCube& b, PieceCube& r) {
  // r must be neither a nor b, because entries of both are still read after r is written.
  for (size_t i = 0; i < 8; ++i) {
    r.cp[i] = a.cp[b.cp[i]];
    r.co[i] = kTwistProduct[a.co[b.cp[i]]][b.co[i]];
  }
}

void MultiplyEdgesInto(const PieceCube& a, const PieceCube& b, PieceCube& r) {
  for (size_t i = 0; i < 12; ++i) {
    r.ep[i] = a.ep[b.ep[i]];
    r.eo[i] = a.eo[b.ep[i]] ^ b.eo[i];
  }
}

}  // namespace

PieceCube Multiply(const PieceCube& a, const PieceCube& b) {
  PieceCube r;
  MultiplyCornersInto(a, b, r);
  MultiplyEdgesInto(a, b, r);
  return r;
}

PieceCube MultiplyCorners(const PieceCube& a, const PieceCube& b) {
  // The edges keep PieceCube's default values; only the corners hold the product.
  PieceCube r;
  MultiplyCornersInto(a, b, r);
  return r;
}

PieceCube MultiplyEdges(const PieceCube& a, const PieceCube& b) {
  PieceCube r;
  MultiplyEdgesInto(a, b, r);
  return r;
}

PieceCube Inverse(const PieceCube& c) {
  PieceCube r;
  for (size_t j = 0; j < 8; ++j) {
    // If slot j holds piece p, slot p of the inverse holds j. This fills every slot only when cp
    // is a permutation.
    r.cp[c.cp[j]] = static_cast<uint8_t>(j);
    r.co[c.cp[j]] = InverseTwist(c.co[j]);
  }
  for (size_t j = 0; j < 12; ++j) {
    r.ep[c.ep[j]] = static_cast<uint8_t>(j);
    // A flip is its own inverse, so it is copied unchanged.
    r.eo[c.ep[j]] = c.eo[j];
  }
  return r;
}

const std::array<PieceCube, kMoves>& MoveCubes() {
  static const std::array<PieceCube, kMoves> cubes = [] {
    std::array<PieceCube, kMoves> all{};
    for (int move = 0; move < kMoves; ++move) {
      Grid grid = SolvedGrid();
      turns::Turn(grid, notation::MoveOfFaceTurnCode(move));
      // The result is dereferenced unchecked: a turned solved grid shows only real pieces, so
      // ReadPieces has a value to return.
      all[static_cast<size_t>(move)] = *ReadPieces(grid);
    }
    return all;
  }();
  return cubes;
}

bool OddCornerPermutation(const PieceCube& c) {
  return OddPermutation(c.cp);
}
bool OddEdgePermutation(const PieceCube& c) {
  return OddPermutation(c.ep);
}

}  // namespace shortsolve
