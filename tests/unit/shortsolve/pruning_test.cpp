// The pruning tables: their distances against plain breadth-first searches
// over the raw coordinates (no symmetry, no classes, move tables made here
// from the piece-level moves), and the moves of the entries that know them
// against the distances of the cubes those moves make.
#include "shortsolve/pruning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// The distance of every pair (a, b) to (0, 0) under the moves, by plain
// values; Of reads a cube's.
template <typename A, typename B>
struct PlainDistances {
  explicit PlainDistances(const std::vector<int>& moves) {
    const std::vector<int> aMove = PlainMoves<A>(moves);
    const std::vector<int> bMove = PlainMoves<B>(moves);
    const size_t n = moves.size();
    distance.assign(static_cast<size_t>(A::kSize) * B::kSize, 0xFF);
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
  }
  int Of(const PieceCube& cube) const {
    return distance[static_cast<size_t>(A::Get(cube)) * B::kSize +
                    static_cast<size_t>(B::Get(cube))];
  }
  std::vector<uint8_t> distance;
};

// The table's distance of each cube.
template <typename Table>
std::vector<uint8_t> DistancesOf(const Table& table, const std::vector<PieceCube>& cubes) {
  std::vector<uint8_t> out;
  for (const PieceCube& c : cubes) out.push_back(static_cast<uint8_t>(table.Of(c)));
  return out;
}

// A node of a phase: its distances in the three tables (the first two with
// their moves, read in the frame of a symmetry), and the search's moves
// toward solved. One struct a phase, so that every check below runs for
// both.
struct Phase1 {
  using Entry = Phase1Table;
  static constexpr std::array<const char*, 3> kTables = {"twist-slice", "flip-slice", "twist-flip"};
  static std::vector<int> Moves() {
    std::vector<int> moves;
    for (int m = 0; m < kMoves; ++m) moves.push_back(m);
    return moves;
  }
  static PieceCube Random(RandomSource& random) { return RandomCube(random); }
  static std::array<std::vector<uint8_t>, 3> Plain(const std::vector<int>& moves,
                                                   const std::vector<PieceCube>& cubes) {
    return {DistancesOf(PlainDistances<Twist, Slice>(moves), cubes),
            DistancesOf(PlainDistances<Flip, Slice>(moves), cubes),
            DistancesOf(PlainDistances<Twist, Flip>(moves), cubes)};
  }

  struct Node {
    Phase1Node n;
    std::array<uint64_t, 2> entries;  // the tables that know their moves
    int third;                        // the distance of the third
    std::array<int, 3> Distances() const {
      return {Entry::Distance(entries[0]), Entry::Distance(entries[1]), third};
    }
    std::array<unsigned, 2> Frames() const { return {n.twist & 7u, n.flip & 7u}; }
  };
  static Node Of(const Tables& t, const PieceCube& cube) {
    const Phase1Node n = t.Phase1NodeOf(cube);
    return {n,
            {t.TwistSliceEntry(n.twist, n.slice), t.FlipSliceEntry(n.flip, n.slice)},
            t.TwistFlipDistance(n.twist, n.flip)};
  }
  static int Bound(const Tables& t, const Node& n) { return t.Phase1Bound(n.n); }
  static uint32_t FromClass(const Tables& t, uint32_t moves, unsigned s) {
    return t.Phase1FromClass(moves, s);
  }
  static uint32_t Toward(const Tables& t, const Node& n, int togo) {
    return t.Phase1Toward(n.n, togo);
  }
};

struct Phase2 {
  using Entry = Phase2Table;
  static constexpr std::array<const char*, 3> kTables = {"cperm-mperm", "eperm-mperm",
                                                         "eperm-ccombParity"};
  static std::vector<int> Moves() { return {kPhase2Move.begin(), kPhase2Move.end()}; }
  static PieceCube Random(RandomSource& random) { return RandomPhase2Cube(random); }
  static std::array<std::vector<uint8_t>, 3> Plain(const std::vector<int>& moves,
                                                   const std::vector<PieceCube>& cubes) {
    return {DistancesOf(PlainDistances<CPerm, MPerm>(moves), cubes),
            DistancesOf(PlainDistances<EPerm, MPerm>(moves), cubes),
            DistancesOf(PlainDistances<EPerm, CCombParity>(moves), cubes)};
  }

  struct Node {
    Phase2Node n;
    std::array<uint64_t, 2> entries;
    int third;
    std::array<int, 3> Distances() const {
      return {Entry::Distance(entries[0]), Entry::Distance(entries[1]), third};
    }
    std::array<unsigned, 2> Frames() const { return {n.cperm & 15u, n.eperm & 15u}; }
  };
  static Node Of(const Tables& t, const PieceCube& cube) {
    const Phase2Node n = t.Phase2NodeOf(cube);
    return {n,
            {t.CPermMPermEntry(n.cperm, n.mperm), t.EPermMPermEntry(n.eperm, n.mperm)},
            t.EPermCCombParityDistance(n.eperm, n.ccombParity)};
  }
  static int Bound(const Tables& t, const Node& n) { return t.Phase2Bound(n.n); }
  static uint32_t FromClass(const Tables& t, uint32_t moves, unsigned s) {
    return t.Phase2FromClass(moves, s);
  }
  static uint32_t Toward(const Tables& t, const Node& n, int togo) {
    return t.Phase2Toward(n.n, togo);
  }
};

