/*
 * Builds, once in the constructor, the lookup tables that both phases of the search read, and
 * turns a cube into the node of either phase. Both phases take the same path: sort a coordinate's
 * values into symmetry classes, record how each class representative turns, then hand these moves
 * together with those of a second, plain coordinate to PairTable, which fills a pruning table.
 * Later steps of the constructor read vectors filled by earlier ones, so their order matters.
 */
#include "shortsolve/tables.h"

#include <type_traits>

#include "shortsolve/pruning.h"

namespace shortsolve {
namespace {

// [value * kMoves + move]: coordinate C turned by each face turn.
template <typename C>
std::vector<uint16_t> MoveTable() {
  std::vector<uint16_t> table(static_cast<size_t>(C::kSize * kMoves));
  // One cube for each value is enough because the table relies on the turned value depending on x
  // and the move alone, not on the rest of the cube.
  for (int x = 0; x < C::kSize; ++x) {
    PieceCube cube;
    C::Set(cube, x);
    for (int m = 0; m < kMoves; ++m)
      table[static_cast<size_t>(x * kMoves + m)] =
          static_cast<uint16_t>(C::Get(MultiplyFor<C>(cube, MoveCube(m))));
  }
  return table;
}

// A coordinate's classes under the first `group` symmetries: every plain
// value packed as class << symBits | s, and the classes' representatives and
// stabilisers.
struct Packed {
  std::vector<uint16_t> packed;
  std::vector<uint16_t> representative;
  std::vector<uint16_t> stabiliser;
  int symBits = 0;
  int Classes() const { return static_cast<int>(representative.size()); }
};

// A group of n symmetries needs n <= 1 << symBits, or s would run into the class. The packed value
// must also fit 16 bits, which leaves room for 8192 classes with 3 bits and 4096 with 4. Class 5
// with s = 3 packs to 43 with 3 bits.
template <typename C>
Packed PackedClasses(int group, int symBits) {
  const SymClasses<C> classes(group);
  Packed out;
  out.symBits = symBits;
  out.packed.resize(C::kSize);
  for (size_t x = 0; x < static_cast<size_t>(C::kSize); ++x)
    out.packed[x] = static_cast<uint16_t>(classes.classIndex[x] << symBits | classes.symOf[x]);
  out.representative = classes.representative;
  out.stabiliser = classes.stabiliser;
  return out;
}

// [class * moves.size() + i]: the class representative turned by moves[i],
// packed.
template <typename C, size_t N>
std::vector<uint16_t> SymMoveTable(const Packed& classes, const std::array<uint8_t, N>& moves) {
  // The packed entry names the new class and the symmetry that leads from its representative to
  // the turned cube, so a step still has to compose that symmetry with the one it carries. Column
  // i follows the order of `moves`: for kPhase2Move it is the phase-2 index, not the face-turn
  // code.
  std::vector<uint16_t> table(classes.representative.size() * N);
  for (size_t k = 0; k < classes.representative.size(); ++k) {
    PieceCube cube;
    C::Set(cube, classes.representative[k]);
    for (size_t i = 0; i < N; ++i)
      table[k * N + i] = classes.packed[static_cast<size_t>(
          C::Get(MultiplyFor<C>(cube, MoveCube(moves[i]))))];
  }
  return table;
}

constexpr std::array<uint8_t, kMoves> kAllMoves = [] {
  std::array<uint8_t, kMoves> all{};
  for (size_t m = 0; m < all.size(); ++m) all[m] = static_cast<uint8_t>(m);
  return all;
}();

// C of every value conjugated by the inverse of each of the first `group`
// symmetries, [value * group + s].
template <typename C>
std::vector<uint16_t> ToClassTable(int group) {
  const Symmetries& sym = GetSymmetries();
  const std::vector<uint16_t> conj = ConjugationTable<C>(group);
  std::vector<uint16_t> table(conj.size());
  const auto g = static_cast<size_t>(group);
  // Conjugating by s^-1 undoes the s that led from the representative to the cube, which brings y
  // into the frame the pair tables are indexed in. The inverse must itself be below `group`, or
  // the read would leave row y; each of the first eight symmetries is its own inverse.
  for (size_t y = 0; y < static_cast<size_t>(C::kSize); ++y)
    for (size_t s = 0; s < g; ++s) table[y * g + s] = conj[y * g + sym.inverse[s]];
  return table;
}

// A small plain phase-2 coordinate: its moves and its values seen from a
// representative's frame.
template <typename C>
void SmallPhase2Tables(std::array<std::array<uint8_t, kPhase2Moves>, C::kSize>& move,
                       std::array<std::array<uint8_t, kSyms>, C::kSize>& toClass) {
  const Symmetries& sym = GetSymmetries();
  for (size_t y = 0; y < static_cast<size_t>(C::kSize); ++y) {
    PieceCube cube;
    C::Set(cube, static_cast<int>(y));
    // Columns are phase-2 indices: column 6 is R2, face-turn code 4.
    for (size_t p = 0; p < kPhase2Moves; ++p)
      move[y][p] = static_cast<uint8_t>(C::Get(MultiplyFor<C>(cube, MoveCube(kPhase2Move[p]))));
    for (size_t s = 0; s < kSyms; ++s)
      toClass[y][s] = static_cast<uint8_t>(C::Get(ConjugateFor<C>(cube, sym.inverse[s])));
  }
}

// Flattens a small table of rows for the pair search.
template <typename Rows>
std::vector<uint16_t> Flat(const Rows& rows) {
  // Row after row, so that row y of width w starts at y * w, the same layout as MoveTable and
  // ToClassTable give.
  std::vector<uint16_t> flat;
  for (const auto& row : rows) flat.insert(flat.end(), row.begin(), row.end());
  return flat;
}

// The pair (class of x, y) of a phase: its distances and, with `withMoves`,
// its moves.
template <typename Table>
Table PairTable(const Packed& x, const std::vector<uint16_t>& xSymMove, int moves,
                const std::vector<uint16_t>& yMove, int ySize,
                const std::vector<uint16_t>& yToClass) {
  // The spec holds bare pointers into the vectors, so these must stay alive and unchanged until
  // PairDistances returns.
  PairSpec spec;
  spec.classes = x.Classes();
  spec.ySize = ySize;
  spec.moves = moves;
  spec.symBits = x.symBits;
  spec.classMove = xSymMove.data();
  spec.yMove = yMove.data();
  spec.yToClass = yToClass.data();
  spec.stabiliser = x.stabiliser.data();
  if constexpr (std::is_same_v<Table, DistanceTable>) {
    return DistanceTable(PairDistances(spec));
  } else {
    // Tables that know their moves need a second result from the same run, the move bits of each
    // entry.
    std::vector<uint64_t> entryMoves;
    const std::vector<uint8_t> distances = PairDistances(spec, &entryMoves);
    return Table(distances, entryMoves);
  }
}

}  // namespace

Tables::Tables() {
  const Symmetries& sym = GetSymmetries();
  symMultiply = sym.multiply;
  symInverse = sym.inverse;

  // Phase 1: its tables are the larger ones, built first (in the browser
  // build this warms up the pair search for the rest).
  const std::vector<uint16_t> flipMove = MoveTable<Flip>();
  sliceMove = MoveTable<Slice>();
  const Packed twists = PackedClasses<Twist>(kPhase1Syms, 3);
  const Packed flips = PackedClasses<Flip>(kPhase1Syms, 3);
  twistPacked = twists.packed;
  flipPacked = flips.packed;
  twistClasses = twists.Classes();
  flipClasses = flips.Classes();
  const std::vector<uint16_t> twistSymMove = SymMoveTable<Twist>(twists, kAllMoves);
  const std::vector<uint16_t> flipSymMove = SymMoveTable<Flip>(flips, kAllMoves);
  // A cube that is the representative's conjugate by s turned by m is the
  // representative turned by m as it sees it (m conjugated by s^-1), then
  // conjugated by s: the symmetries compose as an exclusive or.
  const auto steps = [&sym](const std::vector<uint16_t>& symMove) {
    // Example: packed 43 is class 5 with s = 3. Its step reads row 5 at the move conjugated by the
    // inverse of 3; if the entry there carries symmetry 6, the result carries 6 ^ 3 = 5. As s is
    // below 8, the exclusive or leaves the class bits alone.
    std::vector<uint16_t> step(symMove.size() * 8);
    for (size_t packed = 0; packed < step.size() / kMoves; ++packed)
      for (size_t m = 0; m < kMoves; ++m) {
        const size_t s = packed & 7u;
        step[packed * kMoves + m] = static_cast<uint16_t>(
            symMove[(packed >> 3) * kMoves + sym.move[sym.inverse[s]][m]] ^ s);
      }
    return step;
  };
  twistStep = steps(twistSymMove);
  flipStep = steps(flipSymMove);
  sliceToClass = ToClassTable<Slice>(kPhase1Syms);
  const std::vector<uint16_t> flipToClass = ToClassTable<Flip>(kPhase1Syms);
  // All eight s are filled, also where several give the same flip, because TwistFlipDistance looks
  // up flip ^ (twist & 7) and can land on any of them.
  flipOfClass.resize(flips.representative.size() * kPhase1Syms);
  for (size_t k = 0; k < flips.representative.size(); ++k) {
    PieceCube cube;
    Flip::Set(cube, flips.representative[k]);
    for (int s = 0; s < kPhase1Syms; ++s)
      flipOfClass[k * kPhase1Syms + static_cast<size_t>(s)] =
          static_cast<uint16_t>(Flip::Get(ConjugateFor<Flip>(cube, s)));
  }
  // A representative's move b is the cube's move sym.move[s][b].
  for (size_t s = 0; s < kPhase1Syms; ++s)
    for (size_t part = 0; part < 3; ++part)
      for (size_t x = 0; x < 64; ++x)
        for (size_t b = 0; b < 6; ++b)
          if (x >> b & 1u) phase1MovesFromClass[s][part][x] |= 1u << sym.move[s][part * 6 + b];
  // Conjugating a turned cube equals conjugating cube and move separately, so a flipConj has to be
  // stepped with conjMove[m], not with m.
  for (size_t m = 0; m < kMoves; ++m) conjMove[m] = sym.move[kConj][m];
  // Conjugation by s first restores the twist that the packed value stands for, then kConj changes
  // the view, and twistPacked packs the outcome again. Every s needs an entry: after a step a
  // twist can carry another symmetry than the one twistPacked stores for the same value.
  twistConj.resize(twists.representative.size() * 8);
  for (size_t k = 0; k < twists.representative.size(); ++k) {
    PieceCube cube;
    Twist::Set(cube, twists.representative[k]);
    for (int s = 0; s < 8; ++s)
      twistConj[k * 8 + static_cast<size_t>(s)] = twistPacked[static_cast<size_t>(
          Twist::Get(ConjugateFor<Twist>(ConjugateFor<Twist>(cube, s), kConj)))];
  }
  // The plain flip moves are needed only to fill this table, so they stay local.
  twistFlip = PairTable<DistanceTable>(twists, twistSymMove, kMoves, flipMove, Flip::kSize,
                                       flipToClass);
  twistSlice = PairTable<Phase1Table>(twists, twistSymMove, kMoves, sliceMove, Slice::kSize,
                                      sliceToClass);
  flipSlice =
      PairTable<Phase1Table>(flips, flipSymMove, kMoves, sliceMove, Slice::kSize, sliceToClass);

  // Phase 2.
  const Packed cperms = PackedClasses<CPerm>(kSyms, 4);
  const Packed eperms = PackedClasses<EPerm>(kSyms, 4);
  cpermPacked = cperms.packed;
  epermPacked = eperms.packed;
  cpermClasses = cperms.Classes();
  epermClasses = eperms.Classes();
  cpermSymMove = SymMoveTable<CPerm>(cperms, kPhase2Move);
  epermSymMove = SymMoveTable<EPerm>(eperms, kPhase2Move);
  SmallPhase2Tables<MPerm>(mpermMove, mpermToClass);
  SmallPhase2Tables<CCombParity>(ccombParityMove, ccombParityToClass);
  // No -1 of kPhase2Index is ever stored: the symmetries keep the Top-Bottom axis and map half
  // turns to half turns. With s = 8, which exchanges x and z, R2 (index 6, code 4) becomes F2
  // (code 7, index 8).
  for (size_t s = 0; s < kSyms; ++s)
    for (size_t p = 0; p < kPhase2Moves; ++p)
      phase2MoveToClass[s][p] =
          static_cast<uint8_t>(kPhase2Index[sym.move[sym.inverse[s]][kPhase2Move[p]]]);
  // The opposite direction to phase2MoveToClass, hence s and not its inverse. Each entry is the
  // union for a whole five-bit pattern: half 1 with x = 3 stands for indices 5 and 6, D' and R2.
  for (size_t s = 0; s < kSyms; ++s)
    for (size_t half = 0; half < 2; ++half)
      for (size_t x = 0; x < 32; ++x)
        for (size_t b = 0; b < 5; ++b)
          if (x >> b & 1u)
            phase2MovesFromClass[s][half][x] |=
                static_cast<uint16_t>(1u << kPhase2Index[sym.move[s][kPhase2Move[half * 5 + b]]]);
  const std::vector<uint16_t> mpermMoves = Flat(mpermMove);
  const std::vector<uint16_t> mpermToClasses = Flat(mpermToClass);
  // The temporaries from Flat live until the end of this statement, long enough for PairTable to
  // read them through its pointers.
  epermCCombParity =
      PairTable<DistanceTable>(eperms, epermSymMove, kPhase2Moves, Flat(ccombParityMove),
                               CCombParity::kSize, Flat(ccombParityToClass));
  cpermMPerm = PairTable<Phase2Table>(cperms, cpermSymMove, kPhase2Moves, mpermMoves,
                                      MPerm::kSize, mpermToClasses);
  epermMPerm = PairTable<Phase2Table>(eperms, epermSymMove, kPhase2Moves, mpermMoves,
                                      MPerm::kSize, mpermToClasses);
}

Phase1Node Tables::Phase1NodeOf(const PieceCube& cube) const {
  Phase1Node n;
  n.twist = twistPacked[static_cast<size_t>(Twist::Get(cube))];
  n.flip = flipPacked[static_cast<size_t>(Flip::Get(cube))];
  n.slice = static_cast<uint16_t>(Slice::Get(cube));
  // Conjugated on the pieces, since the cube's own flip does not determine this value.
  n.flipConj = flipPacked[static_cast<size_t>(Flip::Get(Conjugate(cube, kConj)))];
  return n;
}

// Expects a cube already in the phase-1 subgroup and does not check it.
Phase2Node Tables::Phase2NodeOf(const PieceCube& cube) const {
  Phase2Node n;
  n.cperm = cpermPacked[static_cast<size_t>(CPerm::Get(cube))];
  n.eperm = epermPacked[static_cast<size_t>(EPerm::Get(cube))];
  n.mperm = static_cast<uint8_t>(MPerm::Get(cube));
  n.ccombParity = static_cast<uint8_t>(CCombParity::Get(cube));
  return n;
}

// Counts elements in use, not vector capacity. A table added to the struct must be added here by
// hand.
size_t Tables::Bytes() const {
  const auto bytes = [](const auto& v) { return v.size() * sizeof(v[0]); };
  return sizeof(symMultiply) + sizeof(symInverse) + bytes(twistPacked) + bytes(flipPacked) +
         bytes(twistStep) + bytes(flipStep) + bytes(sliceMove) + sizeof(phase1MovesFromClass) + bytes(twistConj) +
         sizeof(conjMove) + bytes(sliceToClass) + bytes(flipOfClass) +
         twistSlice.Bytes() + flipSlice.Bytes() + twistFlip.Bytes() + bytes(cpermPacked) +
         bytes(epermPacked) + bytes(cpermSymMove) + bytes(epermSymMove) + sizeof(mpermMove) +
         sizeof(ccombParityMove) + sizeof(mpermToClass) + sizeof(ccombParityToClass) +
         sizeof(phase2MoveToClass) + sizeof(phase2MovesFromClass) + cpermMPerm.Bytes() + epermCCombParity.Bytes() +
         epermMPerm.Bytes();
}

}  // namespace shortsolve
