// The solvability diagnosis: each invariant on hand-made grids, scrambles
// that keep every invariant, and the solver's behaviour on grids that break
// one.
#include "cube/diagnosis.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cube/pieces.h"
#include "cube/whole_cube.h"
#include "grids.h"
#include "platform/memory_services.h"
#include "solver/solver.h"
#include "cube/validation.h"

namespace {

using Broken = std::vector<Invariant>;

TEST(Diagnose, SolvedAndScrambledCubesAreSolvable) {
  const Diagnosis solved = Diagnose(SolvedGrid());
  EXPECT_TRUE(solved.validColours);
  EXPECT_TRUE(solved.centresStandard);
  EXPECT_TRUE(solved.solvable);
  EXPECT_TRUE(solved.broken.empty());
  // A fixed seed makes the same scrambles on every run, so the index printed on a failure is
  // enough to find the grid again.
  RandomSource random(99);
  for (int i = 0; i < 2000; ++i) {
    // Below(40) gives 0 to 39, so each scramble has 1 to 40 moves.
    const Diagnosis d = Diagnose(grids::Scramble(random, 1 + random.Below(40)));
    ASSERT_TRUE(d.solvable) << i;
    // Turning faces flips edges only in even numbers and keeps the sum of the corner twists at 0
    // modulo 3.
    ASSERT_EQ(d.flippedEdges % 2, 0);
    ASSERT_EQ(d.cornerTwist, 0);
    // A quarter turn cycles four corners and four edges, which makes both parities change
    // together; they may be odd, but only both at once.
    ASSERT_EQ(d.cornerParityOdd, d.edgeParityOdd);
  }
}

// Also covers pairs of defects that cancel out: two flips, twists that add up to a full turn, or a
// swap of corners together with a swap of edges. Those grids are solvable and must not be
// reported.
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
         grids::TwistCorner(g, 2);
         // Two twists here and one on corner 2 add up to 3, which is 0 modulo 3, so nothing is
         // broken.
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
    // The defect is put on a scrambled cube, so the diagnosis has to find the pieces away from
    // their home slots.
    Grid g = grids::Apply(SolvedGrid(), "F R U' B L' D R R U");
    c.make(g);
    const Diagnosis d = Diagnose(g);
    EXPECT_TRUE(d.validColours) << c.name;
    EXPECT_TRUE(d.centresStandard) << c.name;
    // The lists are compared in order, so with two defects the flipped edge has to be reported
    // before the twisted corner.
    EXPECT_EQ(d.broken, c.broken) << c.name;
    EXPECT_EQ(d.solvable, c.broken.empty()) << c.name;
    for (Invariant i : c.broken) EXPECT_TRUE(d.Has(i)) << c.name;
  }
}

TEST(Diagnose, CentresOutsideTheStandardScheme) {
  Grid g = SolvedGrid();
  // Exchanging two opposite centres makes a mirror image of the colour scheme, and no turning of
  // the whole cube leads to that.
  std::swap(g[FRONT][4], g[BACK][4]);
  const Diagnosis d = Diagnose(g);
  EXPECT_TRUE(d.validColours);
  EXPECT_FALSE(d.centresStandard);
  EXPECT_FALSE(d.centresTurned) << "no way of holding the cube shows these centres";
  EXPECT_TRUE(d.broken.empty());
  // Not solvable although no invariant is broken: an empty `broken` list alone does not make a
  // cube solvable.
  EXPECT_FALSE(d.solvable);
}

