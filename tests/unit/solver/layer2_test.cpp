// Middle-layer edges and ConvertSolution.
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

// One middle-layer edge: the colour pair passed to SetLayer2Edge and the two cells that must show
// it.
struct Target {
  int32_t fSide, rSide;
  std::pair<int, int> fCell, rCell;  // where each colour sits when solved
};
// The targets go round the cube from Front to Right, Back and Left, so each rSide is the next
// row's fSide. Each slot joins sticker 5 of one face to sticker 3 of the next.
constexpr Target kTargets[4] = {{GREEN, ORANGE, {FRONT, 5}, {RIGHT, 3}},
                                {ORANGE, BLUE, {RIGHT, 5}, {BACK, 3}},
                                {BLUE, RED, {BACK, 5}, {LEFT, 3}},
                                {RED, GREEN, {LEFT, 5}, {FRONT, 3}}};

// An edge flipped in its own slot shows the two colours exchanged and fails here.
bool Solved(const Grid& g, const Target& t) {
  return g[t.fCell.first][t.fCell.second] == t.fSide && g[t.rCell.first][t.rCell.second] == t.rSide;
}

// A solved cube whose middle-layer stickers are set as given.
Grid WithStickers(const std::vector<std::pair<std::pair<int, int>, int32_t>>& stickers) {
  // Only the listed stickers change. A caller that moves a piece must also overwrite its old
  // place, or the cube holds it twice.
  Grid g = SolvedGrid();
  for (auto [cell, colour] : stickers) g[cell.first][cell.second] = colour;
  return g;
}

TEST(MiddleLayer, EveryReachableCaseSolvesItsEdgeAndKeepsTheRest) {
  MovesTest solver;
  solver.random.Seed(2024);
  std::map<int, std::set<int>> cases;  // by target: the cell showing fSide's colour
  for (int n = 0; n < 4000; ++n) {
    solver.InitializeCube();
    solver.RandomMoves(30);
    // The middle-layer steps start from a finished white layer, which also means that no target
    // edge can be in a bottom slot.
    solver.SolveLayer1();
    ASSERT_TRUE(IsStep2Layer1Complete(solver.cube));
    for (int i = 0; i < 4; ++i) {
      const Target& t = kTargets[i];
      cases[i].insert(
          Locate(solver.cube, pieces::kEdgePieces, std::array<int32_t, 2>{t.fSide, t.rSide}));
      // When the edge must first leave a middle slot, this call already turns the cube. Finish
      // then runs only the insertion that is left in `solution`.
      solver.SetLayer2Edge(t.fSide, t.rSide);
      Finish(solver);
      ASSERT_TRUE(IsStep2Layer1Complete(solver.cube));
      for (int k = 0; k <= i; ++k) ASSERT_TRUE(Solved(solver.cube, kTargets[k])) << i << k;
    }
    ASSERT_TRUE(IsLayer2Complete(solver.cube));
  }
  // Eight top cases, the home slot both ways round, and both ways round in
  // each later slot.
  EXPECT_EQ(cases[0].size(), 16u);
  // The first target has 8 top cases and 4 slots times 2, so 16. Each solved target takes one slot
  // away: 8 + 6 = 14 here, down to 8 + 2 = 10 for the last.
  EXPECT_EQ(cases[1].size(), 14u);
  EXPECT_EQ(cases[2].size(), 12u);
  EXPECT_EQ(cases[3].size(), 10u);
}

// Unlike the first-layer steps, a solved target writes no header, so four calls leave both strings
// empty.
TEST(MiddleLayer, SolvedCubeAddsNothing) {
  MovesTest solver;
  solver.InitializeCube();
  for (const Target& t : kTargets) solver.SetLayer2Edge(t.fSide, t.rSide);
  EXPECT_EQ(solver.solution, "");
  EXPECT_EQ(solver.completeSolution, "");
  EXPECT_EQ(solver.cube, SolvedGrid());
}

