// Every table of the search, built in memory at start-up (nothing is read
// from or written to disk): move tables that turn coordinates, the symmetry
// class and conjugation tables, and the pruning tables (pruning.h). All of
// them together are under a megabyte, so that the search runs out of the
// processor's second-level cache.
//
// Phase 1 moves twist and flip as symmetry coordinates under the eight
// symmetries that fix every axis, packed as class << 3 | s for the value
// Conjugate(representative of the class, s), and the slice plainly, with
// all 18 face turns. A step reads the representative's move table for the
// move as the representative sees it and composes the symmetries. Its
// pruning tables are (twist class, slice) and (flip class, slice), which
// know their moves, and (twist class, flip), read for each child.
//
// Phase 2 moves cperm and eperm as symmetry coordinates under all 16
// symmetries (class << 4 | s) and mperm and ccombParity plainly, with the
// ten moves U, U2, U', D, D2, D', R2, L2, F2, B2. Its pruning tables are
// (cperm class, mperm) and (eperm class, mperm), which know their moves, and
// (eperm class, ccombParity), read for each child.
//
// A node's Toward gives, from the moves of its two entries that know them,
// exactly the moves whose children those two tables allow with a number of
// moves left; the search then reads the third table for those children only.
#pragma once

#include <algorithm>
#include <array>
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

// A cube as phase 1 sees it. (No member initialisers: the search makes a
// row of them at every node and fills only those it needs.)
struct Phase1Node {
  uint16_t twist;  // class << 3 | s
  uint16_t flip;   // class << 3 | s
  uint16_t slice;
  uint16_t flipConj;  // the flip of the cube seen along the Right-Left axis (kConj)
};

// A cube of the subgroup as phase 2 sees it.
struct Phase2Node {
  uint16_t cperm;  // class << 4 | s
  uint16_t eperm;  // class << 4 | s
  uint8_t mperm;
  uint8_t ccombParity;
};

using Phase1Table = DistanceMovesTable<kMoves>;
using Phase2Table = DistanceMovesTable<kPhase2Moves>;

struct Tables {
  Tables();
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;

  // Symmetries: the index of cube[a] * cube[b], and inverses.
  std::array<std::array<uint8_t, kSyms>, kSyms> symMultiply{};
  std::array<uint8_t, kSyms> symInverse{};

  // Phase 1. Plain twist and flip to their packed symmetry coordinates.
  std::vector<uint16_t> twistPacked, flipPacked;
  int twistClasses = 0, flipClasses = 0;
  // [packed * kMoves + move]: the packed value turned (the representative
  // turned by the move as it sees it, the symmetries composed), one read a
  // step.
  std::vector<uint16_t> twistStep, flipStep;
  std::vector<uint16_t> sliceMove;  // [slice * kMoves + move]
  // A slice conjugated by the inverse of s (seen from the frame of a
  // representative whose conjugate by s is the cube), [slice * 8 + s].
  std::vector<uint16_t> sliceToClass;
  // The plain flip of Conjugate(representative of the class, s),
  // [class * 8 + s].
  std::vector<uint16_t> flipOfClass;
  Phase1Table twistSlice, flipSlice;
  DistanceTable twistFlip;
  // The cube seen through symmetry kConj, which exchanges the Right-Left and
  // Front-Back axes: the (twist, flip) table gives it a bound of its own,
  // because flip is not a function of the cube's flip (edge orientation is
  // told by the Front-Back axis). Twist by table, flip by steps of its own
  // with the moves seen that way.
  static constexpr int kConj = 8;
  std::vector<uint16_t> twistConj;  // [packed twist]
  std::array<uint8_t, kMoves> conjMove{};
  // The moves of an entry of a representative's frame seen from the cube's
  // frame, where the cube is the representative's conjugate by s, six moves
  // at a time: [s][0][moves 0-5] | [s][1][moves 6-11] | [s][2][moves 12-17].
  std::array<std::array<std::array<uint32_t, 64>, 3>, kPhase1Syms> phase1MovesFromClass{};

  // Phase 2. Plain cperm and eperm to their packed symmetry coordinates.
  std::vector<uint16_t> cpermPacked, epermPacked;
  int cpermClasses = 0, epermClasses = 0;
  std::vector<uint16_t> cpermSymMove, epermSymMove;  // [class * kPhase2Moves + move]
  std::array<std::array<uint8_t, kPhase2Moves>, MPerm::kSize> mpermMove{};
  std::array<std::array<uint8_t, kPhase2Moves>, CCombParity::kSize> ccombParityMove{};
  // A value seen from a representative's frame, [value][s].
  std::array<std::array<uint8_t, kSyms>, MPerm::kSize> mpermToClass{};
  std::array<std::array<uint8_t, kSyms>, CCombParity::kSize> ccombParityToClass{};
  // The phase-2 move as the representative sees it, [s][move].
  std::array<std::array<uint8_t, kPhase2Moves>, kSyms> phase2MoveToClass{};
  Phase2Table cpermMPerm, epermMPerm;
  DistanceTable epermCCombParity;
  // As phase1MovesFromClass: [s][0][low 5 bits] | [s][1][high 5 bits].
  std::array<std::array<std::array<uint16_t, 32>, 2>, kSyms> phase2MovesFromClass{};

