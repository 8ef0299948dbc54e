// The pruning tables: their distances against plain breadth-first searches
// over the raw coordinates (no symmetry, no classes, move tables made here
// from the piece-level moves), and the moves of every entry against the
// distances of the cubes those moves make.
#include "shortsolve/pruning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "shortsolve/coordinates.h"
#include "shortsolve/random_cube.h"
#include "shortsolve_fixture.h"

namespace shortsolve {
namespace {

// [x * moves + m]: coordinate C of the cube with C = x turned by move m.
template <typename C>
std::vector<int> PlainMoves(const std::vector<int>& moves) {
  std::vector<int> table;
  for (int x = 0; x < C::kSize; ++x) {
    PieceCube cube;
    C::Set(cube, x);
    for (int m : moves) table.push_back(C::Get(Multiply(cube, MoveCube(m))));
  }
  return table;
}

// Distance of every pair (a, b) to (0, 0), [a * B::kSize + b].
template <typename A, typename B>
std::vector<uint8_t> PlainDistances(const std::vector<int>& moves) {
  const std::vector<int> aMove = PlainMoves<A>(moves);
  const std::vector<int> bMove = PlainMoves<B>(moves);
  const size_t n = moves.size();
  std::vector<uint8_t> distance(static_cast<size_t>(A::kSize) * B::kSize, 0xFF);
  std::deque<std::pair<int, int>> queue{{0, 0}};
  distance[0] = 0;
  while (!queue.empty()) {
    const auto [a, b] = queue.front();
    queue.pop_front();
    const uint8_t d = distance[static_cast<size_t>(a) * B::kSize + static_cast<size_t>(b)];
    for (size_t m = 0; m < n; ++m) {
      const int a2 = aMove[static_cast<size_t>(a) * n + m];
      const int b2 = bMove[static_cast<size_t>(b) * n + m];
      uint8_t& next = distance[static_cast<size_t>(a2) * B::kSize + static_cast<size_t>(b2)];
      if (next == 0xFF) {
        next = static_cast<uint8_t>(d + 1);
        queue.emplace_back(a2, b2);
      }
    }
  }
  return distance;
}

template <typename A, typename B>
int Plain(const std::vector<uint8_t>& table, const PieceCube& cube) {
  return table[static_cast<size_t>(A::Get(cube)) * B::kSize + static_cast<size_t>(B::Get(cube))];
}

std::vector<int> AllMoves() {
  std::vector<int> moves;
  for (int m = 0; m < kMoves; ++m) moves.push_back(m);
  return moves;
}
std::vector<int> Phase2MoveList() {
  return {kPhase2Move.begin(), kPhase2Move.end()};
}

struct Phase1Node {
  uint32_t twist, flip;
  unsigned slice;
  Phase1Entries entries;
};
Phase1Node Phase1Of(const Tables& t, const PieceCube& cube) {
  Phase1Node n{t.TwistWord(Twist::Get(cube)),
               t.FlipWord(Flip::Get(cube)),
               static_cast<unsigned>(Slice::Get(cube)),
               {}};
  n.entries = t.Phase1EntriesOf(n.twist, n.flip, n.slice);
  return n;
}

struct Phase2Node {
  unsigned cperm, eperm;
  Phase2Entries entries;
};
Phase2Node Phase2Of(const Tables& t, const PieceCube& cube) {
  const auto packed = [](const auto& classes, int raw) {
    return static_cast<unsigned>(classes.classIndex[static_cast<size_t>(raw)]) * 16u +
           classes.symOf[static_cast<size_t>(raw)];
  };
  Phase2Node n{packed(t.cperm, CPerm::Get(cube)), packed(t.eperm, EPerm::Get(cube)), {}};
  n.entries = t.Phase2EntriesOf(n.cperm, n.eperm, static_cast<unsigned>(MPerm::Get(cube)),
                                static_cast<unsigned>(CComb::Get(cube)));
  return n;
}

// Cubes near and far from solved: random ones, and walks from them and from
// the solved cube.
template <typename RandomOne>
std::vector<PieceCube> Walks(RandomSource& random, RandomOne randomOne,
                             const std::vector<int>& moves) {
  std::vector<PieceCube> cubes;
  for (int i = 0; i < 150; ++i) {
    PieceCube cube = i % 3 == 0 ? PieceCube{} : randomOne(random);
    for (int step = 0; step < 12; ++step) {
      cubes.push_back(cube);
      cube = Multiply(
          cube, MoveCube(moves[static_cast<size_t>(random.Below(static_cast<int>(moves.size())))]));
    }
  }
  return cubes;
}

TEST(Pruning, Phase1DistancesAreThoseOfPlainTables) {
  SharedSolver().CompleteTables();
  const Tables& t = SharedSolver().tables();
  const std::vector<int> moves = AllMoves();
  const auto twistSlice = PlainDistances<Twist, Slice>(moves);
  const auto flipSlice = PlainDistances<Flip, Slice>(moves);
  const auto twistFlip = PlainDistances<Twist, Flip>(moves);
  RandomSource random(41);
  int deepest = 0;
  for (const PieceCube& cube : Walks(random, RandomCube, moves)) {
    const Phase1Entries e = Phase1Of(t, cube).entries;
    ASSERT_EQ(Phase1Entry::Distance(e.twistSlice), (Plain<Twist, Slice>(twistSlice, cube)));
    ASSERT_EQ(Phase1Entry::Distance(e.flipSlice), (Plain<Flip, Slice>(flipSlice, cube)));
    ASSERT_EQ(Phase1Entry::Distance(e.twistFlip), (Plain<Twist, Flip>(twistFlip, cube)));
    deepest = std::max(deepest, Tables::Phase1Bound(e));
  }
  EXPECT_GE(deepest, 8);
  // In the subgroup the bound is 0, one quarter turn of R away it is 1.
  EXPECT_EQ(Tables::Phase1Bound(Phase1Of(t, PieceCube{}).entries), 0);
  EXPECT_EQ(Tables::Phase1Bound(Phase1Of(t, MoveCube(3)).entries), 1);
}

TEST(Pruning, Phase2DistancesAreThoseOfPlainTables) {
  const Tables& t = SharedSolver().tables();
  const std::vector<int> moves = Phase2MoveList();
  const auto cpermMPerm = PlainDistances<CPerm, MPerm>(moves);
  const auto epermMPerm = PlainDistances<EPerm, MPerm>(moves);
  const auto epermCComb = PlainDistances<EPerm, CComb>(moves);
  RandomSource random(42);
  int deepest = 0;
  for (const PieceCube& cube : Walks(random, RandomPhase2Cube, moves)) {
    const Phase2Entries e = Phase2Of(t, cube).entries;
    ASSERT_EQ(Phase2Entry::Distance(e.cpermMPerm), (Plain<CPerm, MPerm>(cpermMPerm, cube)));
    ASSERT_EQ(Phase2Entry::Distance(e.epermMPerm), (Plain<EPerm, MPerm>(epermMPerm, cube)));
    ASSERT_EQ(Phase2Entry::Distance(e.epermCComb), (Plain<EPerm, CComb>(epermCComb, cube)));
    deepest = std::max(deepest, Tables::Phase2Bound(e));
  }
  EXPECT_GE(deepest, 10);
  EXPECT_EQ(Tables::Phase2Bound(Phase2Of(t, PieceCube{}).entries), 0);
}

// For every move: down moves take the table's distance one lower, level ones
// keep it, every other move takes it one higher.
template <typename Entry>
void ExpectMovesOfEntry(typename Entry::Word entry, uint32_t down, uint32_t level,
                        typename Entry::Word child, unsigned move, const char* table) {
  const int delta = Entry::Distance(child) - Entry::Distance(entry);
  const bool isDown = (down >> move & 1u) != 0;
  const bool isLevel = (level >> move & 1u) != 0;
  ASSERT_FALSE(isDown && isLevel) << table << " move " << move;
  ASSERT_EQ(delta, isDown ? -1 : isLevel ? 0 : 1) << table << " move " << move;
}

TEST(Pruning, Phase1EntriesKnowWhereEveryMoveLeads) {
  SharedSolver().CompleteTables();
  const Tables& t = SharedSolver().tables();
  RandomSource random(43);
  for (const PieceCube& cube : Walks(random, RandomCube, AllMoves())) {
    const Phase1Node n = Phase1Of(t, cube);
    const unsigned ts = n.twist >> 16 & 7u;
    const unsigned fs = n.flip >> 16 & 7u;
    const auto seen = [&](uint64_t entry, unsigned s) {
      return std::pair{t.Phase1FromClass(Phase1Entry::Down(entry), s),
                       t.Phase1FromClass(Phase1Entry::Level(entry), s)};
    };
    const auto [tsDown, tsLevel] = seen(n.entries.twistSlice, ts);
    const auto [fsDown, fsLevel] = seen(n.entries.flipSlice, fs);
    const auto [tfDown, tfLevel] = seen(n.entries.twistFlip, ts);
    const int bound = Tables::Phase1Bound(n.entries);
    uint32_t within[3] = {};  // moves to children within bound + k - 1, k = 0..2
    for (unsigned m = 0; m < kMoves; ++m) {
      const Phase1Entries c = Phase1Of(t, Multiply(cube, MoveCube(static_cast<int>(m)))).entries;
      ExpectMovesOfEntry<Phase1Entry>(n.entries.twistSlice, tsDown, tsLevel, c.twistSlice, m,
                                      "twist-slice");
      ExpectMovesOfEntry<Phase1Entry>(n.entries.flipSlice, fsDown, fsLevel, c.flipSlice, m,
                                      "flip-slice");
      ExpectMovesOfEntry<Phase1Entry>(n.entries.twistFlip, tfDown, tfLevel, c.twistFlip, m,
                                      "twist-flip");
      for (int k = 0; k < 3; ++k)
        if (Tables::Phase1Bound(c) <= bound + k - 1) within[k] |= 1u << m;
    }
    for (int k = 0; k < 3; ++k)
      if (bound + k > 0) {
        ASSERT_EQ(t.Phase1Toward(n.entries, n.twist, n.flip, bound + k), within[k]) << k;
      }
  }
}

TEST(Pruning, Phase2EntriesKnowWhereEveryMoveLeads) {
  const Tables& t = SharedSolver().tables();
  RandomSource random(44);
  for (const PieceCube& cube : Walks(random, RandomPhase2Cube, Phase2MoveList())) {
    const Phase2Node n = Phase2Of(t, cube);
    const auto seen = [&](uint32_t entry, unsigned packed) {
      return std::pair{t.Phase2FromClass(Phase2Entry::Down(entry), packed & 15u),
                       t.Phase2FromClass(Phase2Entry::Level(entry), packed & 15u)};
    };
    const auto [cmDown, cmLevel] = seen(n.entries.cpermMPerm, n.cperm);
    const auto [emDown, emLevel] = seen(n.entries.epermMPerm, n.eperm);
    const auto [ecDown, ecLevel] = seen(n.entries.epermCComb, n.eperm);
    const int bound = Tables::Phase2Bound(n.entries);
    uint32_t within[3] = {};
    for (unsigned p = 0; p < kPhase2Moves; ++p) {
      const Phase2Entries c = Phase2Of(t, Multiply(cube, MoveCube(kPhase2Move[p]))).entries;
      ExpectMovesOfEntry<Phase2Entry>(n.entries.cpermMPerm, cmDown, cmLevel, c.cpermMPerm, p,
                                      "cperm-mperm");
      ExpectMovesOfEntry<Phase2Entry>(n.entries.epermMPerm, emDown, emLevel, c.epermMPerm, p,
                                      "eperm-mperm");
      ExpectMovesOfEntry<Phase2Entry>(n.entries.epermCComb, ecDown, ecLevel, c.epermCComb, p,
                                      "eperm-ccomb");
      for (int k = 0; k < 3; ++k)
        if (Tables::Phase2Bound(c) <= bound + k - 1) within[k] |= 1u << p;
    }
    for (int k = 0; k < 3; ++k)
      if (bound + k > 0) {
        ASSERT_EQ(t.Phase2Toward(n.entries, n.cperm, n.eperm, bound + k), within[k]) << k;
      }
  }
}

}  // namespace
}  // namespace shortsolve
