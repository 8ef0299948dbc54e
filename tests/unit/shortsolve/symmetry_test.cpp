// The symmetries and the classes they make (pruning_test holds the tables
// reduced by them against plain ones).
#include "shortsolve/symmetry.h"

#include <gtest/gtest.h>

#include "shortsolve/coordinates.h"
#include "shortsolve/random_cube.h"
#include "shortsolve_fixture.h"

namespace shortsolve {
namespace {

TEST(Symmetry, SixteenDistinctSymmetriesFormAGroup) {
  const Symmetries& sym = GetSymmetries();
  EXPECT_EQ(sym.cube[0], PieceCube{});
  for (size_t a = 0; a < kSyms; ++a)
    for (size_t b = a + 1; b < kSyms; ++b) EXPECT_NE(sym.cube[a], sym.cube[b]) << a << " " << b;
  for (size_t a = 0; a < kSyms; ++a) {
    EXPECT_EQ(sym.multiply[a][sym.inverse[a]], 0);
    for (size_t b = 0; b < kSyms; ++b) {
      ASSERT_LT(sym.multiply[a][b], kSyms);
      EXPECT_EQ(sym.cube[sym.multiply[a][b]], Multiply(sym.cube[a], sym.cube[b]));
      // The first eight are a group of their own: the sign changes of the
      // three axes, composed bit by bit (the search relies on it).
      if (a < kPhase1Syms && b < kPhase1Syms) {
        EXPECT_EQ(sym.multiply[a][b], a ^ b);
      }
    }
  }
}

TEST(Symmetry, ConjugatesOfFaceTurnsAreFaceTurns) {
  const Symmetries& sym = GetSymmetries();
  for (size_t s = 0; s < kSyms; ++s) {
    for (int m = 0; m < kMoves; ++m) {
      const int image = sym.move[s][static_cast<size_t>(m)];
      ASSERT_GE(image, 0);
      ASSERT_LT(image, kMoves);
      // The Top-Bottom axis is kept; half turns stay half turns.
      EXPECT_EQ(AxisOf(m) == kU, AxisOf(image) == kU) << s << " " << MoveName(m);
      EXPECT_EQ(QuartersOf(m) == 2, QuartersOf(image) == 2);
      // The first eight keep every axis.
      if (s < kPhase1Syms) {
        EXPECT_EQ(AxisOf(m), AxisOf(image));
      }
    }
  }
  // A mirror turns clockwise into counter-clockwise: the Right-Left mirror
  // (symmetry 1, x -> -x) takes R to L'.
  EXPECT_EQ(MoveName(sym.move[1][3]), "L'");
  // The diagonal rotation has order three and moves the Top-Bottom axis.
  EXPECT_EQ(Multiply(Multiply(sym.urf, sym.urf), sym.urf), PieceCube{});
  EXPECT_NE(AxisOf(sym.urfMove[0]), kU);
}

// A coordinate's conjugate depends on the coordinate alone: conjugating any
// cube with that value gives the value of the table.
template <typename C>
void ExpectConjugationIsAFunction(int group, const std::vector<PieceCube>& cubes) {
  const std::vector<uint16_t> table = ConjugationTable<C>(group);
  for (const PieceCube& cube : cubes)
    for (int s = 0; s < group; ++s)
      ASSERT_EQ(C::Get(Conjugate(cube, s)), table[static_cast<size_t>(C::Get(cube) * group + s)])
          << s;
}

TEST(Symmetry, CoordinatesConjugateByThemselves) {
  RandomSource random(31);
  std::vector<PieceCube> any, phase2;
  for (int i = 0; i < 200; ++i) {
    any.push_back(RandomCube(random));
    phase2.push_back(RandomPhase2Cube(random));
  }
  ExpectConjugationIsAFunction<Twist>(kSyms, any);
  ExpectConjugationIsAFunction<Flip>(kPhase1Syms, any);
  ExpectConjugationIsAFunction<Slice>(kSyms, any);
  ExpectConjugationIsAFunction<CPerm>(kSyms, any);
  ExpectConjugationIsAFunction<CComb>(kSyms, any);
  ExpectConjugationIsAFunction<CCombParity>(kSyms, any);
  ExpectConjugationIsAFunction<EPerm>(kSyms, phase2);
  ExpectConjugationIsAFunction<MPerm>(kSyms, phase2);
  // Conjugation keeps the phase-2 subgroup.
  for (const PieceCube& cube : phase2)
    for (int s = 0; s < kSyms; ++s) {
      const PieceCube c = Conjugate(cube, s);
      ASSERT_EQ(Twist::Get(c) + Flip::Get(c) + Slice::Get(c), 0);
    }
}

TEST(Symmetry, ClassCounts) {
  // The known sizes: 324 twist and 336 flip classes under the eight
  // symmetries that fix every axis, 2768 corner-permutation classes under
  // all sixteen.
  const Tables& t = SharedSolver().tables();
  EXPECT_EQ(t.twistClasses, 324);
  EXPECT_EQ(t.flipClasses, 336);
  EXPECT_EQ(t.cpermClasses, 2768);
  EXPECT_EQ(t.epermClasses, 2768);
  // Every value is the conjugate of its representative, as packed.
  const SymClasses<CPerm> cperms(kSyms);
  for (int x = 0; x < CPerm::kSize; ++x) {
    const unsigned packed = t.cpermPacked[static_cast<size_t>(x)];
    PieceCube rep;
    CPerm::Set(rep, cperms.representative[packed >> 4]);
    ASSERT_EQ(CPerm::Get(Conjugate(rep, static_cast<int>(packed & 15u))), x);
  }
}

}  // namespace
}  // namespace shortsolve
