// The chain of stage predicates.
#include "cube/predicates.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "cube/my_cube.h"

namespace {

using Predicate = bool (*)(const Grid&);
// The order matters: StagesHeld counts from the front, so a count of 5 means that
// IsStep3Layer3Complete is the first to fail.
constexpr std::array<Predicate, 8> kChain = {
    IsStep1Layer1Complete, IsStep2Layer1Complete, IsLayer2Complete,      IsStep1Layer3Complete,
    IsStep2Layer3Complete, IsStep3Layer3Complete, IsStep4Layer3Complete, IsStep5Layer3Complete};

// How many predicates of the chain hold (they hold from the start of the
// chain up to some stage).
int StagesHeld(const Grid& g) {
  int held = 0;
  for (Predicate p : kChain) {
    if (!p(g)) break;
    ++held;
  }
  // Past the first failure every later predicate must fail as well. This checks that each stage
  // includes the ones before it, so no stage can be reported complete over a broken earlier one.
  for (size_t i = held; i < kChain.size(); ++i) EXPECT_FALSE(kChain[i](g)) << "gap at " << i;
  return held;
}

Grid After(const std::string& token) {
  MyCube model(SolvedGrid());
  model.Move(token, "Front");
  return model.cube;
}

TEST(Predicates, Chain) {
  struct Case {
    const char* name;
    Grid grid;
    int held;
  };
  Grid topEdge = SolvedGrid();
  topEdge[TOP][1] = RED;
  // 77 is no colour code, so a predicate that read a centre would fail on this grid.
  Grid centres = SolvedGrid();
  for (auto& face : centres) face[4] = 77;
  // Only the side stickers of two top edges trade places. Corners still match, so six stages hold
  // and the seventh, about the edges, fails.
  Grid mixedTopRows = SolvedGrid();
  std::swap(mixedTopRows[FRONT][1], mixedTopRows[RIGHT][1]);
  Grid cornersSwapped = SolvedGrid();
  // Swaps the whole top rows of Front and Back; the next line swaps the middle stickers back,
  // leaving only the corner stickers exchanged.
  for (int s : {0, 1, 2}) std::swap(cornersSwapped[FRONT][s], cornersSwapped[BACK][s]);
  std::swap(cornersSwapped[FRONT][1], cornersSwapped[BACK][1]);
  const Case cases[] = {
      {"solved", SolvedGrid(), 8},
      {"centres ignored", centres, 8},
      {"after U", After("U"), 5},
      {"after F", After("F"), 0},
      {"after D", After("D"), 0},
      {"Top 1 not yellow", topEdge, 3},
      {"two top edges swapped", mixedTopRows, 6},
      {"corners swapped, edges home", cornersSwapped, 5},
      {"zeros", Grid{}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(StagesHeld(c.grid), c.held) << c.name;
  EXPECT_TRUE(IsSolved(SolvedGrid()));
  EXPECT_FALSE(IsSolved(After("R")));
}

TEST(Predicates, CornerPermutationNeedsEverySideToMatchItsColour) {
  // First two layers solved, Top all yellow; the top rows of the sides decide.
  Grid g = SolvedGrid();
  EXPECT_TRUE(IsStep3Layer3Complete(g));
  // The side faces are 0 to 3, so the modulo below takes Left (3) round to Front (0). Stickers 0
  // and 2 are the corner ends of a side's top row.
  for (int face = FRONT; face <= LEFT; ++face) {
    for (int sticker : {0, 2}) {
      Grid changed = g;
      // Borrows the next side's colour for one sticker. Top and the lower layers are untouched, so
      // the stage before still holds and only the corner match can fail.
      changed[face][sticker] = changed[(face + 1) % 4][sticker];
      EXPECT_TRUE(IsStep2Layer3Complete(changed));
      EXPECT_FALSE(IsStep3Layer3Complete(changed)) << face << " " << sticker;
    }
  }
}

TEST(Predicates, EveryNonCentreStickerMatters) {
  for (int face = 0; face < 6; ++face)
    for (int sticker = 0; sticker < 9; ++sticker) {
      // Centres are skipped because the chain ignores them, as the grid with altered centres
      // shows.
      if (sticker == 4) continue;
      Grid g = SolvedGrid();
      g[face][sticker] = 9;
      EXPECT_FALSE(IsStep5Layer3Complete(g)) << face << " " << sticker;
    }
}

TEST(Predicates, MyCubeMembersReadItsGrid) {
  MyCube model(SolvedGrid());
  model.Move("U", "Front");
  EXPECT_TRUE(model.IsStep1Layer1Complete());
  EXPECT_TRUE(model.IsStep2Layer1Complete());
  EXPECT_TRUE(model.IsLayer2Complete());
  EXPECT_TRUE(model.IsStep1Layer3Complete());
  EXPECT_TRUE(model.IsStep2Layer3Complete());
  // U keeps the lower layers and the colour of Top but shifts the sides' top rows by one face, so
  // the chain breaks exactly here.
  EXPECT_FALSE(model.IsStep3Layer3Complete());
  EXPECT_FALSE(model.IsStep4Layer3Complete());
  EXPECT_FALSE(model.IsStep5Layer3Complete());
  EXPECT_FALSE(model.IsSolved());
  model.Move("U'", "Front");
  EXPECT_TRUE(model.IsSolved());
}

}  // namespace
