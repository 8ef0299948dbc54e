// Coordinates: round trips, and every move table against the piece-level
// moves (which pieces_test holds against the grid turns) from random cubes.
#include "shortsolve/coordinates.h"

#include <gtest/gtest.h>

#include "shortsolve/random_cube.h"
#include "shortsolve/symmetry.h"
#include "shortsolve_fixture.h"

namespace shortsolve {
namespace {

// Walks the whole range of C, setting each value on a fresh solved cube, so no leftovers from one
// value can help the next. If two values were set to the same cube, Get would fail for one of
// them.
template <typename C>
void ExpectRoundTrip() {
  for (int x = 0; x < C::kSize; ++x) {
    PieceCube cube;
    C::Set(cube, x);
    ASSERT_EQ(C::Get(cube), x);
  }
  // Solved must read 0 in each coordinate: the plain searches in pruning_test.cpp start from the
  // pair (0, 0).
  EXPECT_EQ(C::Get(PieceCube{}), 0);
}

TEST(Coordinates, EveryValueRoundTrips) {
  ExpectRoundTrip<Twist>();
  ExpectRoundTrip<Flip>();
  ExpectRoundTrip<Slice>();
  ExpectRoundTrip<CPerm>();
  ExpectRoundTrip<EPerm>();
  ExpectRoundTrip<MPerm>();
  ExpectRoundTrip<CComb>();
  ExpectRoundTrip<CCombParity>();
}

TEST(Coordinates, CCombParityIsTheCombinationAndTheCornersParity) {
  RandomSource random(23);
  for (int i = 0; i < 200; ++i) {
    const PieceCube cube = RandomCube(random);
    const int value = CCombParity::Get(cube);
    // The parity sits above the combination: a value of CComb::kSize + 5 is combination 5 with an
    // odd corner permutation, and 5 alone is the same combination with an even one.
    EXPECT_EQ(value % CComb::kSize, CComb::Get(cube));
    EXPECT_EQ(value >= CComb::kSize, OddCornerPermutation(cube));
    PieceCube set;
    CCombParity::Set(set, value);
    EXPECT_EQ(OddCornerPermutation(set), OddCornerPermutation(cube));
  }
}

TEST(Coordinates, SetKeepsTheCubeLegal) {
  // Twist and flip fill in the last piece so that the sums stay whole turns.
  for (int x = 0; x < Twist::kSize; ++x) {
    PieceCube cube;
    Twist::Set(cube, x);
    int sum = 0;
    for (uint8_t o : cube.co) sum += o;
    ASSERT_EQ(sum % 3, 0) << x;
  }
  for (int x = 0; x < Flip::kSize; ++x) {
    PieceCube cube;
    Flip::Set(cube, x);
    int sum = 0;
    for (uint8_t o : cube.eo) sum += o;
    ASSERT_EQ(sum % 2, 0) << x;
  }
}

// Each digit counts the later entries that are smaller, weighted 3!, 2!, 1!. So {3, 2, 1, 0} gives
// 3*6 + 2*2 + 1*1 = 23, and {1, 0, 2, 3} gives 1*6 = 6.
TEST(Coordinates, PermutationIndexIsALehmerCode) {
  const uint8_t identity[] = {0, 1, 2, 3};
  const uint8_t last[] = {3, 2, 1, 0};
  const uint8_t swap[] = {1, 0, 2, 3};
  EXPECT_EQ(PermutationIndex(identity, 4), 0);
  EXPECT_EQ(PermutationIndex(last, 4), 23);
  EXPECT_EQ(PermutationIndex(swap, 4), 6);
}

// The unpacked value of a packed symmetry coordinate.
template <typename C>
int Unpack(const SymClasses<C>& classes, unsigned packed, unsigned symBits) {
  PieceCube cube;
  // The high bits choose the class and the low symBits the symmetry: with 3 bits, packed 21 is
  // class 2 seen through symmetry 5. Tests compare unpacked values because a class that a symmetry
  // keeps has several packed names for one value.
  C::Set(cube, classes.representative[packed >> symBits]);
  return C::Get(Conjugate(cube, static_cast<int>(packed & ((1u << symBits) - 1))));
}

TEST(Coordinates, Phase1MoveTablesFollowThePieces) {
  const Tables& t = SharedSolver().tables();
  const SymClasses<Twist> twists(kPhase1Syms);
  const SymClasses<Flip> flips(kPhase1Syms);
  RandomSource random(21);
  for (int i = 0; i < 300; ++i) {
    const PieceCube cube = RandomCube(random);
    const Phase1Node n = t.Phase1NodeOf(cube);
    // The starting names are asserted first, so that a wrong one is not mistaken for a fault in
    // the move tables.
    ASSERT_EQ(Unpack(twists, n.twist, 3), Twist::Get(cube));
    ASSERT_EQ(Unpack(flips, n.flip, 3), Flip::Get(cube));
    for (int m = 0; m < kMoves; ++m) {
      const PieceCube turned = Multiply(cube, MoveCube(m));
      const auto mu = static_cast<unsigned>(m);
      // The search's step: the move seen from the representative, then the
      // symmetries composed.
      EXPECT_EQ(t.SliceAfter(n.slice, mu), static_cast<unsigned>(Slice::Get(turned)));
      EXPECT_EQ(Unpack(twists, t.TwistAfter(n.twist, mu), 3), Twist::Get(turned)) << MoveName(m);
      EXPECT_EQ(Unpack(flips, t.FlipAfter(n.flip, mu), 3), Flip::Get(turned)) << MoveName(m);
    }
  }
}

TEST(Coordinates, Phase2MoveTablesFollowThePieces) {
  const Tables& t = SharedSolver().tables();
  const SymClasses<CPerm> cperms(kSyms);
  const SymClasses<EPerm> eperms(kSyms);
  RandomSource random(22);
  for (int i = 0; i < 300; ++i) {
    // Phase-2 coordinates need a cube of the subgroup, and the phase-2 moves keep it there, so the
    // turned cube can be read as well.
    const PieceCube cube = RandomPhase2Cube(random);
    const Phase2Node n = t.Phase2NodeOf(cube);
    ASSERT_EQ(Unpack(cperms, n.cperm, 4), CPerm::Get(cube));
    ASSERT_EQ(Unpack(eperms, n.eperm, 4), EPerm::Get(cube));
    for (int p = 0; p < kPhase2Moves; ++p) {
      // The tables are indexed by the position p in kPhase2Move, while MoveCube takes the move
      // code stored there.
      const PieceCube turned = Multiply(cube, MoveCube(kPhase2Move[static_cast<size_t>(p)]));
      const auto pu = static_cast<unsigned>(p);
      EXPECT_EQ(Unpack(cperms, t.CPermAfter(n.cperm, pu), 4), CPerm::Get(turned));
      EXPECT_EQ(Unpack(eperms, t.EPermAfter(n.eperm, pu), 4), EPerm::Get(turned));
      // These two coordinates are not packed with a symmetry, so the table values compare
      // directly.
      EXPECT_EQ(t.mpermMove[n.mperm][pu], MPerm::Get(turned));
      EXPECT_EQ(t.ccombParityMove[n.ccombParity][pu], CCombParity::Get(turned));
    }
  }
}

}  // namespace
}  // namespace shortsolve
