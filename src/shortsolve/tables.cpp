#include "shortsolve/tables.h"

#include "shortsolve/pruning.h"

namespace shortsolve {
namespace {

template <typename C>
std::vector<uint16_t> MoveTable() {
  std::vector<uint16_t> table(static_cast<size_t>(C::kSize * kMoves));
  for (int x = 0; x < C::kSize; ++x) {
    PieceCube cube;
    C::Set(cube, x);
    for (int m = 0; m < kMoves; ++m)
      table[static_cast<size_t>(x * kMoves + m)] =
          static_cast<uint16_t>(C::Get(MultiplyFor<C>(cube, MoveCube(m))));
  }
  return table;
}

// Phase-2 symmetry move table of a coordinate with its classes.
template <typename C>
std::vector<uint16_t> SymMoveTable(const SymClasses<C>& classes) {
  std::vector<uint16_t> table(static_cast<size_t>(classes.Classes() * kPhase2Moves));
  for (int k = 0; k < classes.Classes(); ++k) {
    PieceCube cube;
    C::Set(cube, classes.representative[static_cast<size_t>(k)]);
    for (int p = 0; p < kPhase2Moves; ++p) {
      const auto x = static_cast<size_t>(C::Get(MultiplyFor<C>(cube, MoveCube(kPhase2Move[p]))));
      table[static_cast<size_t>(k * kPhase2Moves + p)] =
          static_cast<uint16_t>(classes.classIndex[x] * 16 + classes.symOf[x]);
    }
  }
  return table;
}

// Phase-2 move table of a small plain coordinate and its values seen from a
// class representative's frame (conjugated by the inverse of each symmetry).
template <typename C>
void SmallPhase2Tables(std::array<std::array<uint8_t, kPhase2Moves>, C::kSize>& move,
                       std::array<std::array<uint8_t, kSyms>, C::kSize>& toClass) {
  const Symmetries& sym = GetSymmetries();
  for (size_t y = 0; y < static_cast<size_t>(C::kSize); ++y) {
    PieceCube cube;
    C::Set(cube, static_cast<int>(y));
    for (size_t p = 0; p < kPhase2Moves; ++p)
      move[y][p] = static_cast<uint8_t>(C::Get(MultiplyFor<C>(cube, MoveCube(kPhase2Move[p]))));
    for (size_t s = 0; s < kSyms; ++s)
      toClass[y][s] = static_cast<uint8_t>(C::Get(ConjugateFor<C>(cube, sym.inverse[s])));
  }
}

// Phase-1 classes of a coordinate: the value packed as class * 8 + s with
// the value Conjugate(representative, s), the representatives and their
// stabilisers. A group of one symmetry makes every value its own class.
struct Phase1Classes {
  std::vector<uint16_t> packed;
  std::vector<uint16_t> representative;
  std::vector<uint16_t> stabiliser;
};

template <typename C>
Phase1Classes ClassesOf(int group) {
  Phase1Classes out;
  const SymClasses<C> classes(group);
  out.packed.resize(C::kSize);
  for (size_t x = 0; x < static_cast<size_t>(C::kSize); ++x)
    out.packed[x] = static_cast<uint16_t>(classes.classIndex[x] * 8 + classes.symOf[x]);
  out.representative = classes.representative;
  out.stabiliser = classes.stabiliser;
  return out;
}

// Symmetry move table of a phase-1 coordinate from its plain one.
std::vector<uint16_t> Phase1SymMove(const Phase1Classes& xs, const std::vector<uint16_t>& move) {
  std::vector<uint16_t> table(xs.representative.size() * kMoves);
  for (size_t r = 0; r < xs.representative.size(); ++r)
    for (size_t m = 0; m < kMoves; ++m)
      table[r * kMoves + m] = xs.packed[move[xs.representative[r] * size_t{kMoves} + m]];
  return table;
}

// C of every value conjugated by the inverse of each of the first `group`
// symmetries, [value * group + s].
template <typename C>
std::vector<uint16_t> ToClassTable(int group) {
  const Symmetries& sym = GetSymmetries();
  const std::vector<uint16_t> conj = ConjugationTable<C>(group);
  std::vector<uint16_t> table(conj.size());
  const auto g = static_cast<size_t>(group);
  for (size_t y = 0; y < static_cast<size_t>(C::kSize); ++y)
    for (size_t s = 0; s < g; ++s) table[y * g + s] = conj[y * g + sym.inverse[s]];
  return table;
}

}  // namespace

namespace {

// (class of x, y) tables of phase 1, y moved by yMove and taken into a
// class's frame by yToClass.
std::vector<uint64_t> Phase1Pruning(const std::vector<uint16_t>& xSymMove,
                                    const std::vector<uint16_t>& stabiliser,
                                    const std::vector<uint16_t>& yMove, int ySize,
                                    const std::vector<uint16_t>& yToClass) {
  PairSpec spec;
  spec.classes = static_cast<int>(stabiliser.size());
  spec.ySize = ySize;
  spec.moves = kMoves;
  spec.symBits = 3;
  spec.classMove = xSymMove.data();
  spec.yMove = yMove.data();
  spec.yToClass = yToClass.data();
  spec.stabiliser = stabiliser.data();
  return PairSearch(spec).TakeEntries<Phase1Entry>();
}

// (class of x, y) tables of phase 2, y moved by yMove and taken into a
// class's frame by yToClass.
template <typename Classes, typename YMove, typename YToClass>
std::vector<uint32_t> Phase2Pruning(const Classes& classes, const std::vector<uint16_t>& move,
                                    const YMove& yMove, const YToClass& yToClass) {
  // The small tables as the search of pair tables reads them.
  const std::vector<uint16_t> yMoves(yMove[0].data(),
                                     yMove[0].data() + yMove.size() * kPhase2Moves);
  const std::vector<uint16_t> yToClasses(yToClass[0].data(),
                                         yToClass[0].data() + yToClass.size() * kSyms);
  PairSpec spec;
  spec.classes = classes.Classes();
  spec.ySize = static_cast<int>(yMove.size());
  spec.moves = kPhase2Moves;
  spec.symBits = 4;
  spec.classMove = move.data();
  spec.yMove = yMoves.data();
  spec.yToClass = yToClasses.data();
  spec.stabiliser = classes.stabiliser.data();
  return PairSearch(spec).TakeEntries<Phase2Entry>();
}

}  // namespace

Tables::Tables() {
  const Symmetries& sym = GetSymmetries();
  symMultiply = sym.multiply;

  // Phase 1 first: its large rows warm up the breadth-first search best
  // (in the browser build it runs fast from early on in its first call).
  const std::vector<uint16_t> twistMove = MoveTable<Twist>();
  flipMove = MoveTable<Flip>();
  sliceMove = MoveTable<Slice>();
  const Phase1Classes twists = ClassesOf<Twist>(kPhase1Syms);
  const Phase1Classes flips = ClassesOf<Flip>(kPhase1Syms);
  twistSym = twists.packed;
  flipSym = flips.packed;
  twistClasses = static_cast<int>(twists.representative.size());
  flipClasses = static_cast<int>(flips.representative.size());
  twistStabiliser = twists.stabiliser;
  twistSymMove = Phase1SymMove(twists, twistMove);
  flipSymMove = Phase1SymMove(flips, flipMove);
  sliceToClass = ToClassTable<Slice>(kPhase1Syms);
  flipToClass = ToClassTable<Flip>(kPhase1Syms);
  const auto steps = [](const std::vector<uint16_t>& move, const std::vector<uint16_t>& packed) {
    std::vector<uint32_t> step(move.size());
    for (size_t i = 0; i < move.size(); ++i) step[i] = move[i] | uint32_t{packed[move[i]]} << 16;
    return step;
  };
  twistStep = steps(twistMove, twistSym);
  flipStep = steps(flipMove, flipSym);
  // A representative's move b is the cube's move sym.move[s][b].
  for (size_t s = 0; s < kPhase1Syms; ++s)
    for (size_t part = 0; part < 3; ++part)
      for (size_t x = 0; x < 64; ++x)
        for (size_t b = 0; b < 6; ++b)
          if (x >> b & 1u) phase1MovesFromClass[s][part][x] |= 1u << sym.move[s][part * 6 + b];
  twistSlicePrune =
      Phase1Pruning(twistSymMove, twists.stabiliser, sliceMove, Slice::kSize, sliceToClass);
  flipSlicePrune =
      Phase1Pruning(flipSymMove, flips.stabiliser, sliceMove, Slice::kSize, sliceToClass);

  // Phase 2.
  cpermMove = SymMoveTable(cperm);
  epermMove = SymMoveTable(eperm);
  SmallPhase2Tables<MPerm>(mpermMove, mpermToClass);
  SmallPhase2Tables<CComb>(ccombMove, ccombToClass);
  for (size_t s = 0; s < kSyms; ++s)
    for (size_t p = 0; p < kPhase2Moves; ++p)
      phase2MoveToClass[s][p] =
          static_cast<uint8_t>(kPhase2Index[sym.move[sym.inverse[s]][kPhase2Move[p]]]);
  for (size_t s = 0; s < kSyms; ++s)
    for (size_t half = 0; half < 2; ++half)
      for (size_t x = 0; x < 32; ++x)
        for (size_t b = 0; b < 5; ++b)
          if (x >> b & 1u)
            phase2MovesFromClass[s][half][x] |=
                static_cast<uint16_t>(1u << kPhase2Index[sym.move[s][kPhase2Move[half * 5 + b]]]);
  cpermMPermPrune = Phase2Pruning(cperm, cpermMove, mpermMove, mpermToClass);
  epermMPermPrune = Phase2Pruning(eperm, epermMove, mpermMove, mpermToClass);
  epermCCombPrune = Phase2Pruning(eperm, epermMove, ccombMove, ccombToClass);
}

void Tables::AddTwistFlip() {
  if (HasTwistFlip()) return;
  twistFlipPrune = Phase1Pruning(twistSymMove, twistStabiliser, flipMove, Flip::kSize, flipToClass);
  twistFlip_.store(twistFlipPrune.data(), std::memory_order_release);
}

size_t Tables::Bytes() const {
  const auto bytes = [](const auto& v) { return v.size() * sizeof(v[0]); };
  return bytes(sliceMove) + bytes(flipMove) + bytes(twistStabiliser) + bytes(twistSym) +
         bytes(flipSym) + bytes(twistSymMove) + bytes(flipSymMove) + bytes(twistStep) +
         bytes(flipStep) + bytes(sliceToClass) + bytes(flipToClass) + bytes(twistSlicePrune) +
         bytes(flipSlicePrune) + bytes(twistFlipPrune) + sizeof(phase1MovesFromClass) +
         bytes(cperm.classIndex) + bytes(cperm.symOf) + bytes(cperm.representative) +
         bytes(cperm.stabiliser) + bytes(eperm.classIndex) + bytes(eperm.symOf) +
         bytes(eperm.representative) + bytes(eperm.stabiliser) + bytes(cpermMove) +
         bytes(epermMove) + sizeof(mpermMove) + sizeof(mpermToClass) + sizeof(ccombMove) +
         sizeof(ccombToClass) + sizeof(phase2MoveToClass) + sizeof(symMultiply) +
         bytes(cpermMPermPrune) + bytes(epermMPermPrune) + bytes(epermCCombPrune) +
         sizeof(phase2MovesFromClass);
}

}  // namespace shortsolve
