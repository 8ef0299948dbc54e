// First-layer edges and corners.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cube/predicates.h"
#include "helpers.h"
#include "platform/memory_services.h"
#include "solver/solver.h"

using solver_test::Finish;
using solver_test::Locate;

namespace {

// One first-layer edge slot. The side sticker is number 7 of `face`, and the white sticker lies on
// the Bottom face at index `bottom`.
struct Edge {
  int32_t colour;
  int face, bottom;  // the side face and the Bottom sticker of the slot
};
// The order is the order in which the first test places the edges. Its loop checks rows 0 to i
// after step i, and the shrinking case counts depend on it too.
constexpr Edge kEdges[4] = {{ORANGE, RIGHT, 5}, {BLUE, BACK, 7}, {RED, LEFT, 3}, {GREEN, FRONT, 1}};

// Both stickers must match, so an edge that sits in its slot flipped does not count as solved.
bool EdgeSolved(const Grid& g, const Edge& e) {
  return g[e.face][7] == e.colour && g[BOTTOM][e.bottom] == WHITE;
}

// One first-layer corner: the two arguments for SetCorner, and the slot as two parallel arrays in
// which cells[i] must show solved[i].
struct Corner {
  int32_t fSide, rSide;
  std::array<std::pair<int, int>, 3> cells;  // Bottom, then the two side stickers
  std::array<int32_t, 3> solved;
};
// The order inside each colour pair matters, because SetCorner ignores a reversed pair. The last
// row is therefore ORANGE, BLUE, although its header reads WhiteBlueOrangeCorner.
const Corner kCorners[4] = {
    {GREEN, ORANGE, {{{BOTTOM, 2}, {RIGHT, 6}, {FRONT, 8}}}, {WHITE, ORANGE, GREEN}},
    {GREEN, RED, {{{BOTTOM, 0}, {FRONT, 6}, {LEFT, 8}}}, {WHITE, GREEN, RED}},
    {BLUE, RED, {{{BOTTOM, 6}, {LEFT, 6}, {BACK, 8}}}, {WHITE, RED, BLUE}},
    {ORANGE, BLUE, {{{BOTTOM, 8}, {BACK, 6}, {RIGHT, 8}}}, {WHITE, BLUE, ORANGE}},
};

// Comparing all three cells rejects a corner that is in its slot but twisted.
bool CornerSolved(const Grid& g, const Corner& c) {
  for (int i = 0; i < 3; ++i)
    if (g[c.cells[i].first][c.cells[i].second] != c.solved[i]) return false;
  return true;
}

// Every case of the tables that a real cube can reach, entered with the
// earlier pieces solved, leaves its piece solved and keeps the earlier ones.
// The cases are told apart by the cell that shows WHITE.
TEST(FirstLayer, EveryReachableCaseSolvesItsPieceAndKeepsTheEarlierOnes) {
  // One solver, seeded once, serves all the rounds, so a failure repeats on the next run.
  MovesTest solver;
  solver.random.Seed(99);
  // Keyed by the index of the step. WHITE's cell alone names a case, since it fixes both the slot
  // and the way round the piece sits in it.
  std::map<int, std::set<int>> edgeCases, cornerCases;
  for (int n = 0; n < 4000; ++n) {
    solver.InitializeCube();
    solver.RandomMoves(30);
    // The search for "Error" at the end of the round then covers this scramble's text only.
    solver.completeSolution.clear();
    for (int i = 0; i < 4; ++i) {
      const Edge& e = kEdges[i];
      // The case has to be recorded before Finish runs the moves, because they carry the piece to
      // its home.
      edgeCases[i].insert(
          Locate(solver.cube, pieces::kEdgePieces, std::array<int32_t, 2>{WHITE, e.colour}));
      solver.SetEdge(e.colour);
      Finish(solver);
      // Starting from k = 0 also catches a step that solves its own edge but disturbs an earlier
      // one.
      for (int k = 0; k <= i; ++k) ASSERT_TRUE(EdgeSolved(solver.cube, kEdges[k])) << i << k;
    }
    ASSERT_TRUE(IsStep1Layer1Complete(solver.cube));
    for (int i = 0; i < 4; ++i) {
      const Corner& c = kCorners[i];
      cornerCases[i].insert(Locate(solver.cube, pieces::kCornerPieces,
                                   std::array<int32_t, 3>{WHITE, c.fSide, c.rSide}));
      solver.SetCorner(c.fSide, c.rSide);
      Finish(solver);
      for (int k = 0; k <= i; ++k) ASSERT_TRUE(CornerSolved(solver.cube, kCorners[k])) << i << k;
      // Corner moves pass through the edges' slots, so the four edges are checked again after each
      // corner.
      ASSERT_TRUE(IsStep1Layer1Complete(solver.cube));
    }
    ASSERT_TRUE(IsStep2Layer1Complete(solver.cube));
    // A piece that is not found leaves "Error" in `solution`, and Finish carries that into the
    // text.
    ASSERT_EQ(solver.completeSolution.find("Error"), std::string::npos);
  }
  // Each later piece has two fewer edge cases (one slot fewer) and three
  // fewer corner cases.
  EXPECT_EQ(edgeCases[0].size(), 24u);
  // Twelve slots times two ways round give 24 cases. With the orange edge fixed, 11 slots remain,
  // which gives 22.
  EXPECT_EQ(edgeCases[1].size(), 22u);
  EXPECT_EQ(edgeCases[2].size(), 20u);
  EXPECT_EQ(edgeCases[3].size(), 18u);
  // Eight slots times three twists give 24, and the last corner has five slots left, so 15. The
  // exact counts hold only if the 4000 scrambles meet each case at least once.
  EXPECT_EQ(cornerCases[0].size(), 24u);
  EXPECT_EQ(cornerCases[1].size(), 21u);
  EXPECT_EQ(cornerCases[2].size(), 18u);
  EXPECT_EQ(cornerCases[3].size(), 15u);
}

// Checks the exact text of single table entries. Only the orange header lacks a leading newline:
// it comes first, while the newline before each later header ends the move line that Finish
// appended before it.
TEST(FirstLayer, SetEdgeHeadersAndTableCells) {
  struct Case {
    const char* name;
    int Mat;
    std::vector<std::pair<std::pair<int, int>, int32_t>> stickers;  // set on the solved cube
    std::string header, moves;
  };
  // Besides placing the piece, a case overwrites a sticker of its home slot, such as Left 7 with
  // GREEN for the red edge. Otherwise the solved cube's own copy would still be there to match.
  // The grids need not be real cubes, and spaces in the moves are compared exactly.
  const Case cases[] = {
      {"orange solved", ORANGE, {}, "RightWhiteEdge\n", ""},
      {"blue solved", BLUE, {}, "\nBackWhiteEdge\n", ""},
      {"red solved", RED, {}, "\nLeftWhiteEdge\n", ""},
      {"green solved", GREEN, {}, "\nFrontWhiteEdge\n", ""},
      // The red-white edge flipped in the front-left slot: the cell with two spaces.
      {"red, white on Front 3",
       RED,
       {{{FRONT, 3}, WHITE}, {{LEFT, 5}, RED}, {{LEFT, 7}, GREEN}},
       "\nLeftWhiteEdge\n",
       "  L"},
      {"orange on Top 5",
       ORANGE,
       {{{RIGHT, 1}, WHITE}, {{TOP, 5}, ORANGE}, {{RIGHT, 7}, BLUE}},
       "RightWhiteEdge\n",
       " U F R' F'"},
      {"blue, white on Back 3",
       BLUE,
       {{{BACK, 3}, WHITE}, {{RIGHT, 5}, BLUE}, {{BACK, 7}, RED}},
       "\nBackWhiteEdge\n",
       " B U' L' B"},
      // By the time GREEN is placed the other bottom slots hold their own
      // edges; the green edge found in one of them adds nothing.
      {"green in the right bottom slot",
       GREEN,
       {{{RIGHT, 7}, GREEN}, {{FRONT, 7}, RED}},
       "\nFrontWhiteEdge\n",
       ""},
      {"green flipped in the left bottom slot",
       GREEN,
       {{{LEFT, 7}, WHITE}, {{BOTTOM, 3}, GREEN}, {{FRONT, 7}, RED}},
       "\nFrontWhiteEdge\n",
       ""},
      {"green flipped in the back bottom slot",
       GREEN,
       {{{BACK, 7}, WHITE}, {{BOTTOM, 7}, GREEN}, {{FRONT, 7}, RED}},
       "\nFrontWhiteEdge\n",
       ""},
      {"green flipped at home",
       GREEN,
       {{{FRONT, 7}, WHITE}, {{BOTTOM, 1}, GREEN}},
       "\nFrontWhiteEdge\n",
       " F F U L F' L'"},
  };
  for (const Case& c : cases) {
    // Created anew for each case, so a captured log line belongs to that case alone.
    engine::ScopedMemoryServices services;
    MovesTest solver;
    solver.InitializeCube();
    for (auto [cell, colour] : c.stickers) solver.cube[cell.first][cell.second] = colour;
    const Grid before = solver.cube;
    solver.SetEdge(c.Mat);
    EXPECT_EQ(solver.completeSolution, c.header) << c.name;
    EXPECT_EQ(solver.solution, c.moves) << c.name;
    // SetEdge only chooses the moves; turning the cube is left to ExecuteSolution.
    EXPECT_EQ(solver.cube, before) << c.name;
    EXPECT_TRUE(services.log.Lines().empty()) << c.name;
  }
}

TEST(FirstLayer, SetEdgeIgnoresOtherColoursAndReportsMissingPieces) {
  for (int Mat : {YELLOW, WHITE, -1, 6}) {
    MovesTest solver;
    solver.InitializeCube();
    // The preset text shows that an ignored colour neither appends to `solution` nor clears it.
    solver.solution = " X";
    solver.SetEdge(Mat);
    EXPECT_EQ(solver.completeSolution, "");
    EXPECT_EQ(solver.solution, " X");
  }
  struct Case {
    int Mat;
    std::string moves;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {ORANGE, "Error", {}},
      {BLUE, "Error", {}},
      {RED, "Error: Could not find Red White edge", {}},
      {GREEN, "Error", {"Error: Could not find Green White Edge"}},
  };
  // The messages differ by colour: RED names the piece in the move text, while GREEN writes a bare
  // "Error" there and names the piece in the log.
  for (const Case& c : cases) {
    engine::ScopedMemoryServices services;
    MovesTest solver;  // all-zero grid: no white sticker at all
    solver.SetEdge(c.Mat);
    EXPECT_EQ(solver.solution, c.moves);
    EXPECT_EQ(services.log.Lines(), c.log);
  }
}

// Each corner header starts with a newline, since the corners follow the edges and the last move
// line is still open.
TEST(FirstLayer, SetCornerHeadersCellsAndOwnedSlots) {
  struct Case {
    const char* name;
    int fSide, rSide;
    std::vector<std::pair<std::pair<int, int>, int32_t>> stickers;
    std::string header, moves;
  };
  // The extra Bottom sticker in some cases, such as Bottom 8 set to RED, spoils the home slot so
  // that the piece exists only where the case puts it. The mirror case swaps the two side colours
  // of a solved corner, an order that no turn produces, and expects the header without moves.
  const Case cases[] = {
      {"green-orange solved", GREEN, ORANGE, {}, "\nWhiteGreenOrangeCorner\n", ""},
      {"green-red solved", GREEN, RED, {}, "\nWhiteGreenRedCorner\n", ""},
      {"blue-red solved", BLUE, RED, {}, "\nWhiteRedBlueCorner\n", ""},
      {"orange-blue solved", ORANGE, BLUE, {}, "\nWhiteBlueOrangeCorner\n", ""},
      // WHITE on Top 8, ORANGE on Front 2, GREEN on Right 0.
      {"green-orange on top, white up",
       GREEN,
       ORANGE,
       {{{TOP, 8}, WHITE}, {{FRONT, 2}, ORANGE}, {{RIGHT, 0}, GREEN}, {{BOTTOM, 2}, YELLOW}},
       "\nWhiteGreenOrangeCorner\n",
       " F' U F R U' U' R'"},
      {"green-orange at home, white on Front 8",
       GREEN,
       ORANGE,
       {{{BOTTOM, 2}, ORANGE}, {{RIGHT, 6}, GREEN}, {{FRONT, 8}, WHITE}},
       "\nWhiteGreenOrangeCorner\n",
       " F' U' F U' R  U U R'"},
      {"green-orange in the back-left bottom slot",
       GREEN,
       ORANGE,
       {{{BOTTOM, 6}, WHITE}, {{LEFT, 6}, ORANGE}, {{BACK, 8}, GREEN}, {{BOTTOM, 2}, RED}},
       "\nWhiteGreenOrangeCorner\n",
       " L  U L' U' R U U R'"},
      // A piece in a slot that an earlier call filled adds no moves.
      {"orange-blue in the front-right bottom slot",
       ORANGE,
       BLUE,
       {{{BOTTOM, 2}, WHITE}, {{RIGHT, 6}, BLUE}, {{FRONT, 8}, ORANGE}, {{BOTTOM, 8}, RED}},
       "\nWhiteBlueOrangeCorner\n",
       ""},
      {"mirror colouring matches nothing",
       GREEN,
       ORANGE,
       {{{BOTTOM, 2}, WHITE}, {{RIGHT, 6}, GREEN}, {{FRONT, 8}, ORANGE}},
       "\nWhiteGreenOrangeCorner\n",
       ""},
  };
  for (const Case& c : cases) {
    MovesTest solver;
    solver.InitializeCube();
    for (auto [cell, colour] : c.stickers) solver.cube[cell.first][cell.second] = colour;
    const Grid before = solver.cube;
    solver.SetCorner(c.fSide, c.rSide);
    EXPECT_EQ(solver.completeSolution, c.header) << c.name;
    EXPECT_EQ(solver.solution, c.moves) << c.name;
    EXPECT_EQ(solver.cube, before) << c.name;
  }
  // ORANGE, GREEN names a real corner in the wrong order, and GREEN, BLUE are opposite sides that
  // share no corner. For these pairs not even a header is written.
  for (auto [f, r] : {std::pair{ORANGE, GREEN}, {RED, GREEN}, {GREEN, BLUE}, {YELLOW, WHITE}}) {
    MovesTest solver;
    solver.InitializeCube();
    solver.SetCorner(f, r);
    EXPECT_EQ(solver.completeSolution, "");
    EXPECT_EQ(solver.solution, "");
  }
}

}  // namespace
