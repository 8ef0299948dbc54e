// MyCube: moves relative to a viewing side, whole-cube views, the print.
#include "cube/my_cube.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cube/turns.h"
#include "numbered_grid.h"
#include "platform/memory_services.h"

namespace {

// Works on its own copy and calls turns::Turn directly, which gives the tests an expected grid
// that does not pass through MyCube.
Grid Turned(Grid grid, int face, bool reverse) {
  turns::Turn(grid, face, reverse);
  return grid;
}

using Lines = std::vector<std::string>;

// The constructor fills both the cube and its view from the argument. Changing the argument
// afterwards shows that neither refers back to it.
TEST(MyCube, CopiesTheGivenGrid) {
  Grid given = Numbered();
  MyCube model(given);
  EXPECT_EQ(model.cube, Numbered());
  EXPECT_EQ(model.rotatedCube, Numbered());
  given[FRONT][0] = 99;
  EXPECT_EQ(model.cube, Numbered());
  EXPECT_EQ(model.rotatedCube, Numbered());
}

// The direction names the side the viewer faces, and the result is the same move as named from the
// front: F seen from the right is R. A prime is carried over, and U and D stay as they are in
// every direction, even "Up". With "Front" the text passes through unchecked, so "X" and the empty
// string come back without a log entry.
TEST(MyCube, MoveFromFrontMapsAboutTheVerticalAxis) {
  engine::ScopedMemoryServices services;
  MyCube model(SolvedGrid());
  struct Case {
    const char* move;
    const char* direction;
    const char* mapped;
  };
  const Case cases[] = {
      {"F", "Right", "R"},   {"R", "Right", "B"},   {"B", "Right", "L"}, {"L", "Right", "F"},
      {"F'", "Right", "R'"}, {"L'", "Right", "F'"}, {"F", "Back", "B"},  {"R", "Back", "L"},
      {"B'", "Back", "F'"},  {"L", "Back", "R"},    {"F", "Left", "L"},  {"R'", "Left", "F'"},
      {"B", "Left", "R"},    {"L", "Left", "B"},    {"U", "Right", "U"}, {"D'", "Left", "D'"},
      {"U'", "Up", "U'"},    {"F", "Front", "F"},   {"X", "Front", "X"}, {"", "Front", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(model.MoveFromFront(c.move, c.direction), c.mapped) << c.move << " " << c.direction;
  EXPECT_TRUE(services.log.Lines().empty());

  // Side moves need a known direction, and anything but a single face letter with an optional
  // prime is refused. Each refusal returns an empty string and logs one line.
  EXPECT_EQ(model.MoveFromFront("F", "Up"), "");
  EXPECT_EQ(model.MoveFromFront("F2", "Back"), "");
  EXPECT_EQ(model.MoveFromFront("U2", "Back"), "");
  EXPECT_EQ(services.log.Lines(), (Lines{"Invalid direction encountered",
                                         "Invalid move encountered", "Invalid move encountered"}));
}

TEST(MyCube, MoveTurnsTheMappedFace) {
  engine::ScopedMemoryServices services;
  struct Case {
    const char* move;
    const char* direction;
    int face;
    bool reverse;
  };
  const Case cases[] = {
      {"F", "Right", RIGHT, false}, {"U'", "Back", TOP, true},    {"U", "Up", TOP, false},
      {"F", "Front", FRONT, false}, {"R'", "Front", RIGHT, true}, {"B", "Left", RIGHT, false},
      {"L'", "Back", RIGHT, true},  {"D", "Left", BOTTOM, false}, {"F'", "Left", LEFT, true},
  };
  for (const Case& c : cases) {
    // A new model for each case keeps the turns from adding up.
    MyCube model(Numbered());
    model.Move(c.move, c.direction);
    EXPECT_EQ(model.cube, Turned(Numbered(), c.face, c.reverse)) << c.move << " " << c.direction;
    // Move changes only the cube; the stored view stays as the constructor left it.
    EXPECT_EQ(model.rotatedCube, Numbered());
  }
  EXPECT_TRUE(services.log.Lines().empty());
}

// With "Front" the bad text reaches Move unchanged and is logged once, with the text. From other
// sides MoveFromFront logs first and returns an empty string, which Move then refuses too, so the
// second line ends after the dash. The case with "f" and an empty direction shows that the
// direction is reported before the letter.
TEST(MyCube, BadMovesAreLoggedAndTurnNothing) {
  struct Case {
    const char* move;
    const char* direction;
    Lines log;
  };
  const Case cases[] = {
      {"X", "Front", {"Invalid move encountered - X"}},
      {"", "Front", {"Invalid move encountered - "}},
      {"F2", "Front", {"Invalid move encountered - F2"}},
      {"X", "Right", {"Invalid move encountered", "Invalid move encountered - "}},
      {"F", "Up", {"Invalid direction encountered", "Invalid move encountered - "}},
      {"f", "", {"Invalid direction encountered", "Invalid move encountered - "}},
  };
  for (const Case& c : cases) {
    engine::ScopedMemoryServices services;
    MyCube model(Numbered());
    model.Move(c.move, c.direction);
    EXPECT_EQ(model.cube, Numbered());
    EXPECT_EQ(services.log.Lines(), c.log) << c.move << " " << c.direction;
  }
}

// All six turns run on one model and must match the same turns made directly. Neighbouring faces
// share stickers, so both lists have to keep the same order.
TEST(MyCube, FaceTurnOperations) {
  MyCube model(Numbered());
  model.FC(false);
  model.RC(true);
  model.BC(false);
  model.LC(true);
  model.TC(false);
  model.DC(true);
  Grid expected = Numbered();
  for (auto [face, reverse] : {std::pair{FRONT, false},
                               {RIGHT, true},
                               {BACK, false},
                               {LEFT, true},
                               {TOP, false},
                               {BOTTOM, true}})
    turns::Turn(expected, face, reverse);
  EXPECT_EQ(model.cube, expected);
}

TEST(MyCube, RotateCubeViews) {
  const Grid g = Numbered();
  MyCube model(g);
  using Order = std::array<int, 9>;
  // Each entry names the old sticker that is shown at that place. With the numbered grid, the view
  // from the right has 36 + 6 = 42 in the first place of the top and 45 + 2 = 47 in the first
  // place of the bottom. The two turn opposite ways because each is seen from its own outer side.
  const Order identity = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  const Order clockwise = {6, 3, 0, 7, 4, 1, 8, 5, 2};
  const Order counter = {2, 5, 8, 1, 4, 7, 0, 3, 6};
  const Order half = {8, 7, 6, 5, 4, 3, 2, 1, 0};
  struct Case {
    const char* dir;
    std::array<int, 4> sides;  // old face shown as new Front, Right, Back, Left
    Order top, bottom;
  };
  const Case cases[] = {
      {"Front", {FRONT, RIGHT, BACK, LEFT}, identity, identity},
      {"Right", {RIGHT, BACK, LEFT, FRONT}, clockwise, counter},
      {"Back", {BACK, LEFT, FRONT, RIGHT}, half, half},
      {"Left", {LEFT, FRONT, RIGHT, BACK}, counter, clockwise},
  };
  for (const Case& c : cases) {
    Grid expected{};
    // The index is the new face, which relies on Front, Right, Back and Left being faces 0 to 3.
    // Their stickers keep their places within the face.
    for (int i = 0; i < 4; ++i) expected[i] = g[c.sides[i]];
    for (int s = 0; s < 9; ++s) {
      expected[TOP][s] = g[TOP][c.top[s]];
      expected[BOTTOM][s] = g[BOTTOM][c.bottom[s]];
    }
    // One model serves all cases: every view is made from the grid passed in, not from the view
    // before, so "Back" after "Right" is still a half turn.
    EXPECT_EQ(model.RotateCube(c.dir, model.cube), expected) << c.dir;
    EXPECT_EQ(model.rotatedCube, expected) << c.dir;
    EXPECT_EQ(model.cube, g);
  }
  // An unknown side gives a grid of zeros, which also replaces the stored view. Unlike a bad move,
  // it logs nothing.
  for (const char* bad : {"Up", "front", ""}) {
    engine::ScopedMemoryServices services;
    EXPECT_EQ(model.RotateCube(bad, model.cube), Grid{}) << bad;
    EXPECT_EQ(model.rotatedCube, Grid{}) << bad;
    EXPECT_TRUE(services.log.Lines().empty());
  }
}

// A view from a side is the cube turned about the vertical axis: turning the
// model by a move given relative to that side shows, in the view, as the same
// move made from the front.
TEST(MyCube, ViewsAgreeWithMovesRelativeToTheSide) {
  const char* tokens[] = {"F", "F'", "R", "R'", "B", "B'", "L", "L'", "U", "U'", "D", "D'"};
  for (const char* side : {"Front", "Right", "Back", "Left"}) {
    for (const char* token : tokens) {
      MyCube model(Numbered());
      // The view has to be taken before the model moves, so that both paths start from the same
      // position. For "F" from "Right", one path turns the view's front and the other turns the
      // model's right face; viewed from the right, the two must then agree sticker by sticker.
      Grid view = model.RotateCube(side, model.cube);
      MyCube viewModel(view);
      viewModel.Move(token, "Front");
      model.Move(token, side);
      EXPECT_EQ(model.RotateCube(side, model.cube), viewModel.cube) << side << " " << token;
    }
  }
}

// The view is a snapshot, so after a move RotateCube has to be called again to show it. The check
// that the cube changed proves that there was a turn to miss.
TEST(MyCube, TurnsDoNotUpdateTheView) {
  MyCube model(Numbered());
  const Grid view = model.RotateCube("Right", model.cube);
  model.Move("F", "Front");
  EXPECT_NE(model.cube, Numbered());
  EXPECT_EQ(model.rotatedCube, view);
}

TEST(MyCube, RotateFaceQuarterCounts) {
  using Row = MyCube::Row;
  const Row start = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  // Counts of -1, 0 and 4 leave both rows untouched.
  for (int n : {-1, 0, 4}) {
    Row t = start, b = start;
    MyCube::RotateFace(n, t, b);
    EXPECT_EQ(t, start) << n;
    EXPECT_EQ(b, start) << n;
  }
  Row t = start, b = start;
  // One quarter turns the first row clockwise and the second the other way, both in place: the
  // first place receives 6 in one and 2 in the other.
  MyCube::RotateFace(1, t, b);
  EXPECT_EQ(t, (Row{6, 3, 0, 7, 4, 1, 8, 5, 2}));
  EXPECT_EQ(b, (Row{2, 5, 8, 1, 4, 7, 0, 3, 6}));
}

TEST(MyCube, PrintCubeWritesThreeTabbedLines) {
  engine::ScopedMemoryServices services;
  MyCube(SolvedGrid()).PrintCube();
  // Every number is followed by a space and every face by a tab, so each line ends with a tab. The
  // whole print is a single log entry with no newline at its end.
  const std::string line = "2 2 2 \t4 4 4 \t1 1 1 \t0 0 0 \t3 3 3 \t5 5 5 \t";
  EXPECT_EQ(services.log.Lines(), (Lines{line + "\n" + line + "\n" + line}));

  services.log.Clear();
  MyCube(Numbered()).PrintCube();
  // Stops the test here if nothing was logged, since the next line reads the first entry.
  ASSERT_EQ(services.log.Lines().size(), 1u);
  EXPECT_EQ(services.log.Lines()[0],
            "0 1 2 \t9 10 11 \t18 19 20 \t27 28 29 \t36 37 38 \t45 46 47 \t\n"
            "3 4 5 \t12 13 14 \t21 22 23 \t30 31 32 \t39 40 41 \t48 49 50 \t\n"
            "6 7 8 \t15 16 17 \t24 25 26 \t33 34 35 \t42 43 44 \t51 52 53 \t");
}

}  // namespace
