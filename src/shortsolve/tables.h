// Every table of the search, built in memory at start-up (nothing is read
// from or written to disk): move tables that turn coordinates, the symmetry
// class and conjugation tables, and the pruning tables with their moves
// (pruning.h).
//
// Phase 1 moves twist and flip as symmetry coordinates under the eight
// symmetries that fix every axis (one read gives the turned plain value and
// its class with symmetry) and the slice plainly, with all 18 face turns.
// Its pruning tables are (twist, slice), (flip, slice) and (twist, flip),
// each by the class of its first coordinate; the last is built on its own
// (AddTwistFlip). Phase 2 moves cperm and eperm
// as symmetry coordinates under all 16 symmetries and mperm and ccomb
// plainly, with the ten moves U, U2, U', D, D2, D', R2, L2, F2, B2; its
// pruning tables are (cperm, mperm), (eperm, mperm) and (eperm, ccomb).
//
// A node of either phase holds its three entries. Its bound is the largest
// of their distances, and Phase1Toward / Phase2Toward give, from the moves
// of the entries, exactly the moves whose children are within a number of
// moves by all three tables.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shortsolve/coordinates.h"
#include "shortsolve/pruning.h"
#include "shortsolve/symmetry.h"

namespace shortsolve {

constexpr int kPhase2Moves = 10;
// The phase-2 moves as face-turn codes, and each face turn's phase-2 index
// (-1 for the quarter turns of R, L, F and B).
constexpr std::array<uint8_t, kPhase2Moves> kPhase2Move = {0, 1, 2, 9, 10, 11, 4, 13, 7, 16};
constexpr std::array<int8_t, kMoves> kPhase2Index = {0, 1, 2, -1, 6, -1, -1, 8, -1,
                                                     3, 4, 5, -1, 7, -1, -1, 9, -1};

// The three phase-1 entries of a node.
struct Phase1Entries {
  uint64_t twistSlice = 0, flipSlice = 0, twistFlip = 0;
};
// The three phase-2 entries of a node.
struct Phase2Entries {
  uint32_t cpermMPerm = 0, epermMPerm = 0, epermCComb = 0;
};

struct Tables {
  // Every table but the (twist, flip) one.
  Tables();
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  // The (twist, flip) table (once; not while a search may read the tables
  // from another thread). The search is exact without it and visits about
  // 2.5 times the nodes; it is 40% of the set-up, so ShortSolver leaves it
  // for later (short_solver.h).
  void AddTwistFlip();
  bool HasTwistFlip() const { return twistFlip_.load(std::memory_order_acquire) != nullptr; }

  // Phase 1. Twist and flip as symmetry coordinates, packed as class * 8 + s
  // for the value Conjugate(representative of class, s), by plain value.
  std::vector<uint16_t> twistSym, flipSym;
  int twistClasses = 0, flipClasses = 0;
  // Symmetry move tables, [class * kMoves + move], packed alike: the class
  // representative turned (the pruning tables are built with them).
  std::vector<uint16_t> twistSymMove, flipSymMove;
  // The search's steps: [value * kMoves + move] holds the turned value in
  // its low 16 bits and its packed symmetry coordinate in the high 16, so
  // one read gives both (a "word", see TwistWord).
  std::vector<uint32_t> twistStep, flipStep;
  std::vector<uint16_t> sliceMove, flipMove;  // [value * kMoves + move]
  std::vector<uint16_t> twistStabiliser;      // of each twist class (SymClasses)
  // A slice or flip value conjugated by the inverse of s: seen from the
  // frame of a representative, [value * kPhase1Syms + s].
  std::vector<uint16_t> sliceToClass, flipToClass;
  std::vector<uint64_t> twistSlicePrune, flipSlicePrune, twistFlipPrune;
  // The moves of an entry of a representative's frame seen from the cube's
  // frame, where the cube is the representative's conjugate by s, six moves
  // at a time (small enough to stay in the first-level cache):
  // [s][0][moves 0-5] | [s][1][moves 6-11] | [s][2][moves 12-17].
  std::array<std::array<std::array<uint32_t, 64>, 3>, kPhase1Syms> phase1MovesFromClass{};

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
  std::vector<uint32_t> cpermMPermPrune, epermMPermPrune, epermCCombPrune;
  // As phase1MovesFromClass: [s][0][low 5 bits] | [s][1][high 5 bits].
  std::array<std::array<std::array<uint16_t, 32>, 2>, kSyms> phase2MovesFromClass{};

  // Phase-1 words (plain value and packed symmetry coordinate) and moves.
  uint32_t TwistWord(int twist) const {
    return static_cast<uint32_t>(twist) |
           static_cast<uint32_t>(twistSym[static_cast<size_t>(twist)]) << 16;
  }
  uint32_t FlipWord(int flip) const {
    return static_cast<uint32_t>(flip) | static_cast<uint32_t>(flipSym[static_cast<size_t>(flip)])
                                             << 16;
  }
  uint32_t TwistAfter(uint32_t twist, unsigned move) const {
    return twistStep[(twist & 0xFFFFu) * kMoves + move];
  }
  uint32_t FlipAfter(uint32_t flip, unsigned move) const {
    return flipStep[(flip & 0xFFFFu) * kMoves + move];
  }
  unsigned SliceAfter(unsigned slice, unsigned move) const {
    return sliceMove[slice * kMoves + move];
  }

