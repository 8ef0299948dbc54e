// The solvability diagnosis: each invariant on hand-made grids, scrambles
// that keep every invariant, and the solver's behaviour on grids that break
// one.
#include "solver/diagnosis.h"

#include <gtest/gtest.h>

#include <vector>

#include "grids.h"
#include "platform/memory_services.h"
#include "solver/solver.h"
#include "solver/validation.h"

namespace {

using Broken = std::vector<Invariant>;

// Legal turns keep three sums: the number of flipped edges stays even, the corner twists add up to
// 0 mod 3, and the corner and edge permutations share one parity. The loop asserts these figures
// as well as the verdict, so an error in a single count shows even when solvable comes out right.
TEST(Diagnose, SolvedAndScrambledCubesAreSolvable) {
  const Diagnosis solved = Diagnose(SolvedGrid());
  EXPECT_TRUE(solved.validColours);
  EXPECT_TRUE(solved.centresStandard);
  EXPECT_TRUE(solved.solvable);
  EXPECT_TRUE(solved.broken.empty());
  RandomSource random(99);
  for (int i = 0; i < 2000; ++i) {
    // Below(40) gives 0 to 39, so the scrambles are 1 to 40 moves long.
    const Diagnosis d = Diagnose(grids::Scramble(random, 1 + random.Below(40)));
    ASSERT_TRUE(d.solvable) << i;
    ASSERT_EQ(d.flippedEdges % 2, 0);
    ASSERT_EQ(d.cornerTwist, 0);
    ASSERT_EQ(d.cornerParityOdd, d.edgeParityOdd);
  }
}

// Runs a table of defects, each applied to the same scrambled cube. The cases with an empty list
// show that the invariants are sums over the whole cube: a second flip, an opposite twist or a
// second swap cancels the first.
TEST(Diagnose, EachDefectBreaksItsInvariant) {
  struct Case {
    const char* name;
    void (*make)(Grid&);
    Broken broken;
  };
  const Case cases[] = {
      {"flipped edge", [](Grid& g) { grids::FlipEdge(g, 1); }, {Invariant::kFlippedEdge}},
      {"flipped middle edge", [](Grid& g) { grids::FlipEdge(g, 10); }, {Invariant::kFlippedEdge}},
      {"two flipped edges", [](Grid& g) { grids::FlipEdge(g, 1), grids::FlipEdge(g, 7); }, {}},
      {"twisted corner", [](Grid& g) { grids::TwistCorner(g, 0); }, {Invariant::kTwistedCorner}},
      {"twisted twice",
       [](Grid& g) { grids::TwistCorner(g, 5), grids::TwistCorner(g, 5); },
       {Invariant::kTwistedCorner}},
      {"two opposite twists",
       [](Grid& g) {
         // One twist of corner 2 and two of corner 6 add up to 3, which is 0 mod 3.
         grids::TwistCorner(g, 2);
         grids::TwistCorner(g, 6), grids::TwistCorner(g, 6);
       },
       {}},
      {"two edges swapped",
       [](Grid& g) { grids::SwapEdges(g, 0, 9); },
       {Invariant::kSwappedPieces}},
      {"two corners swapped",
       [](Grid& g) { grids::SwapCorners(g, 1, 7); },
       {Invariant::kSwappedPieces}},
      {"corners and edges swapped",
       [](Grid& g) { grids::SwapCorners(g, 1, 7), grids::SwapEdges(g, 0, 9); },
       {}},
      {"mirrored corner", [](Grid& g) { grids::MirrorCorner(g, 3); }, {Invariant::kMirroredCorner}},
      {"flip and twist",
       [](Grid& g) { grids::FlipEdge(g, 4), grids::TwistCorner(g, 4); },
       {Invariant::kFlippedEdge, Invariant::kTwistedCorner}},
  };
  for (const Case& c : cases) {
    // A legal scramble breaks nothing by itself, so whatever is reported comes from the defect,
    // and the defect meets pieces away from home.
    Grid g = grids::Apply(SolvedGrid(), "F R U' B L' D R R U");
    c.make(g);
    const Diagnosis d = Diagnose(g);
    EXPECT_TRUE(d.validColours) << c.name;
    EXPECT_TRUE(d.centresStandard) << c.name;
    // Vectors compare in order, so the flip must be listed before the twist.
    EXPECT_EQ(d.broken, c.broken) << c.name;
    EXPECT_EQ(d.solvable, c.broken.empty()) << c.name;
    for (Invariant i : c.broken) EXPECT_TRUE(d.Has(i)) << c.name;
  }
}

TEST(Diagnose, CentresOutsideTheStandardScheme) {
  Grid g = SolvedGrid();
  // The nine stickers of each colour are all still there, and no piece has changed. Only the
  // centres make this cube unsolvable, so an empty broken list alone does not mean solvable.
  std::swap(g[FRONT][4], g[BACK][4]);
  const Diagnosis d = Diagnose(g);
  EXPECT_TRUE(d.validColours);
  EXPECT_FALSE(d.centresStandard);
  EXPECT_TRUE(d.broken.empty());
  EXPECT_FALSE(d.solvable);
}

TEST(Diagnose, ImpossibleColourSetIsNotJudgedFurther) {
  Grid g = SolvedGrid();
  // The colour counts stay at nine, so it is the edge classes that refuse this grid.
  std::swap(g[FRONT][1], g[RIGHT][3]);
  const Diagnosis d = Diagnose(g);
  EXPECT_FALSE(d.validColours);
  EXPECT_FALSE(d.solvable);
  EXPECT_TRUE(d.broken.empty());
  Grid junk{};
  // A negative code in all 54 stickers must come back as an invalid colour set.
  for (auto& face : junk) face.fill(-7);
  EXPECT_FALSE(Diagnose(junk).validColours);
}

// Random scrambles, then one defect: the colour set stays possible, the
// diagnosis names the defect, and the solver can not finish the cube.
TEST(Diagnose, UnsolvableGridsAreFlaggedAndTheSolverDoesNotSolveThem) {
  struct Defect {
    const char* name;
    Invariant invariant;
    void (*make)(Grid&, RandomSource&);
  };
  const Defect defects[] = {
      {"flip", Invariant::kFlippedEdge,
       [](Grid& g, RandomSource& r) { grids::FlipEdge(g, r.Below(12)); }},
      {"twist", Invariant::kTwistedCorner,
       [](Grid& g, RandomSource& r) {
         // One or two single twists: the sum is 1 or 2 mod 3.
         grids::TwistCorner(g, r.Below(8));
         if (r.Below(2)) grids::TwistCorner(g, r.Below(8));
       }},
      {"edge swap", Invariant::kSwappedPieces,
       [](Grid& g, RandomSource& r) {
         const int a = r.Below(12);
         // The offset runs from 1 to 11, so the second slot differs from a: with a = 5 and a draw
         // of 10, 16 % 12 is 4.
         grids::SwapEdges(g, a, (a + 1 + r.Below(11)) % 12);
       }},
      {"corner swap", Invariant::kSwappedPieces,
       [](Grid& g, RandomSource& r) {
         const int a = r.Below(8);
         grids::SwapCorners(g, a, (a + 1 + r.Below(7)) % 8);
       }},
      {"mirror", Invariant::kMirroredCorner,
       [](Grid& g, RandomSource& r) { grids::MirrorCorner(g, r.Below(8)); }},
  };
  // Declared before the solver, so it is destroyed after it.
  engine::ScopedMemoryServices services;
  MovesTest solver;
  ColourSetValidation validation;
  for (const Defect& defect : defects) {
    // Seeded anew for each defect, so a change to one entry leaves the grids of the others as they
    // were.
    RandomSource random(2026);
    int notSolvable = 0;
    for (int seed = 0; seed < 400; ++seed) {
      Grid g = grids::Scramble(random, 1 + random.Below(40));
      defect.make(g, random);
      ASSERT_TRUE(validation.IsValid(g)) << defect.name << " " << seed;
      const Diagnosis d = Diagnose(g);
      ASSERT_EQ(d.broken, Broken{defect.invariant}) << defect.name << " " << seed;
      ASSERT_FALSE(d.solvable);
      // One solver serves all 2000 grids and only its cube is replaced, so GenerateSolution must
      // not depend on the run before.
      solver.cube = g;
      solver.GenerateSolution();
      // The solver may give up or may finish with an incomplete last layer; both count as not
      // solved.
      ASSERT_TRUE(solver.notSolvable || !solver.IsStep5Layer3Complete())
          << defect.name << " " << seed;
      notSolvable += solver.notSolvable;
    }
    // A flipped edge always reaches the top layer as a flipped top edge.
    if (defect.invariant == Invariant::kFlippedEdge) {
      EXPECT_EQ(notSolvable, 400);
    }
  }
}

}  // namespace