TEST(MiddleLayer, ExtractionsAndInsertions) {
  struct Case {
    const char* name;
    int fSide, rSide;
    Grid grid;
    std::string text, solution;  // appended to completeSolution; left in solution
  };
  // The orange-blue case with orange on Front 1 shows the change of frame. The insertion " R U' R'
  // U' F' U F" seen from the Right face has R become B and F become R, which gives " B U' B' U' R'
  // U R" after the line "Turn Right". YELLOW on Right 5 removes the solved copy of that edge.
  const Case cases[] = {
      {"green-orange flipped at home", GREEN, ORANGE,
       WithStickers({{{FRONT, 5}, ORANGE}, {{RIGHT, 3}, GREEN}}), " R U' R' U' F' U F\n",
       " U' R U' R' U' F' U F"},
      // The green-orange edge in the back-right slot (the orange-blue edge in
      // its place): ORANGE on Back 3 ends with GREEN on a top sticker and a
      // second orientation line; GREEN on Back 3 ends without one.
      {"green-orange in back-right, orange on Back 3", GREEN, ORANGE,
       WithStickers(
           {{{BACK, 3}, ORANGE}, {{RIGHT, 5}, GREEN}, {{FRONT, 5}, ORANGE}, {{RIGHT, 3}, BLUE}}),
       "Turn Right\n B U' B' U' R' U R\nTurn Right\n", " U F' U F U R U' R'"},
      {"green-orange in back-right, green on Back 3", GREEN, ORANGE,
       WithStickers(
           {{{BACK, 3}, GREEN}, {{RIGHT, 5}, ORANGE}, {{FRONT, 5}, ORANGE}, {{RIGHT, 3}, BLUE}}),
       "Turn Right\n B U' B' U' R' U R\n", " R U' R' U' F' U F"},
      {"orange-blue in front-left", ORANGE, BLUE,
       WithStickers(
           {{{LEFT, 5}, ORANGE}, {{FRONT, 3}, BLUE}, {{RIGHT, 5}, RED}, {{BACK, 3}, GREEN}}),
       "Turn Left\n F U' F' U' L' U L\nTurn Back\n", " U U R' U R U B U' B'"},
      // Top cases: the insertion seen from fSide's or rSide's face.
      {"orange-blue, orange on Front 1", ORANGE, BLUE,
       WithStickers({{{FRONT, 1}, ORANGE}, {{TOP, 7}, BLUE}, {{RIGHT, 5}, YELLOW}}), "Turn Right\n",
       " B U' B' U' R' U R"},
      {"red-green, green on Left 1", RED, GREEN,
       WithStickers({{{LEFT, 1}, GREEN}, {{TOP, 3}, RED}, {{LEFT, 5}, YELLOW}}), "",
       " U U L' U L U F U' F'"},
      // A piece in a slot that belongs to an earlier target is left alone.
      {"red-green in front-right", RED, GREEN,
       WithStickers({{{FRONT, 5}, RED}, {{RIGHT, 3}, GREEN}, {{LEFT, 5}, YELLOW}}), "", ""},
  };
  for (const Case& c : cases) {
    MovesTest solver;
    solver.cube = c.grid;
    solver.SetLayer2Edge(c.fSide, c.rSide);
    // An extraction is already in the text, closed by a newline, while the insertion still waits
    // in `solution`.
    EXPECT_EQ(solver.completeSolution, c.text) << c.name;
    EXPECT_EQ(solver.solution, c.solution) << c.name;
  }
}

TEST(MiddleLayer, ExtractionTurnsTheCube) {
  MovesTest solver;
  solver.cube = WithStickers({{{FRONT, 5}, ORANGE}, {{RIGHT, 3}, GREEN}});
  // These are the extraction moves alone. The insertion that SetLayer2Edge leaves in `solution`
  // must not have touched the cube yet.
  Grid expected = solver_test::Apply(solver.cube, "R U' R' U' F' U F");
  solver.SetLayer2Edge(GREEN, ORANGE);
  EXPECT_EQ(solver.cube, expected);
}

TEST(MiddleLayer, OtherPairsDoNothing) {
  for (auto [f, r] : {std::pair{ORANGE, GREEN}, {GREEN, RED}, {BLUE, ORANGE}, {YELLOW, WHITE}}) {
    MovesTest solver;
    // The green-orange edge is flipped at home, so there is work to do, yet even the reversed pair
    // ORANGE, GREEN must leave it alone.
    solver.cube = WithStickers({{{FRONT, 5}, ORANGE}, {{RIGHT, 3}, GREEN}});
    solver.SetLayer2Edge(f, r);
    EXPECT_EQ(solver.solution, "");
    EXPECT_EQ(solver.completeSolution, "");
  }
}

TEST(ConvertSolution, MapsTokensAndWritesTheOrientationLine) {
  struct Case {
    std::string solution, side, converted;
  };
  // For "Right", F becomes R, R becomes B, B becomes L and L becomes F, while U and D stay.
  // Unknown tokens such as X and F2 pass through, and double spaces survive. A move counts only
  // after a space: "F R" loses its F and yields " B". "Front" and "Up" change no move but still
  // write their line.
  const Case cases[] = {
      {" F R' U B L' D", "Right", " R B' U L F' D"},
      {" R U' R' U' F' U F", "Back", " L U' L' U' B' U B"},
      {" F F' R R' B B' L L'", "Left", " L L' F F' R R' B B'"},
      {" F  R X F2", "Right", " R  B X F2"},
      {" F R", "Front", " F R"},
      {" F R", "Up", " F R"},
      {"", "Right", ""},
      {" ", "Right", " "},
      {"F R", "Right", " B"},
  };
  for (const Case& c : cases) {
    MovesTest solver;
    // The earlier text shows that the orientation line is appended and does not replace what is
    // there.
    solver.completeSolution = "X\n";
    solver.solution = c.solution;
    EXPECT_EQ(solver.ConvertSolution(c.side), c.converted) << c.solution << " " << c.side;
    // The converted moves are both returned and stored, so a caller may use either.
    EXPECT_EQ(solver.solution, c.converted);
    EXPECT_EQ(solver.completeSolution, "X\nTurn " + c.side + "\n");
  }
}

}  // namespace
