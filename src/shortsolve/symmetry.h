// The cube's symmetries that keep the Top-Bottom axis: 16 rotations and
// reflections of the whole cube, and the rotation about the UFR-DBL diagonal
// that turns the other two axes into that one.
//
// A symmetry S acts on a cube c by conjugation, S * c * S^-1: the same cube
// seen rotated or in a mirror. Conjugation maps face turns to face turns and
// keeps the phase-1 subgroup and the solved cube, so conjugate cubes are
// equally far from both. The pruning tables keep one entry for every class
// of conjugate coordinates (SymClasses), which makes them up to 16 times
// smaller.
//
// Symmetries 0..7 fix each of the three axes (the eight sign changes of
// x, y, z: identity, half turns, mirrors); they also keep every edge's
// orientation, so the phase-1 tables use them. 8..15 also exchange the
// Right-Left and Front-Back axes; the phase-2 tables use all 16.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cube/piece_cube.h"
#include "shortsolve/coordinates.h"

namespace shortsolve {

// The piece level is the cube's (cube/piece_cube.h).
using namespace pieces;

constexpr int kSyms = 16;
constexpr int kPhase1Syms = 8;

struct Symmetries {
  std::array<PieceCube, kSyms> cube;
  std::array<PieceCube, kSyms> inverseCube;
  std::array<std::array<uint8_t, kSyms>, kSyms> multiply;  // index of cube[a] * cube[b]
  std::array<uint8_t, kSyms> inverse;
  std::array<std::array<uint8_t, kMoves>, kSyms> move;  // cube[s] * M * cube[s]^-1 = M'
  // The diagonal rotation U -> F -> R -> U (as axes) and its move map.
  PieceCube urf;
  std::array<uint8_t, kMoves> urfMove;
};

const Symmetries& GetSymmetries();

// S * c * S^-1.
PieceCube Conjugate(const PieceCube& c, const PieceCube& s);
inline PieceCube Conjugate(const PieceCube& c, int sym) {
  const Symmetries& all = GetSymmetries();
  return Multiply(Multiply(all.cube[static_cast<size_t>(sym)], c),
                  all.inverseCube[static_cast<size_t>(sym)]);
}

// Conjugate(c, sym) as far as coordinate C reads it.
template <typename C>
PieceCube ConjugateFor(const PieceCube& c, int sym) {
  const Symmetries& all = GetSymmetries();
  return MultiplyFor<C>(MultiplyFor<C>(all.cube[static_cast<size_t>(sym)], c),
                        all.inverseCube[static_cast<size_t>(sym)]);
}

// Index of the face turn that equals `c`, or -1.
int MoveOfCube(const PieceCube& c);

// The classes of a coordinate C under the first `groupSize` symmetries.
// Every value x is Conjugate(representative of its class, sym) for the class
// and symmetry stored in classOf[x]; stabiliser[k] has bit s set when
// symmetry s maps the representative of class k to itself.
template <typename C>
struct SymClasses {
  std::vector<uint16_t> classIndex;  // by raw value
  std::vector<uint8_t> symOf;        // by raw value
  std::vector<uint16_t> representative;
  std::vector<uint16_t> stabiliser;

  explicit SymClasses(int groupSize) : classIndex(C::kSize, 0xFFFF), symOf(C::kSize, 0) {
    for (int x = 0; x < C::kSize; ++x) {
      if (classIndex[static_cast<size_t>(x)] != 0xFFFF) continue;
      const auto k = static_cast<uint16_t>(representative.size());
      representative.push_back(static_cast<uint16_t>(x));
      stabiliser.push_back(0);
      PieceCube cube;
      C::Set(cube, x);
      for (int s = 0; s < groupSize; ++s) {
        const auto y = static_cast<size_t>(C::Get(ConjugateFor<C>(cube, s)));
        if (classIndex[y] == 0xFFFF) {
          classIndex[y] = k;
          symOf[y] = static_cast<uint8_t>(s);
        }
        if (y == static_cast<size_t>(x)) stabiliser.back() |= static_cast<uint16_t>(1u << s);
      }
    }
  }
  int Classes() const { return static_cast<int>(representative.size()); }
};

// Conjugates of every value of a coordinate C: table[y * groupSize + s] is
// C of Conjugate(cube with C = y, s).
template <typename C>
std::vector<uint16_t> ConjugationTable(int groupSize) {
  std::vector<uint16_t> table(static_cast<size_t>(C::kSize * groupSize));
  for (int y = 0; y < C::kSize; ++y) {
    PieceCube cube;
    C::Set(cube, y);
    for (int s = 0; s < groupSize; ++s)
      table[static_cast<size_t>(y * groupSize + s)] =
          static_cast<uint16_t>(C::Get(ConjugateFor<C>(cube, s)));
  }
  return table;
}

}  // namespace shortsolve