  // Without the (twist, flip) table its entry allows every move.
  static constexpr uint64_t kAnyMove = Phase1Entry::Make(0, 0, Phase1Entry::kAllMoves);
  Phase1Entries Phase1EntriesOf(uint32_t twist, uint32_t flip, unsigned slice) const {
    const unsigned t = twist >> 16;
    const unsigned f = flip >> 16;
    const unsigned ts = t & 7u;
    const uint64_t* twistFlip = twistFlip_.load(std::memory_order_acquire);
    return {
        twistSlicePrune[(t >> 3) * Slice::kSize + sliceToClass[slice * kPhase1Syms + ts]],
        flipSlicePrune[(f >> 3) * Slice::kSize + sliceToClass[slice * kPhase1Syms + (f & 7u)]],
        twistFlip != nullptr
            ? twistFlip[(t >> 3) * Flip::kSize + flipToClass[(flip & 0xFFFFu) * kPhase1Syms + ts]]
            : kAnyMove};
  }
  static int Phase1Bound(const Phase1Entries& e) {
    return Phase1Entry::Largest(e.twistSlice, e.flipSlice, e.twistFlip);
  }
  // The face turns after which all three tables say at most togo - 1, for
  // a node whose bound is at most togo.
  uint32_t Phase1Toward(const Phase1Entries& e, uint32_t twist, uint32_t flip, int togo) const {
    const uint64_t twistFrame =
        Phase1Entry::Toward(e.twistSlice, togo) & Phase1Entry::Toward(e.twistFlip, togo);
    const uint64_t flipFrame = Phase1Entry::Toward(e.flipSlice, togo);
    return Phase1FromClass(twistFrame, (twist >> 16) & 7u) &
           Phase1FromClass(flipFrame, (flip >> 16) & 7u);
  }
  uint32_t Phase1FromClass(uint64_t moves, unsigned s) const {
    return phase1MovesFromClass[s][0][moves & 63u] | phase1MovesFromClass[s][1][moves >> 6 & 63u] |
           phase1MovesFromClass[s][2][moves >> 12 & 63u];
  }

  // Phase 2, from the packed symmetry coordinates of cperm and eperm and the
  // plain mperm and ccomb.
  Phase2Entries Phase2EntriesOf(unsigned cpermSym, unsigned epermSym, unsigned mperm,
                                unsigned ccomb) const {
    const unsigned es = epermSym & 15u;
    return {cpermMPermPrune[(cpermSym >> 4) * MPerm::kSize + mpermToClass[mperm][cpermSym & 15u]],
            epermMPermPrune[(epermSym >> 4) * MPerm::kSize + mpermToClass[mperm][es]],
            epermCCombPrune[(epermSym >> 4) * CComb::kSize + ccombToClass[ccomb][es]]};
  }
  static int Phase2Bound(const Phase2Entries& e) {
    return Phase2Entry::Largest(e.cpermMPerm, e.epermMPerm, e.epermCComb);
  }
  // The phase-2 moves (as bits of their phase-2 index) after which all three
  // tables say at most togo - 1, for a node whose bound is at most togo.
  uint32_t Phase2Toward(const Phase2Entries& e, unsigned cpermSym, unsigned epermSym,
                        int togo) const {
    const uint32_t cpermFrame = Phase2Entry::Toward(e.cpermMPerm, togo);
    const uint32_t epermFrame =
        Phase2Entry::Toward(e.epermMPerm, togo) & Phase2Entry::Toward(e.epermCComb, togo);
    return Phase2FromClass(cpermFrame, cpermSym & 15u) &
           Phase2FromClass(epermFrame, epermSym & 15u);
  }
  uint32_t Phase2FromClass(uint32_t moves, unsigned s) const {
    return phase2MovesFromClass[s][0][moves & 31u] | phase2MovesFromClass[s][1][moves >> 5];
  }
  // cperm or eperm (packed) turned by phase-2 move p.
  unsigned CPermAfter(unsigned cpermSym, unsigned p) const {
    const unsigned s = cpermSym & 15u;
    const unsigned c = cpermMove[(cpermSym >> 4) * kPhase2Moves + phase2MoveToClass[s][p]];
    return (c & ~15u) | symMultiply[s][c & 15u];
  }
  unsigned EPermAfter(unsigned epermSym, unsigned p) const {
    const unsigned s = epermSym & 15u;
    const unsigned e = epermMove[(epermSym >> 4) * kPhase2Moves + phase2MoveToClass[s][p]];
    return (e & ~15u) | symMultiply[s][e & 15u];
  }

  // Bytes held by the tables built so far (not while AddTwistFlip runs).
  size_t Bytes() const;

 private:
  std::atomic<const uint64_t*> twistFlip_{nullptr};  // twistFlipPrune once it is built
};

}  // namespace shortsolve
