// Every table of the search, built in memory at start-up (nothing is read
// from or written to disk): move tables that turn coordinates, the symmetry
// class and conjugation tables, and the pruning tables.
//
// Phase 1 moves the plain coordinates twist, flip and slice with all 18 face
// turns; its lower bound is the largest of three pruning tables, for the
// pairs (twist, slice), (flip, slice) and (twist, flip). Phase 2 moves cperm
// and eperm as symmetry coordinates (class and symmetry, under all 16
// symmetries) and mperm plainly, with the ten moves U, U2, U', D, D2, D', R2,
// L2, F2, B2; its bound is the larger of the tables for (cperm, mperm) and
// (eperm, mperm).
//
// TableOptions::phase1Symmetry chooses whether the phase-1 tables are stored
// by symmetry class (eight symmetries) or by plain value; both give the same
// bounds, so the search and its solutions are the same, only size, set-up
// time and cache behaviour differ.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shortsolve/coordinates.h"
#include "shortsolve/symmetry.h"

namespace shortsolve {

constexpr int kPhase2Moves = 10;
// The phase-2 moves as face-turn codes, and each face turn's phase-2 index
// (-1 for the quarter turns of R, L, F and B).
constexpr std::array<uint8_t, kPhase2Moves> kPhase2Move = {0, 1, 2, 9, 10, 11, 4, 13, 7, 16};
constexpr std::array<int8_t, kMoves> kPhase2Index = {0, 1, 2, -1, 6, -1, -1, 8, -1,
                                                     3, 4, 5, -1, 7, -1, -1, 9, -1};

struct TableOptions {
  bool phase1Symmetry = true;
};

struct Tables {
  explicit Tables(TableOptions options = {});

  TableOptions options;
  int phase1Group = 1;  // symmetries the phase-1 tables are reduced by (1 or 8)

  // Phase 1: plain move tables, [value * kMoves + move].
  std::vector<uint16_t> twistMove, flipMove, sliceMove;
  // Twist and flip as symmetry coordinates, packed as class * 8 + s for the
  // value Conjugate(representative of class, s), by plain value.
  std::vector<uint16_t> twistSym, flipSym;
  int twistClasses = 0, flipClasses = 0;
  // Symmetry move tables, [class * kMoves + move], packed alike: the class
  // representative turned (the pruning tables are built with them).
  std::vector<uint16_t> twistSymMove, flipSymMove;
  // The search's steps: [value * kMoves + move] holds the turned value in
  // its low 16 bits and its packed symmetry coordinate in the high 16, so
  // one read gives both (a "word", see TwistWord).
  std::vector<uint32_t> twistStep, flipStep;
  // A slice or flip value conjugated by the inverse of s: seen from the
  // frame of a representative, [value * phase1Group + s].
  std::vector<uint16_t> sliceToClass, flipToClass;
  std::vector<uint8_t> twistSlicePrune, flipSlicePrune, twistFlipPrune;

  // Phase 2: symmetry move tables, [class * kPhase2Moves + move] packed as
  // class * 16 + s with the result Conjugate(representative of class, s).
  SymClasses<CPerm> cperm{kSyms};
  SymClasses<EPerm> eperm{kSyms};
  std::vector<uint16_t> cpermMove, epermMove;
  std::array<std::array<uint8_t, kPhase2Moves>, MPerm::kSize> mpermMove{};
  // mperm of the cube conjugated by the inverse of symmetry s: the frame of
  // a class representative whose conjugate by s is the cube, [mperm][s].
  std::array<std::array<uint8_t, kSyms>, MPerm::kSize> mpermToClass{};
  std::array<std::array<uint8_t, kPhase2Moves>, CComb::kSize> ccombMove{};
  std::array<std::array<uint8_t, kSyms>, CComb::kSize> ccombToClass{};
  // Phase-2 move index of each phase-2 move conjugated by the inverse of
  // symmetry s, [s][move]: the move as the class representative sees it.
  std::array<std::array<uint8_t, kPhase2Moves>, kSyms> phase2MoveToClass{};
  std::array<std::array<uint8_t, kSyms>, kSyms> symMultiply{};
  std::vector<uint8_t> cpermMPermPrune, epermMPermPrune, epermCCombPrune;

  // Phase-1 words (plain value and packed symmetry coordinate) and moves.
  uint32_t TwistWord(int twist) const {
    return static_cast<uint32_t>(twist) |
           static_cast<uint32_t>(twistSym[static_cast<size_t>(twist)]) << 16;
  }
  uint32_t FlipWord(int flip) const {
    return static_cast<uint32_t>(flip) | static_cast<uint32_t>(flipSym[static_cast<size_t>(flip)])
                                             << 16;
  }
  uint32_t TwistAfter(uint32_t twist, int move) const {
    return twistStep[(twist & 0xFFFFu) * kMoves + static_cast<unsigned>(move)];
  }
  uint32_t FlipAfter(uint32_t flip, int move) const {
    return flipStep[(flip & 0xFFFFu) * kMoves + static_cast<unsigned>(move)];
  }

  // The phase-1 bound in two steps, so that a branch can be cut before its
  // flip is turned: the (twist, slice) table, then the tables with the flip.
  uint8_t TwistSliceBound(uint32_t twist, unsigned slice) const {
    const unsigned g = static_cast<unsigned>(phase1Group);
    const unsigned t = twist >> 16;
    return twistSlicePrune[(t >> 3) * Slice::kSize + sliceToClass[slice * g + (t & 7u)]];
  }
  bool FlipBelow(uint32_t twist, uint32_t flip, unsigned slice, int limit) const {
    const unsigned g = static_cast<unsigned>(phase1Group);
    const unsigned t = twist >> 16;
    const unsigned f = flip >> 16;
    return twistFlipPrune[(t >> 3) * Flip::kSize + flipToClass[(flip & 0xFFFFu) * g + (t & 7u)]] <
               limit &&
           flipSlicePrune[(f >> 3) * Slice::kSize + sliceToClass[slice * g + (f & 7u)]] < limit;
  }
  int Phase1Bound(uint32_t twist, uint32_t flip, unsigned slice) const {
    int bound = 0;
    while (TwistSliceBound(twist, slice) > bound || !FlipBelow(twist, flip, slice, bound + 1))
      ++bound;
    return bound;
  }

  // Phase-2 lower bound from the packed symmetry coordinates of cperm and
  // eperm and the plain mperm.
  int Phase2Bound(unsigned cpermSym, unsigned epermSym, unsigned mperm, unsigned ccomb) const {
    const int a =
        cpermMPermPrune[(cpermSym >> 4) * MPerm::kSize + mpermToClass[mperm][cpermSym & 15]];
    const int b =
        epermMPermPrune[(epermSym >> 4) * MPerm::kSize + mpermToClass[mperm][epermSym & 15]];
    const int c =
        epermCCombPrune[(epermSym >> 4) * CComb::kSize + ccombToClass[ccomb][epermSym & 15]];
    const int ab = a > b ? a : b;
    return ab > c ? ab : c;
  }

  // Bytes held by all tables.
  size_t Bytes() const;
};

}  // namespace shortsolve
