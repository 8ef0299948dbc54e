// The last layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cube/predicates.h"
#include "helpers.h"
#include "solver/solver.h"

using solver_test::Scrambled;

namespace {

using Lines = std::vector<std::string>;

// The lines under `header` up to the next last-layer header.
Lines Section(const std::string& text, const std::string& header) {
  // These four lines end a section, so a header added to the last layer must be listed here too.
  static const char* kHeaders[] = {"TopYellowPlus", "TopYellowCorner", "TopCorners", "TopEdges"};
  Lines lines;
  size_t pos = text.find(header + "\n");
  // A missing header gives the same empty result as a section without lines. Tests that need the
  // header itself have to look at the text directly.
  if (pos == std::string::npos) return lines;
  pos += header.size() + 1;
  while (pos < text.size()) {
    // Each line must end in a newline, because the next one is taken to start at end + 1.
    const size_t end = text.find('\n', pos);
    const std::string line = text.substr(pos, end - pos);
    if (std::find(std::begin(kHeaders), std::end(kHeaders), line) != std::end(kHeaders)) break;
    // Empty lines are kept, since an empty move line is part of the expected output in several
    // tests.
    lines.push_back(line);
    pos = end + 1;
  }
  return lines;
}

// Solves the last layer of `grid` (first two layers solved) on a fresh solver.
MovesTest SolveTop(const Grid& grid) {
  // The solver is returned by value so that a test can look at the cube, the text and notSolvable
  // after the run.
  MovesTest solver;
  solver.cube = grid;
  solver.SolveLayer3();
  return solver;
}

// Top edge slots (side sticker, top sticker) and top corner slots in a fixed
// cyclic order.
constexpr std::pair<int, int> kTopEdges[4][2] = {
    {{FRONT, 1}, {TOP, 7}}, {{RIGHT, 1}, {TOP, 5}}, {{BACK, 1}, {TOP, 1}}, {{LEFT, 1}, {TOP, 3}}};
// The top sticker comes first, and the slots list their side stickers in the same turning
// direction. A step along a row is therefore a true twist and not a mirror image.
constexpr std::pair<int, int> kTopCorners[4][3] = {{{TOP, 8}, {FRONT, 2}, {RIGHT, 0}},
                                                   {{TOP, 6}, {LEFT, 2}, {FRONT, 0}},
                                                   {{TOP, 0}, {BACK, 2}, {LEFT, 0}},
                                                   {{TOP, 2}, {RIGHT, 2}, {BACK, 0}}};

// The solved cube with its top corners twisted in place, corner i by
// twist[i] steps of its cyclic order.
Grid Twisted(const std::array<int, 4>& twist) {
  Grid g = SolvedGrid();
  // Colours are read from an untouched copy, so stickers already written cannot feed into later
  // ones.
  const Grid solved = SolvedGrid();
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) {
      auto [f, s] = kTopCorners[i][k];
      // With twist 1, corner 0 shows Front's green on Top 8, Right's orange on Front 2 and Top's
      // yellow on Right 0.
      auto [sf, ss] = kTopCorners[i][(k + twist[i]) % 3];
      g[f][s] = solved[sf][ss];
    }
  return g;
}

TEST(LastLayer, SolvedCubeAddsTheFourHeadersOnly) {
  MovesTest solver = SolveTop(SolvedGrid());
  EXPECT_EQ(solver.completeSolution, "TopYellowPlus\nTopYellowCorner\nTopCorners\nTopEdges\n");
  EXPECT_FALSE(solver.notSolvable);
  EXPECT_EQ(solver.solution, "");
}

TEST(LastLayer, AllTopEdgesFlipped) {
  Grid g = SolvedGrid();
  for (const auto& slot : kTopEdges)
    std::swap(g[slot[0].first][slot[0].second], g[slot[1].first][slot[1].second]);
  MovesTest solver = SolveTop(g);
  // The first line turns the dot into an L on Top 5 and Top 7. The second turns that L into place
  // with U U and completes the cross.
  EXPECT_EQ(Section(solver.completeSolution, "TopYellowPlus"),
            (Lines{" F R U R' U' F'", " U U F U R U' R' F'"}));
  EXPECT_TRUE(IsSolved(solver.cube));
  EXPECT_FALSE(solver.notSolvable);
}

// Face turns flip edges only in pairs, so an odd number of flipped edges cannot be solved. The
// solver stops after the first header and leaves the cube as it was.
TEST(LastLayer, OneOrThreeFlippedTopEdgesAreNotSolvable) {
  for (int flips : {1, 3}) {
    Grid g = SolvedGrid();
    for (int i = 0; i < flips; ++i)
      std::swap(g[kTopEdges[i][0].first][kTopEdges[i][0].second],
                g[kTopEdges[i][1].first][kTopEdges[i][1].second]);
    MovesTest solver = SolveTop(g);
    EXPECT_EQ(solver.completeSolution, "TopYellowPlus\n") << flips;
    EXPECT_TRUE(solver.notSolvable) << flips;
    EXPECT_EQ(solver.cube, g);
  }
}