// A cube held another way is judged as the same cube held the standard way:
// the same invariants broken, the same details, a mirrored corner named by
// the slot it was entered in; and it is never solvable as entered.
TEST(Diagnose, ACubeHeldAnotherWayIsJudgedInTheFrameOfItsCentres) {
  RandomSource random(31);
  const auto& rotations = whole_cube::AllRotations();
  for (int i = 0; i < 60; ++i) {
    Grid g = grids::Scramble(random, 1 + random.Below(30));
    // Sixty grids in turn give fifteen each with a flipped edge, a mirrored corner, two swapped
    // edges and no defect.
    switch (i % 4) {  // a defect, or none
      case 0:
        grids::FlipEdge(g, random.Below(12));
        break;
      case 1:
        grids::MirrorCorner(g, random.Below(8));
        break;
      case 2:
        // The second edge is 1 to 11, so edge 0 is not swapped with itself.
        grids::SwapEdges(g, 0, 1 + random.Below(11));
        break;
      default:
        break;
    }
    const Diagnosis standard = Diagnose(g);
    // Starts at 1 because rotation 0 leaves the cube as it is, and that one would have its centres
    // in the standard places.
    for (size_t k = 1; k < rotations.size(); ++k) {
      SCOPED_TRACE(std::to_string(i) + " rotation " + std::to_string(k));
      const Grid held = whole_cube::Rotate(g, rotations[k]);
      const Diagnosis d = Diagnose(held);
      EXPECT_TRUE(d.validColours);
      EXPECT_FALSE(d.centresStandard);
      EXPECT_TRUE(d.centresTurned);
      EXPECT_EQ(held[d.greenCentreFace][4], GREEN);
      EXPECT_EQ(held[d.yellowCentreFace][4], YELLOW);
      EXPECT_FALSE(d.solvable);
      EXPECT_EQ(d.broken, standard.broken);
      EXPECT_EQ(d.flippedEdges, standard.flippedEdges);
      EXPECT_EQ(d.cornerTwist, standard.cornerTwist);
      EXPECT_EQ(d.cornerParityOdd, standard.cornerParityOdd);
      EXPECT_EQ(d.edgeParityOdd, standard.edgeParityOdd);
      // Stops the test before the list's first element is read below; the size is at most one, as
      // a grid gets at most one mirrored corner.
      ASSERT_EQ(d.mirroredCorners.size(), standard.mirroredCorners.size());
      for (int slot : d.mirroredCorners) {
        // The stickers entered in that slot are those of a mirrored corner.
        std::set<int> cells, before;
        for (const notation::Facelet& f : pieces::kCorners[slot])
          cells.insert(rotations[k].from[CellIndex(f)]);
        for (const notation::Facelet& f : pieces::kCorners[standard.mirroredCorners[0]])
          before.insert(CellIndex(f));
        EXPECT_EQ(cells, before);
      }
    }
  }
}

TEST(Diagnose, ImpossibleColourSetIsNotJudgedFurther) {
  Grid g = SolvedGrid();
  // There are still nine stickers of each colour, but the front-right edge is now green on both
  // sides, and no such piece exists.
  std::swap(g[FRONT][1], g[RIGHT][3]);
  const Diagnosis d = Diagnose(g);
  EXPECT_FALSE(d.validColours);
  EXPECT_FALSE(d.solvable);
  // With colours that form no real set of pieces, flips, twists and swaps have no meaning, so none
  // is reported.
  EXPECT_TRUE(d.broken.empty());
  Grid junk{};
  // Values that are not colours at all have to be refused as well, without being used as an index.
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
         // The offset is 1 to 11, so the second edge differs from the first: a = 5 with Below
         // giving 6 makes 12, which wraps to edge 0. The corners below do the same with 1 to 7 out
         // of 8.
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
  // Declared before the solver, so the services are there when it is made and outlive it.
  engine::ScopedMemoryServices services;
  // One solver serves all grids, so GenerateSolution has to start afresh each time; a notSolvable
  // left over from an earlier grid would spoil the count.
  MovesTest solver;
  ColourSetValidation validation;
  for (const Defect& defect : defects) {
    // Seeded anew for each defect, so the grids of one defect do not depend on those before it.
    RandomSource random(2026);
    int notSolvable = 0;
    for (int seed = 0; seed < 400; ++seed) {
      Grid g = grids::Scramble(random, 1 + random.Below(40));
      defect.make(g, random);
      // The colour check must let these grids through, which shows that it cannot replace the
      // diagnosis.
      ASSERT_TRUE(validation.IsValid(g)) << defect.name << " " << seed;
      const Diagnosis d = Diagnose(g);
      ASSERT_EQ(d.broken, Broken{defect.invariant}) << defect.name << " " << seed;
      ASSERT_FALSE(d.solvable);
      solver.cube = g;
      solver.GenerateSolution();
      // The solver may either give up and say so or run to the end and leave the last layer
      // unfinished; both count as not solved.
      ASSERT_TRUE(solver.notSolvable || !solver.IsStep5Layer3Complete())
          << defect.name << " " << seed;
      notSolvable += solver.notSolvable;
    }
    // A flipped edge always reaches the top layer as a flipped top edge.
    if (defect.invariant == Invariant::kFlippedEdge) {
      // Only a flipped edge has a fixed count. With the other defects the solver may also finish
      // without setting notSolvable.
      EXPECT_EQ(notSolvable, 400);
    }
  }
}

}  // namespace
