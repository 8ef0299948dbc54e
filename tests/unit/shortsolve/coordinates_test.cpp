// Coordinates: round trips, and every move table against the piece-level
// moves (which pieces_test holds against the grid turns) from random cubes.
#include "shortsolve/coordinates.h"

#include <gtest/gtest.h>

#include "shortsolve/random_cube.h"
#include "shortsolve/symmetry.h"
#include "shortsolve_fixture.h"

namespace shortsolve {
namespace {

// Writes each value x into a solved cube and reads it back, so Set has to build a cube whose
// coordinate is exactly x. An ASSERT failure leaves only this helper, so the caller goes on to the
// next coordinate.
template <typename C>
void ExpectRoundTrip() {
  for (int x = 0; x < C::kSize; ++x) {
    PieceCube cube;
    C::Set(cube, x);
    ASSERT_EQ(C::Get(cube), x);
  }
  // The solved cube must have value 0 in each coordinate: the distance searches in
  // pruning_test.cpp start from the pair (0, 0) as solved.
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
}

TEST(Coordinates, SetKeepsTheCubeLegal) {
  // Twist and flip fill in the last piece so that the sums stay whole turns.
  for (int x = 0; x < Twist::kSize; ++x) {
    PieceCube cube;
    Twist::Set(cube, x);
    int sum = 0;
    for (uint8_t o : cube.co) sum += o;
    // Corner twists add up modulo 3 and edge flips, below, modulo 2; a cube that breaks either sum
    // cannot be reached by turns.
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

// Each digit counts the later entries that are smaller, weighted 3!, 2!, 1!. The reversed order
// gives 3*6 + 2*2 + 1*1 = 23, the highest of the 24 indices; {1, 0, 2, 3} has one smaller entry
// after its first, so 1*6 = 6.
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
  // The bits above symBits pick the class, the low ones the symmetry that carries its
  // representative to the wanted cube. With symBits 3, packed 21 is class 2 (21 >> 3) seen through
  // symmetry 5 (21 & 7).
  PieceCube cube;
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
    // A word holds the plain value in its low 16 bits and the packed symmetry coordinate, with 3
    // symmetry bits, in its high 16.
    const uint32_t twist = t.TwistWord(Twist::Get(cube));
    const uint32_t flip = t.FlipWord(Flip::Get(cube));
    // The starting words are checked before any move, so that a failure further down points at the
    // move tables and not at the packing.
    ASSERT_EQ(Unpack(twists, twist >> 16, 3), Twist::Get(cube));
    ASSERT_EQ(Unpack(flips, flip >> 16, 3), Flip::Get(cube));
    for (int m = 0; m < kMoves; ++m) {
      const PieceCube turned = Multiply(cube, MoveCube(m));
      const auto mi = static_cast<size_t>(m);
      EXPECT_EQ(t.SliceAfter(static_cast<unsigned>(Slice::Get(cube)), mi), Slice::Get(turned));
      // The word: the plain value, and its symmetry coordinate.
      EXPECT_EQ(t.TwistAfter(twist, mi) & 0xFFFFu, static_cast<uint32_t>(Twist::Get(turned)));
      EXPECT_EQ(t.FlipAfter(flip, mi) & 0xFFFFu, static_cast<uint32_t>(Flip::Get(turned)));
      EXPECT_EQ(Unpack(twists, t.TwistAfter(twist, mi) >> 16, 3), Twist::Get(turned))
          << MoveName(m);
      EXPECT_EQ(Unpack(flips, t.FlipAfter(flip, mi) >> 16, 3), Flip::Get(turned)) << MoveName(m);
      // The class representative's move table agrees.
      const unsigned ts = (twist >> 16) & 7u;
      // The table knows moves only from the class representative, so the move is first carried
      // into its frame by the inverse of symmetry ts. The entry found is again class and symmetry:
      // the class is kept, and the symmetry is composed with ts to return to the cube's own frame.
      const unsigned rep = t.twistSymMove[((twist >> 16) >> 3) * kMoves +
                                          GetSymmetries().move[GetSymmetries().inverse[ts]][mi]];
      EXPECT_EQ(Unpack(twists, (rep & ~7u) | GetSymmetries().multiply[ts][rep & 7u], 3),
                Twist::Get(turned));
    }
  }
}

TEST(Coordinates, Phase2MoveTablesFollowThePieces) {
  const Tables& t = SharedSolver().tables();
  RandomSource random(22);
  // Packs a raw value as class * 16 + symmetry, the layout Unpack takes apart with symBits 4.
  const auto packed = [](const auto& classes, int raw) {
    return static_cast<unsigned>(classes.classIndex[static_cast<size_t>(raw)]) * 16u +
           classes.symOf[static_cast<size_t>(raw)];
  };
  for (int i = 0; i < 300; ++i) {
    const PieceCube cube = RandomPhase2Cube(random);
    const unsigned cperm = packed(t.cperm, CPerm::Get(cube));
    const unsigned eperm = packed(t.eperm, EPerm::Get(cube));
    // The phase-2 tables have one column for each entry of kPhase2Move, so they are indexed by p;
    // the move code itself goes only to MoveCube.
    for (int p = 0; p < kPhase2Moves; ++p) {
      const PieceCube turned = Multiply(cube, MoveCube(kPhase2Move[static_cast<size_t>(p)]));
      // The search's step: the move seen from the representative, then the
      // symmetries composed.
      const auto pu = static_cast<unsigned>(p);
      EXPECT_EQ(Unpack(t.cperm, t.CPermAfter(cperm, pu), 4), CPerm::Get(turned));
      EXPECT_EQ(Unpack(t.eperm, t.EPermAfter(eperm, pu), 4), EPerm::Get(turned));
      // These two tables are indexed by the raw value, with no classes, so the results compare
      // without unpacking.
      EXPECT_EQ(t.mpermMove[static_cast<size_t>(MPerm::Get(cube))][static_cast<size_t>(p)],
                MPerm::Get(turned));
      EXPECT_EQ(t.ccombMove[static_cast<size_t>(CComb::Get(cube))][static_cast<size_t>(p)],
                CComb::Get(turned));
    }
  }
}

}  // namespace
}  // namespace shortsolve