// Cubes near and far from solved: random ones, and walks from them and from
// the solved cube.
template <typename Phase>
std::vector<PieceCube> Walks(RandomSource& random) {
  const std::vector<int> moves = Phase::Moves();
  std::vector<PieceCube> cubes;
  for (int i = 0; i < 150; ++i) {
    PieceCube cube = i % 3 == 0 ? PieceCube{} : Phase::Random(random);
    for (int step = 0; step < 12; ++step) {
      cubes.push_back(cube);
      cube = Multiply(
          cube, MoveCube(moves[static_cast<size_t>(random.Below(static_cast<int>(moves.size())))]));
    }
  }
  return cubes;
}

template <typename Phase>
void ExpectDistancesOfPlainTables(uint64_t seed, int deepestAtLeast) {
  const Tables& t = SharedSolver().tables();
  RandomSource random(seed);
  const std::vector<PieceCube> cubes = Walks<Phase>(random);
  const auto plain = Phase::Plain(Phase::Moves(), cubes);
  int deepest = 0;
  for (size_t i = 0; i < cubes.size(); ++i) {
    const typename Phase::Node n = Phase::Of(t, cubes[i]);
    for (size_t k = 0; k < 3; ++k)
      ASSERT_EQ(n.Distances()[k], std::min<int>(plain[k][i], DistanceTable::kLargest))
          << Phase::kTables[k];
    deepest = std::max(deepest, Phase::Bound(t, n));
  }
  EXPECT_GE(deepest, deepestAtLeast);
  EXPECT_EQ(Phase::Bound(t, Phase::Of(t, PieceCube{})), 0);
}

TEST(Pruning, DistancesAreThoseOfPlainTables) {
  ExpectDistancesOfPlainTables<Phase1>(41, 8);
  ExpectDistancesOfPlainTables<Phase2>(42, 10);
  // One quarter turn of R from the subgroup is one phase-1 move away.
  EXPECT_EQ(Phase1::Bound(SharedSolver().tables(), Phase1::Of(SharedSolver().tables(), MoveCube(3))),
            1);
}

TEST(Pruning, TheCubeSeenAlongAnotherAxisGivesABoundOfItsOwn) {
  // The (twist, flip) table read for the cube conjugated by the symmetry
  // that exchanges the Right-Left and Front-Back axes: the plain distance of
  // that cube's pair, and with the other tables never more than the moves
  // that bring a cube into the subgroup.
  const Tables& t = SharedSolver().tables();
  const PlainDistances<Twist, Flip> plain(Phase1::Moves());
  RandomSource random(45);
  for (int i = 0; i < 300; ++i) {
    PieceCube cube = RandomPhase2Cube(random);
    const int moves = i % 10;
    for (int k = 0; k < moves; ++k) cube = Multiply(cube, MoveCube(random.Below(kMoves)));
    const Phase1Node n = t.Phase1NodeOf(cube);
    ASSERT_EQ(t.TwistFlipDistance(t.twistConj[n.twist], n.flipConj),
              plain.Of(Conjugate(cube, Tables::kConj)));
    ASSERT_LE(t.Phase1Bound(n), moves);
    // The search's steps keep it (the same plain flip; a class that a
    // symmetry keeps has more than one packed name for it).
    const auto plainFlip = [&t](unsigned packed) {
      return t.flipOfClass[(packed >> 3) * 8 + (packed & 7u)];
    };
    for (int m = 0; m < kMoves; ++m) {
      const Phase1Node child = t.Phase1NodeOf(Multiply(cube, MoveCube(m)));
      ASSERT_EQ(plainFlip(t.FlipAfter(n.flipConj, t.conjMove[static_cast<size_t>(m)])),
                plainFlip(child.flipConj));
    }
  }
}

// For every move: down moves take a table's distance one lower, level ones
// keep it, every other move takes it one higher; and the moves toward solved
// with k moves to spare are those after which both tables that know their
// moves say so.
template <typename Phase>
void ExpectEntriesKnowWhereEveryMoveLeads(uint64_t seed) {
  const Tables& t = SharedSolver().tables();
  using Entry = typename Phase::Entry;
  RandomSource random(seed);
  const std::vector<int> moves = Phase::Moves();
  for (const PieceCube& cube : Walks<Phase>(random)) {
    const typename Phase::Node n = Phase::Of(t, cube);
    const int bound = std::max(n.Distances()[0], n.Distances()[1]);
    uint32_t within[3] = {};  // moves to children within bound + k - 1, k = 0..2
    for (size_t m = 0; m < moves.size(); ++m) {
      const typename Phase::Node child = Phase::Of(t, Multiply(cube, MoveCube(moves[m])));
      for (size_t k = 0; k < 2; ++k) {
        const uint32_t down = Phase::FromClass(t, Entry::Down(n.entries[k]), n.Frames()[k]);
        const uint32_t level = Phase::FromClass(t, Entry::Level(n.entries[k]), n.Frames()[k]);
        const bool isDown = (down >> m & 1u) != 0;
        const bool isLevel = (level >> m & 1u) != 0;
        ASSERT_FALSE(isDown && isLevel) << Phase::kTables[k] << " move " << m;
        ASSERT_EQ(child.Distances()[k] - n.Distances()[k], isDown ? -1 : isLevel ? 0 : 1)
            << Phase::kTables[k] << " move " << m;
      }
      for (int k = 0; k < 3; ++k)
        if (std::max(child.Distances()[0], child.Distances()[1]) <= bound + k - 1)
          within[k] |= 1u << m;
    }
    for (int k = 0; k < 3; ++k)
      if (bound + k > 0) {
        ASSERT_EQ(Phase::Toward(t, n, bound + k), within[k]) << k;
      }
  }
}

TEST(Pruning, EntriesKnowWhereEveryMoveLeads) {
  ExpectEntriesKnowWhereEveryMoveLeads<Phase1>(43);
  ExpectEntriesKnowWhereEveryMoveLeads<Phase2>(44);
}

}  // namespace
}  // namespace shortsolve
