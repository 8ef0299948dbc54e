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

// Phase-1 classes of a coordinate: packed class * 8 + the symmetry that maps
// a value to its representative, with the representatives and stabilisers.
struct Phase1Classes {
  std::vector<uint16_t> packed;
  std::vector<uint16_t> representative;
  std::vector<uint16_t> stabiliser;
};

template <typename C>
Phase1Classes ClassesOf(int group) {
  Phase1Classes out;
  if (group == 1) {
    out.packed.resize(C::kSize);
    out.representative.resize(C::kSize);
    for (int x = 0; x < C::kSize; ++x) {
      out.packed[static_cast<size_t>(x)] = static_cast<uint16_t>(x * 8);
      out.representative[static_cast<size_t>(x)] = static_cast<uint16_t>(x);
    }
    out.stabiliser.assign(C::kSize, 1);
    return out;
  }
  const SymClasses<C> classes(group);
  const Symmetries& sym = GetSymmetries();
  out.packed.resize(C::kSize);
  for (size_t x = 0; x < static_cast<size_t>(C::kSize); ++x)
    out.packed[x] = static_cast<uint16_t>(classes.classIndex[x] * 8 + sym.inverse[classes.symOf[x]]);
  out.representative = classes.representative;
  out.stabiliser = classes.stabiliser;
  return out;
}

std::vector<int> Range(int n) {
  std::vector<int> moves(static_cast<size_t>(n));
  std::iota(moves.begin(), moves.end(), 0);
  return moves;
}

// Calls emit(r, conj(y, t)) for every symmetry t in the stabiliser mask.
template <typename Conj, typename Emit>
void ForStabiliser(unsigned mask, int r, Conj conj, Emit emit) {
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
  twistClass = twists.packed;
  flipClass = flips.packed;
  twistClasses = static_cast<int>(twists.representative.size());
  flipClasses = static_cast<int>(flips.representative.size());
  sliceConj = ConjugationTable<Slice>(g);
  flipConj = ConjugationTable<Flip>(g);

  const auto gs = static_cast<size_t>(g);
  const auto conjSlice = [&](int y, int t) {
    return static_cast<int>(sliceConj[static_cast<size_t>(y) * gs + static_cast<size_t>(t)]);
  };
  const auto conjFlip = [&](int y, int t) {
    return static_cast<int>(flipConj[static_cast<size_t>(y) * gs + static_cast<size_t>(t)]);
  };
  const std::vector<int> all = Range(kMoves);

  // (class of x, y) tables of phase 1 with x moved by xMove and y by yMove.
  const auto phase1 = [&](const Phase1Classes& xs, const std::vector<uint16_t>& xMove,
                          const std::vector<uint16_t>& yMove, int ySize, auto conjY) {
    return BuildPruning(
        static_cast<int>(xs.representative.size()), ySize, all,
        [&](int r, int y, int m, auto emit) {
          const size_t x = xs.representative[static_cast<size_t>(r)];
          const unsigned c = xs.packed[xMove[x * kMoves + static_cast<size_t>(m)]];
          const int y2 = yMove[static_cast<size_t>(y) * kMoves + static_cast<size_t>(m)];
          emit(static_cast<int>(c >> 3), conjY(y2, static_cast<int>(c & 7u)));
        },
        [&](int r, int y, auto emit) {
          ForStabiliser(xs.stabiliser[static_cast<size_t>(r)], r,
                        [&](int t) { return conjY(y, t); }, emit);
        });
  };
  twistSlicePrune = phase1(twists, twistMove, sliceMove, Slice::kSize, conjSlice);
  flipSlicePrune = phase1(flips, flipMove, sliceMove, Slice::kSize, conjSlice);
  twistFlipPrune = phase1(twists, twistMove, flipMove, Flip::kSize, conjFlip);

  // Phase 2.
  cpermMove = SymMoveTable(cperm);
  epermMove = SymMoveTable(eperm);
  for (int mp = 0; mp < MPerm::kSize; ++mp) {
    PieceCube cube;
    MPerm::Set(cube, mp);
    for (int p = 0; p < kPhase2Moves; ++p)
      mpermMove[static_cast<size_t>(mp)][static_cast<size_t>(p)] =
          static_cast<uint8_t>(MPerm::Get(Multiply(cube, MoveCube(kPhase2Move[p]))));
    for (int s = 0; s < kSyms; ++s)
      mpermToClass[static_cast<size_t>(mp)][static_cast<size_t>(s)] =
          static_cast<uint8_t>(MPerm::Get(Conjugate(cube, sym.inverse[static_cast<size_t>(s)])));
  }
  for (size_t s = 0; s < kSyms; ++s)
    for (size_t p = 0; p < kPhase2Moves; ++p)
      phase2MoveToClass[s][p] = static_cast<uint8_t>(
          kPhase2Index[sym.move[sym.inverse[s]][kPhase2Move[p]]]);

  const std::vector<int> phase2Moves = Range(kPhase2Moves);
  const auto phase2 = [&](const auto& classes, const std::vector<uint16_t>& move) {
    return BuildPruning(
        classes.Classes(), MPerm::kSize, phase2Moves,
        [&](int r, int y, int p, auto emit) {
          const unsigned c = move[static_cast<size_t>(r * kPhase2Moves + p)];
          const int y2 = mpermMove[static_cast<size_t>(y)][static_cast<size_t>(p)];
          emit(static_cast<int>(c >> 4), mpermToClass[static_cast<size_t>(y2)][c & 15u]);
        },
        [&](int r, int y, auto emit) {
          ForStabiliser(classes.stabiliser[static_cast<size_t>(r)], r,
                        [&](int t) {
                          return static_cast<int>(
                              mpermToClass[static_cast<size_t>(y)][static_cast<size_t>(t)]);
                        },
                        emit);
        });
  };
  cpermMPermPrune = phase2(cperm, cpermMove);
  epermMPermPrune = phase2(eperm, epermMove);
}

size_t Tables::Bytes() const {
  const auto bytes = [](const auto& v) { return v.size() * sizeof(v[0]); };
  return bytes(twistMove) + bytes(flipMove) + bytes(sliceMove) + bytes(twistClass) +
         bytes(flipClass) + bytes(sliceConj) + bytes(flipConj) + bytes(twistSlicePrune) +
         bytes(flipSlicePrune) + bytes(twistFlipPrune) + bytes(cperm.classIndex) +
         bytes(cperm.symOf) + bytes(cperm.representative) + bytes(cperm.stabiliser) +
         bytes(eperm.classIndex) + bytes(eperm.symOf) + bytes(eperm.representative) +
         bytes(eperm.stabiliser) + bytes(cpermMove) + bytes(epermMove) + sizeof(mpermMove) +
         sizeof(mpermToClass) + sizeof(phase2MoveToClass) + sizeof(symMultiply) +
         bytes(cpermMPermPrune) + bytes(epermMPermPrune);
}

}  // namespace shortsolve
