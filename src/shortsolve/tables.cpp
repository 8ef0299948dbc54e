#include "shortsolve/tables.h"

#include <numeric>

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
          static_cast<uint16_t>(C::Get(Multiply(cube, MoveCube(m))));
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
      const auto x = static_cast<size_t>(C::Get(Multiply(cube, MoveCube(kPhase2Move[p]))));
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
      move[y][p] = static_cast<uint8_t>(C::Get(Multiply(cube, MoveCube(kPhase2Move[p]))));
    for (size_t s = 0; s < kSyms; ++s)
      toClass[y][s] = static_cast<uint8_t>(C::Get(Conjugate(cube, sym.inverse[s])));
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

std::vector<int> Range(int n) {
  std::vector<int> moves(static_cast<size_t>(n));
  std::iota(moves.begin(), moves.end(), 0);
  return moves;
}

// Calls emit(r, conj(y, t)) for every symmetry t in the stabiliser mask.
template <typename Conj, typename Emit>
inline void ForStabiliser(unsigned mask, int r, int y, Conj conj, Emit emit) {
  if (mask == 1u) {  // only the identity, as for most classes
    emit(r, y);
    return;
  }
  for (int t = 0; mask != 0; ++t, mask >>= 1)
    if (mask & 1u) emit(r, conj(t));
}

}  // namespace

Tables::Tables(TableOptions opts) : options(opts) {
  const Symmetries& sym = GetSymmetries();
  symMultiply = sym.multiply;
  phase1Group = options.phase1Symmetry ? kPhase1Syms : 1;
  const int g = phase1Group;

  twistMove = MoveTable<Twist>();
  flipMove = MoveTable<Flip>();
  sliceMove = MoveTable<Slice>();
  const Phase1Classes twists = ClassesOf<Twist>(g);
  const Phase1Classes flips = ClassesOf<Flip>(g);
  twistSym = twists.packed;
  flipSym = flips.packed;
  twistClasses = static_cast<int>(twists.representative.size());
  flipClasses = static_cast<int>(flips.representative.size());
  twistSymMove = Phase1SymMove(twists, twistMove);
  flipSymMove = Phase1SymMove(flips, flipMove);
  sliceToClass = ToClassTable<Slice>(g);
  flipToClass = ToClassTable<Flip>(g);
  const auto gs = static_cast<size_t>(g);
  const auto steps = [](const std::vector<uint16_t>& move, const std::vector<uint16_t>& packed) {
    std::vector<uint32_t> step(move.size());
    for (size_t i = 0; i < move.size(); ++i) step[i] = move[i] | uint32_t{packed[move[i]]} << 16;
    return step;
  };
  twistStep = steps(twistMove, twistSym);
  flipStep = steps(flipMove, flipSym);

  const auto toClass = [gs](const std::vector<uint16_t>& table) {
    return [&table, gs](int y, int s) {
      return static_cast<int>(table[static_cast<size_t>(y) * gs + static_cast<size_t>(s)]);
    };
  };
  const std::vector<int> all = Range(kMoves);

  // (class of x, y) tables of phase 1 with y moved by yMove and taken into a
  // class's frame by yToClass.
  const auto phase1 = [&](const Phase1Classes& xs, const std::vector<uint16_t>& xSymMove,
                          const std::vector<uint16_t>& yMove, int ySize, auto yToClass) {
    return BuildPruning(
        static_cast<int>(xs.representative.size()), ySize, all,
        [&](int r, int y, int m, auto emit) {
          const unsigned c = xSymMove[static_cast<size_t>(r) * kMoves + static_cast<size_t>(m)];
          const int y2 = yMove[static_cast<size_t>(y) * kMoves + static_cast<size_t>(m)];
          emit(static_cast<int>(c >> 3), yToClass(y2, static_cast<int>(c & 7u)));
        },
        [&](int r, int y, auto emit) {
          ForStabiliser(
              xs.stabiliser[static_cast<size_t>(r)], r, y, [&](int t) { return yToClass(y, t); },
              emit);
        });
  };
  twistSlicePrune = phase1(twists, twistSymMove, sliceMove, Slice::kSize, toClass(sliceToClass));
  flipSlicePrune = phase1(flips, flipSymMove, sliceMove, Slice::kSize, toClass(sliceToClass));
  twistFlipPrune = phase1(twists, twistSymMove, flipMove, Flip::kSize, toClass(flipToClass));

  // Phase 2.
  cpermMove = SymMoveTable(cperm);
  epermMove = SymMoveTable(eperm);
  SmallPhase2Tables<MPerm>(mpermMove, mpermToClass);
  SmallPhase2Tables<CComb>(ccombMove, ccombToClass);
  for (size_t s = 0; s < kSyms; ++s)
    for (size_t p = 0; p < kPhase2Moves; ++p)
      phase2MoveToClass[s][p] =
          static_cast<uint8_t>(kPhase2Index[sym.move[sym.inverse[s]][kPhase2Move[p]]]);

  const std::vector<int> phase2Moves = Range(kPhase2Moves);
  // (class of x, y) tables of phase 2, y moved by yMove and taken into a
  // class's frame by yToClass.
  const auto phase2 = [&](const auto& classes, const std::vector<uint16_t>& move, const auto& yMove,
                          const auto& yToClass) {
    return BuildPruning(
        classes.Classes(), static_cast<int>(yMove.size()), phase2Moves,
        [&](int r, int y, int p, auto emit) {
          const unsigned c = move[static_cast<size_t>(r * kPhase2Moves + p)];
          const int y2 = yMove[static_cast<size_t>(y)][static_cast<size_t>(p)];
          emit(static_cast<int>(c >> 4), yToClass[static_cast<size_t>(y2)][c & 15u]);
        },
        [&](int r, int y, auto emit) {
          ForStabiliser(
              classes.stabiliser[static_cast<size_t>(r)], r, y,
              [&](int t) {
                return static_cast<int>(yToClass[static_cast<size_t>(y)][static_cast<size_t>(t)]);
              },
              emit);
        });
  };
  cpermMPermPrune = phase2(cperm, cpermMove, mpermMove, mpermToClass);
  epermMPermPrune = phase2(eperm, epermMove, mpermMove, mpermToClass);
  epermCCombPrune = phase2(eperm, epermMove, ccombMove, ccombToClass);
}

size_t Tables::Bytes() const {
  const auto bytes = [](const auto& v) { return v.size() * sizeof(v[0]); };
  return bytes(twistMove) + bytes(flipMove) + bytes(sliceMove) + bytes(twistSym) + bytes(flipSym) +
         bytes(twistSymMove) + bytes(flipSymMove) + bytes(twistStep) + bytes(flipStep) +
         bytes(sliceToClass) + bytes(flipToClass) + bytes(twistSlicePrune) + bytes(flipSlicePrune) +
         bytes(twistFlipPrune) + bytes(cperm.classIndex) + bytes(cperm.symOf) +
         bytes(cperm.representative) + bytes(cperm.stabiliser) + bytes(eperm.classIndex) +
         bytes(eperm.symOf) + bytes(eperm.representative) + bytes(eperm.stabiliser) +
         bytes(cpermMove) + bytes(epermMove) + sizeof(mpermMove) + sizeof(mpermToClass) +
         sizeof(ccombMove) + sizeof(ccombToClass) + bytes(epermCCombPrune) +
         sizeof(phase2MoveToClass) + sizeof(symMultiply) + bytes(cpermMPermPrune) +
         bytes(epermMPermPrune);
}

}  // namespace shortsolve