TEST(LastLayer, TurnedTopLayerIsAlignedUnderTopCorners) {
  struct Case {
    const char* turn;
    std::string align;
  };
  for (const Case& c : {Case{"U'", " U"}, Case{"U", " U'"}, Case{"U U", " U U"}}) {
    MovesTest solver = SolveTop(Scrambled(c.turn));
    EXPECT_EQ(Section(solver.completeSolution, "TopYellowPlus"), Lines{}) << c.turn;
    EXPECT_EQ(Section(solver.completeSolution, "TopYellowCorner"), Lines{}) << c.turn;
    // The first line undoes the turn of the top layer. The empty one follows because no further
    // corner moves are needed.
    EXPECT_EQ(Section(solver.completeSolution, "TopCorners"), (Lines{c.align, ""})) << c.turn;
    EXPECT_EQ(Section(solver.completeSolution, "TopEdges"), Lines{}) << c.turn;
    EXPECT_TRUE(IsSolved(solver.cube)) << c.turn;
  }
}

// Corner twists on a real cube add up to a multiple of three, so a single twisted corner never
// comes right. The loop gives up after five passes, the later steps still run, and notSolvable
// stays false.
TEST(LastLayer, SingleTwistedCornerExhaustsFivePasses) {
  MovesTest solver = SolveTop(Twisted({1, 0, 0, 0}));
  EXPECT_EQ(Section(solver.completeSolution, "TopYellowCorner").size(), 5u);
  EXPECT_FALSE(IsSolved(solver.cube));
  EXPECT_FALSE(solver.notSolvable);
  EXPECT_NE(solver.completeSolution.find("TopEdges\n"), std::string::npos);
}

TEST(LastLayer, EveryCornerOrientationIsSolvedWithinFivePasses) {
  size_t most = 0;
  int orientations = 0;
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      for (int c = 0; c < 3; ++c) {
        // Picks the last twist so that the four add up to a multiple of three: 1, 0, 0 gives 5 % 3
        // = 2, a sum of 3. Starting from 6 keeps the dividend from going negative, since a + b + c
        // is at most 6.
        const int d = (6 - a - b - c) % 3;
        ++orientations;
        MovesTest solver = SolveTop(Twisted({a, b, c, d}));
        // Each pass writes one line, so the number of lines is the number of passes.
        const size_t passes = Section(solver.completeSolution, "TopYellowCorner").size();
        EXPECT_LE(passes, 5u) << a << b << c << d;
        most = std::max(most, passes);
        EXPECT_TRUE(IsSolved(solver.cube)) << a << b << c << d;
      }
  EXPECT_EQ(orientations, 27);
  // At least one orientation needs all five passes, so a lower limit would leave it unsolved.
  EXPECT_EQ(most, 5u);
}

TEST(LastLayer, EveryTopEdgeArrangementIsSolved) {
  // p[i] is the edge that sits in slot i. The sorted start lets next_permutation visit all 24
  // orders before it returns false.
  std::array<int, 4> p = {0, 1, 2, 3};
  const Grid solved = SolvedGrid();
  int arrangements = 0;
  do {
    int inversions = 0;
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j) inversions += p[i] > p[j];
    // An odd order such as 1, 0, 2, 3 has one inversion and is skipped, while 1, 2, 0, 3 has two
    // and is kept. In a do-while loop `continue` goes to the condition, so the next order is still
    // taken.
    if (inversions % 2 != 0) continue;  // not reachable with the corners solved
    ++arrangements;
    Grid g = solved;
    int fixed = 0;
    for (int i = 0; i < 4; ++i) {
      // Only side stickers are exchanged, because the top ones are all yellow. The side sticker
      // has index 1 on each of the four faces.
      g[kTopEdges[i][0].first][kTopEdges[i][0].second] = solved[kTopEdges[p[i]][0].first][1];
      fixed += p[i] == i;
    }
    MovesTest solver = SolveTop(g);
    // An even order fixes four, one or no edges. One fixed edge means a three-cycle, done in one
    // line; with none fixed, two pairs are exchanged and a second line is needed.
    const size_t expectedLines = fixed == 4 ? 0 : fixed == 1 ? 1 : 2;
    EXPECT_EQ(Section(solver.completeSolution, "TopEdges").size(), expectedLines)
        << p[0] << p[1] << p[2] << p[3];
    EXPECT_EQ(Section(solver.completeSolution, "TopCorners"), Lines{});
    EXPECT_TRUE(IsSolved(solver.cube)) << p[0] << p[1] << p[2] << p[3];
  } while (std::next_permutation(p.begin(), p.end()));
  // Half of the 24 orders are even: the solved one, eight three-cycles and three double exchanges.
  EXPECT_EQ(arrangements, 12);
}

