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
  // Class of every twist and flip value, packed as class * 8 + s where
  // symmetry s maps the value to its class representative.
  std::vector<uint16_t> twistClass, flipClass;
  int twistClasses = 0, flipClasses = 0;
  // Conjugates, [value * phase1Group + s].
  std::vector<uint16_t> sliceConj, flipConj;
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
  // Phase-2 move index of each phase-2 move conjugated by the inverse of
  // symmetry s, [s][move]: the move as the class representative sees it.
  std::array<std::array<uint8_t, kPhase2Moves>, kSyms> phase2MoveToClass{};
  std::array<std::array<uint8_t, kSyms>, kSyms> symMultiply{};
  std::vector<uint8_t> cpermMPermPrune, epermMPermPrune;

  // Phase-1 lower bound of a coordinate triple.
  int Phase1Bound(int twist, int flip, int slice) const {
    const unsigned g = static_cast<unsigned>(phase1Group);
    const unsigned tc = twistClass[static_cast<size_t>(twist)];
    const unsigned fc = flipClass[static_cast<size_t>(flip)];
    const unsigned ts = tc & 7u, fs = fc & 7u;
    const int a = twistSlicePrune[(tc >> 3) * Slice::kSize + sliceConj[slice * g + ts]];
    const int b = flipSlicePrune[(fc >> 3) * Slice::kSize + sliceConj[slice * g + fs]];
    const int c = twistFlipPrune[(tc >> 3) * Flip::kSize + flipConj[flip * g + ts]];
    return a > b ? (a > c ? a : c) : (b > c ? b : c);
  }

  // Phase-2 lower bound from the packed symmetry coordinates of cperm and
  // eperm and the plain mperm.
  int Phase2Bound(unsigned cpermSym, unsigned epermSym, unsigned mperm) const {
    const int a =
        cpermMPermPrune[(cpermSym >> 4) * MPerm::kSize + mpermToClass[mperm][cpermSym & 15]];
    const int b =
        epermMPermPrune[(epermSym >> 4) * MPerm::kSize + mpermToClass[mperm][epermSym & 15]];
    return a > b ? a : b;
  }

  // Bytes held by all tables.
  size_t Bytes() const;
};

}  // namespace shortsolve
