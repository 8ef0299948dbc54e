// Coordinates: the numbers the search works on, each read off a piece cube
// (Get) and made into one (Set, on the solved cube, leaving the other pieces
// alone where it can). Every coordinate is 0 on the solved cube.
//
// Phase 1 (any cube, towards the subgroup <U, D, R2, L2, F2, B2>):
//   twist  corner orientations, 3^7 = 2187
//   flip   edge orientations, 2^11 = 2048
//   slice  which four slots hold the middle-layer edges FR FL BL BR, C(12,4) = 495
// Phase 2 (cubes of that subgroup, towards the solved cube):
//   cperm  corner permutation, 8! = 40320
//   eperm  permutation of the eight Top and Bottom layer edges, 8! = 40320
//   mperm  permutation of the four middle-layer edges, 4! = 24
//   ccomb  which four corner slots hold the Top layer corners, C(8,4) = 70
//   ccombParity  ccomb and the parity of the corner permutation, 140 (in the
//          subgroup the corners' parity is the edges': with the Top and
//          Bottom edges' permutation it also tells the middle layer's parity)
//
// kCorners says which kind of piece a coordinate reads: the corners, or else
// the edges.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cube/piece_cube.h"

namespace shortsolve {

// The piece level is the cube's (cube/piece_cube.h).
using namespace pieces;

struct Twist {
  static constexpr int kSize = 2187;
  static constexpr bool kCorners = true;
  static int Get(const PieceCube& c);
  static void Set(PieceCube& c, int value);
};

struct Flip {
  static constexpr int kSize = 2048;
  static constexpr bool kCorners = false;
  static int Get(const PieceCube& c);
  static void Set(PieceCube& c, int value);
};

struct Slice {
  static constexpr int kSize = 495;
  static constexpr bool kCorners = false;
  static int Get(const PieceCube& c);
  static void Set(PieceCube& c, int value);  // also places the other edges in order
};

struct CPerm {
  static constexpr int kSize = 40320;
  static constexpr bool kCorners = true;
  static int Get(const PieceCube& c);
  static void Set(PieceCube& c, int value);
};

// Defined while the Top and Bottom edges are in the Top and Bottom slots.
struct EPerm {
  static constexpr int kSize = 40320;
  static constexpr bool kCorners = false;
  static int Get(const PieceCube& c);
  static void Set(PieceCube& c, int value);
};

// Defined while the middle-layer edges are in the middle-layer slots.
struct MPerm {
  static constexpr int kSize = 24;
  static constexpr bool kCorners = false;
  static int Get(const PieceCube& c);
  static void Set(PieceCube& c, int value);
};

struct CComb {
  static constexpr int kSize = 70;
  static constexpr bool kCorners = true;
  static int Get(const PieceCube& c);
  static void Set(PieceCube& c, int value);  // also places the other corners in order
};

struct CCombParity {
  static constexpr int kSize = 2 * CComb::kSize;
  static constexpr bool kCorners = true;
  static int Get(const PieceCube& c);
  static void Set(PieceCube& c, int value);  // also places the other corners
};

// a * b as far as coordinate C reads it: only its kind of piece.
template <typename C>
PieceCube MultiplyFor(const PieceCube& a, const PieceCube& b) {
  if constexpr (C::kCorners) {
    return MultiplyCorners(a, b);
  } else {
    return MultiplyEdges(a, b);
  }
}

// Lehmer code of the permutation perm[0..n-1] of 0..n-1 (n <= 8), and back.
int PermutationIndex(const uint8_t* perm, int n);
void PermutationFromIndex(int index, uint8_t* perm, int n);

}  // namespace shortsolve