  // Phase-1 steps and entries. The first eight symmetries are the sign
  // changes of the three axes, one bit an axis: each is its own inverse and
  // the product of two is their exclusive or.
  unsigned TwistAfter(unsigned twist, unsigned move) const {
    return twistStep[twist * kMoves + move];
  }
  unsigned FlipAfter(unsigned flip, unsigned move) const { return flipStep[flip * kMoves + move]; }
  unsigned SliceAfter(unsigned slice, unsigned move) const {
    return sliceMove[slice * kMoves + move];
  }
  uint64_t TwistSliceEntry(unsigned twist, unsigned slice) const {
    return twistSlice.Entry((twist >> 3) * Slice::kSize + sliceToClass[slice * 8 + (twist & 7u)]);
  }
  uint64_t FlipSliceEntry(unsigned flip, unsigned slice) const {
    return flipSlice.Entry((flip >> 3) * Slice::kSize + sliceToClass[slice * 8 + (flip & 7u)]);
  }
  // The flip seen from the twist's representative: its class with the
  // symmetry (twist's s)^-1 * (flip's s), the exclusive or of the two.
  int TwistFlipDistance(unsigned twist, unsigned flip) const {
    return twistFlip.Distance((twist >> 3) * Flip::kSize + flipOfClass[flip ^ (twist & 7u)]);
  }
  uint32_t Phase1FromClass(uint32_t moves, unsigned s) const {
    return phase1MovesFromClass[s][0][moves & 63u] | phase1MovesFromClass[s][1][moves >> 6 & 63u] |
           phase1MovesFromClass[s][2][moves >> 12 & 63u];
  }
  // The face turns after which the (twist, slice) and (flip, slice) tables
  // say at most togo - 1, for a node within togo by both.
  uint32_t Phase1Toward(const Phase1Node& n, int togo) const {
    return Phase1FromClass(Phase1Table::Toward(TwistSliceEntry(n.twist, n.slice), togo),
                           n.twist & 7u) &
           Phase1FromClass(Phase1Table::Toward(FlipSliceEntry(n.flip, n.slice), togo),
                           n.flip & 7u);
  }
  int Phase1Bound(const Phase1Node& n) const {
    return std::max({Phase1Table::Distance(TwistSliceEntry(n.twist, n.slice)),
                     Phase1Table::Distance(FlipSliceEntry(n.flip, n.slice)),
                     TwistFlipDistance(n.twist, n.flip),
                     TwistFlipDistance(twistConj[n.twist], n.flipConj)});
  }
  // The node of a cube.
  Phase1Node Phase1NodeOf(const PieceCube& cube) const;

  // Phase-2 steps and distances.
  unsigned CPermAfter(unsigned cperm, unsigned p) const {
    const unsigned s = cperm & 15u;
    const unsigned c = cpermSymMove[(cperm >> 4) * kPhase2Moves + phase2MoveToClass[s][p]];
    return (c & ~15u) | symMultiply[s][c & 15u];
  }
  unsigned EPermAfter(unsigned eperm, unsigned p) const {
    const unsigned s = eperm & 15u;
    const unsigned e = epermSymMove[(eperm >> 4) * kPhase2Moves + phase2MoveToClass[s][p]];
    return (e & ~15u) | symMultiply[s][e & 15u];
  }
  uint64_t CPermMPermEntry(unsigned cperm, unsigned mperm) const {
    return cpermMPerm.Entry((cperm >> 4) * MPerm::kSize + mpermToClass[mperm][cperm & 15u]);
  }
  uint64_t EPermMPermEntry(unsigned eperm, unsigned mperm) const {
    return epermMPerm.Entry((eperm >> 4) * MPerm::kSize + mpermToClass[mperm][eperm & 15u]);
  }
  int EPermCCombParityDistance(unsigned eperm, unsigned ccombParity) const {
    return epermCCombParity.Distance((eperm >> 4) * CCombParity::kSize +
                                     ccombParityToClass[ccombParity][eperm & 15u]);
  }
  uint32_t Phase2FromClass(uint32_t moves, unsigned s) const {
    return phase2MovesFromClass[s][0][moves & 31u] | phase2MovesFromClass[s][1][moves >> 5];
  }
  // The phase-2 moves (as bits of their phase-2 index) after which the
  // (cperm, mperm) and (eperm, mperm) tables say at most togo - 1.
  uint32_t Phase2Toward(const Phase2Node& n, int togo) const {
    return Phase2FromClass(Phase2Table::Toward(CPermMPermEntry(n.cperm, n.mperm), togo),
                           n.cperm & 15u) &
           Phase2FromClass(Phase2Table::Toward(EPermMPermEntry(n.eperm, n.mperm), togo),
                           n.eperm & 15u);
  }
  int Phase2Bound(const Phase2Node& n) const {
    return std::max({Phase2Table::Distance(CPermMPermEntry(n.cperm, n.mperm)),
                     Phase2Table::Distance(EPermMPermEntry(n.eperm, n.mperm)),
                     EPermCCombParityDistance(n.eperm, n.ccombParity)});
  }
  // The node of a cube of the subgroup.
  Phase2Node Phase2NodeOf(const PieceCube& cube) const;

  // Bytes held by the tables.
  size_t Bytes() const;
};

}  // namespace shortsolve