TEST(LastLayer, EdgeTestsAndTheirLines) {
  struct Case {
    std::array<bool, 4> yellow;  // Top 1, Top 3, Top 5, Top 7
    bool dot, backwardL, line;
    Lines lineText, backwardLText;  // what Layer3Line / Layer3BackwardL write
  };
  // The prefix turns the pattern to where the moves expect it. For an L on Top 1 and Top 5, U'
  // takes 5 to 1 and 1 to 3, the place of the L that needs no prefix. Layer3BackwardL writes an
  // empty line for an unfinished cross that is not an L, and nothing once the cross is complete.
  const Case cases[] = {
      {{false, false, false, false}, true, false, false, {}, {""}},
      {{true, true, false, false}, false, true, false, {}, {" F U R U' R' F'"}},
      {{true, false, true, false}, false, true, false, {}, {" U' F U R U' R' F'"}},
      {{false, false, true, true}, false, true, false, {}, {" U U F U R U' R' F'"}},
      {{false, true, false, true}, false, true, false, {}, {" U F U R U' R' F'"}},
      {{false, true, true, false}, false, false, true, {" F R U R' U' F'"}, {""}},
      {{true, false, false, true}, false, false, true, {" U F R U R' U' F'"}, {""}},
      {{true, true, true, true}, false, false, false, {}, {}},
  };
  constexpr int kStickers[4] = {1, 3, 5, 7};
  for (const Case& c : cases) {
    Grid g = SolvedGrid();
    for (int i = 0; i < 4; ++i)
      if (!c.yellow[i]) g[TOP][kStickers[i]] = RED;
    MovesTest solver;
    solver.cube = g;
    EXPECT_EQ(solver.OnlyDot(), c.dot);
    EXPECT_EQ(solver.ShouldBackwardL(), c.backwardL);
    EXPECT_EQ(solver.ShouldLine(), c.line);
    solver.Layer3Line();
    // The steps do not write the header themselves, so it is put in front for Section to find.
    EXPECT_EQ(Section("TopYellowPlus\n" + solver.completeSolution, "TopYellowPlus"), c.lineText);
    // Both steps must start from the same pattern and with empty text, so the first one's results
    // are discarded.
    solver.cube = g;
    solver.completeSolution.clear();
    solver.Layer3BackwardL();
    EXPECT_EQ(Section("TopYellowPlus\n" + solver.completeSolution, "TopYellowPlus"),
              c.backwardLText);
    EXPECT_EQ(solver.solution, "");
  }
}

TEST(LastLayer, SetLayer3CornersAndEdgesOnlySetTheMoves) {
  struct Case {
    const char* scramble;
    std::string corners;
  };
  const Case cases[] = {{"", ""}, {"U", " U'"}, {"U'", " U"}, {"U U", " U U"}};
  for (const Case& c : cases) {
    MovesTest solver;
    solver.cube = Scrambled(c.scramble);
    const Grid before = solver.cube;
    solver.SetLayer3Corners();
    EXPECT_EQ(solver.solution, c.corners) << c.scramble;
    // The aligning turn is only chosen here and has not been applied to the cube.
    EXPECT_EQ(solver.cube, before);
    EXPECT_EQ(solver.completeSolution, "");
  }
  // Only Back 1 matches, Front 1 RED: a three-cycle of the other edges.
  MovesTest solver;
  solver.cube = SolvedGrid();
  solver.cube[FRONT][1] = RED;
  solver.cube[LEFT][1] = ORANGE;
  solver.cube[RIGHT][1] = GREEN;
  solver.SetLayer3Edges();
  // The direction of the cycle is decided by the two U turns; the opposite cycle below has the
  // same moves with U' in both places.
  EXPECT_EQ(solver.solution, " F F U L R' F F L' R U F F");
  solver.cube[FRONT][1] = ORANGE;
  solver.cube[LEFT][1] = GREEN;
  solver.cube[RIGHT][1] = RED;
  // The previous moves are still in `solution`, so the next check also shows that the step
  // replaces them and does not append.
  solver.SetLayer3Edges();
  EXPECT_EQ(solver.solution, " F F U' L R' F F L' R U' F F");
  EXPECT_EQ(solver.completeSolution, "");
}

}  // namespace
