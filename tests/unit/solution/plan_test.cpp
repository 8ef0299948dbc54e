#include "solution/plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "cube/move.h"
#include "plan_fixtures.h"
#include "platform/memory_services.h"
#include "solver/solver.h"

namespace {

using plan_test::kFullRunScramble;
using plan_test::kFullRunText;
using Set = Instructions::Sets;
using Step = Instructions::Sets::Steps;

Grid FullRunScrambled() {
  MyCube cube(SolvedGrid());
  for (const char* move : kFullRunScramble) cube.Move(move, "Front");
  return cube.cube;
}

// A set built from `text` as entry `i`, on a cube made from `start`.
Set BuildSet(int i, const std::string& text, const Grid& start = SolvedGrid()) {
  plan::SetTexts texts;
  texts.fill(std::nullopt);  // (GCC 12 wrongly sees an empty initialiser as uninitialised)
  texts[i] = text;
  MyCube cube(start);
  return Set(i, texts, cube);
}

// Checks the shape of a built plan and that its snapshots form one unbroken
// chain from `start` to `end`.
void ExpectChained(const Instructions& plan, const Grid& start, const Grid& end) {
  ASSERT_EQ(plan.sets.size(), 16u);
  Grid current = start;
  for (std::size_t i = 0; i < plan.sets.size(); ++i) {
    const Set& set = plan.sets[i];
    SCOPED_TRACE("set " + std::to_string(i));
    EXPECT_EQ(set.name, plan::kSetNames[i]);
    EXPECT_EQ(set.cube, current);
    EXPECT_EQ(set.alreadySolved, set.NumSteps == 0);
    ASSERT_EQ(static_cast<int>(set.steps.size()), set.NumSteps);
    for (const Step& step : set.steps) {
      EXPECT_EQ(step.cube, current);
      current = step.afterCube;
    }
  }
  EXPECT_EQ(current, end);
}

TEST(Plan, FullRunExample) {
  SolutionSets text;
  text.testString = kFullRunText;
  text.CreateSets();
  ASSERT_TRUE(text.Readable()) << text.problem;

  const Grid start = FullRunScrambled();
  MyCube working(start);
  Instructions plan(text.Steps, working);
  EXPECT_TRUE(plan.readable);
  EXPECT_EQ(working.cube, SolvedGrid());
  ExpectChained(plan, start, working.cube);

  struct Expected {
    int set;
    int step;
    const char* orientation;
    const char* rawSteps;
  };
  for (const Expected& e : {
           Expected{0, 0, "Right", "B' U' B L F' L'"},
           Expected{1, 0, "Back", "U' F F"},
           Expected{2, 0, "Left", "R' U F F"},
           Expected{3, 0, "Front", "D' L' D"},
           Expected{7, 0, "Front", "B U' B'"},
           Expected{8, 0, "Back", "R U' R' U' F' U F"},
           Expected{8, 1, "Right", "U U L' U L U F U' F'"},
           Expected{9, 0, "Left", "R U' R' U' F' U F"},
           Expected{9, 1, "Back", "U U L' U L U F U' F'"},
           Expected{14, 0, "Front", "U' R' F R' B B R F' R' B B R R U'"},
           Expected{15, 1, "Front", "U U F F U' L R' F F L' R U' F F U U"},
       }) {
    const Set& set = plan.sets[e.set];
    ASSERT_LT(e.step, set.NumSteps) << e.set;
    EXPECT_EQ(set.steps[e.step].orientation, e.orientation) << e.set << "/" << e.step;
    EXPECT_EQ(set.steps[e.step].rawSteps, e.rawSteps) << e.set << "/" << e.step;
  }
  const int expectedSteps[16] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 4, 1, 2};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(plan.sets[i].NumSteps, expectedSteps[i]) << i;
  EXPECT_EQ(plan.sets[15].steps[1].afterCube, SolvedGrid());
}

TEST(Plan, SolvedCubeGivesSixteenAlreadySolvedSets) {
  SolutionSets text;
  text.testString = plan_test::kSolvedText;
  text.CreateSets();
  MyCube working(SolvedGrid());
  Instructions plan(text.Steps, working);
  EXPECT_TRUE(plan.readable);
  for (const Set& set : plan.sets) {
    EXPECT_TRUE(set.alreadySolved) << set.name;
    EXPECT_EQ(set.NumSteps, 0);
    EXPECT_TRUE(set.steps.empty());
  }
  ExpectChained(plan, SolvedGrid(), SolvedGrid());
}

TEST(Sets, MiddleLayerSetWithOneOrientationLine) {
  Set set = BuildSet(8, "Turn Right\n U R U' R' U' F' U F\n\n");
  EXPECT_TRUE(set.readable);
  ASSERT_EQ(set.NumSteps, 1);
  EXPECT_EQ(set.steps[0].orientation, "Right");
  EXPECT_EQ(set.steps[0].rawSteps, "U F U' F' U' L' U L");
}

TEST(Sets, OrientationLinesSetOnlyTheStepAfterThem) {
  Set set = BuildSet(10, "Turn Left\n F U' F'\nTurn Back\n U R\n L U\n");
  ASSERT_EQ(set.NumSteps, 3);
  EXPECT_EQ(set.steps[0].orientation, "Left");
  EXPECT_EQ(set.steps[0].rawSteps, "R U' R'");
  EXPECT_EQ(set.steps[1].orientation, "Back");
  EXPECT_EQ(set.steps[1].rawSteps, "U L");
  EXPECT_EQ(set.steps[2].orientation, "Front");
  EXPECT_EQ(set.steps[2].rawSteps, "L U");
  // "Turn Front" is read too, although the solver never writes it.
  Set front = BuildSet(12, "  Turn Front \n R\n");
  ASSERT_EQ(front.NumSteps, 1);
  EXPECT_EQ(front.steps[0].orientation, "Front");
}

TEST(Sets, CrossSetsTakeTheirSide) {
  const char* sides[] = {"Right", "Back", "Left", "Front"};
  for (int i = 0; i < 4; ++i) {
    Set set = BuildSet(i, " F R'");
    ASSERT_EQ(set.NumSteps, 1) << i;
    EXPECT_EQ(set.steps[0].orientation, sides[i]);
    EXPECT_EQ(set.steps[0].rawSteps, "F R'");  // already relative: not converted again
  }
  Set corner = BuildSet(4, " F R'");
  EXPECT_EQ(corner.steps[0].orientation, "Front");
}

TEST(Sets, DoubleSpacesGiveTheSameStep) {
  Set one = BuildSet(3, " F R U'");
  Set two = BuildSet(3, "  F R U'");
  ASSERT_EQ(two.NumSteps, 1);
  EXPECT_EQ(two.steps[0].rawSteps, one.steps[0].rawSteps);
  EXPECT_EQ(two.steps[0].afterCube, one.steps[0].afterCube);

  // Inside a run the blank is narrowed as well; the replay is the same.
  Set inner = BuildSet(5, " F' U' F U' R  U U R'");
  Set plain = BuildSet(5, " F' U' F U' R U U R'");
  EXPECT_EQ(inner.steps[0].rawSteps, "F' U' F U' R U U R'");
  EXPECT_EQ(inner.steps[0].afterCube, plain.steps[0].afterCube);
}

TEST(Sets, SetsWithoutMoves) {
  struct Case {
    int set;
    const char* text;
    int steps;
  };
  for (const Case& c : {
           Case{0, "", 0},            // header followed by an empty line
           Case{8, "\n", 0},          //
           Case{12, "", 0},           // header followed by the next header
           Case{13, " \n\t\n", 0},    // blank lines only
           Case{3, "Error", 1},       // counts as a step that turns nothing
           Case{15, "Error\n\n", 1},  //
       }) {
    Set set = BuildSet(c.set, c.text, SolvedGrid());
    EXPECT_EQ(set.NumSteps, c.steps) << c.set << " \"" << c.text << '"';
    EXPECT_EQ(set.alreadySolved, c.steps == 0);
    EXPECT_EQ(static_cast<int>(set.steps.size()), c.steps);
    EXPECT_TRUE(set.readable);
    for (const Step& step : set.steps) {
      EXPECT_EQ(step.rawSteps, "");
      EXPECT_EQ(step.afterCube, SolvedGrid());
    }
  }
}

TEST(Sets, AbsentOrBrokenSetTextsAreMarked) {
  plan::SetTexts none{};
  MyCube cube(SolvedGrid());
  Set absent(9, none, cube);
  EXPECT_FALSE(absent.readable);
  EXPECT_TRUE(absent.alreadySolved);
  EXPECT_EQ(absent.name, "OrangeBlueEdge");

  // An orientation line without its move line is passed over.
  for (const char* text : {"Turn Left", "Turn Left\n", "Turn Left\n\n R\n",
                           "Turn Back\nTurn Left\n R\n", " R\nTurn Right"}) {
    Set set = BuildSet(9, text);
    EXPECT_FALSE(set.readable) << text;
    ASSERT_EQ(static_cast<int>(set.steps.size()), set.NumSteps) << text;
    for (const Step& step : set.steps) EXPECT_EQ(step.rawSteps.find("Turn"), std::string::npos);
  }
}

TEST(Steps, ConstructorConvertsButDoesNotTurn) {
  const Grid start = FullRunScrambled();
  MyCube cube(start);
  Step step("Back", "  F R' U   ", cube);
  EXPECT_EQ(step.orientation, "Back");
  EXPECT_EQ(step.rawSteps, "B L' U");
  EXPECT_EQ(step.cube, start);
  EXPECT_EQ(cube.cube, start);
}

// Replaying a converted step with its side turns the same faces as the solver's
// move in the cube's own frame.
TEST(Steps, ReplayUndoesTheConversion) {
  const Grid start = FullRunScrambled();
  for (const char* side : {"Front", "Right", "Back", "Left"}) {
    for (std::string_view token : notation::kMoveTokens) {
      MyCube expected(start);
      expected.Move(token, "Front");
      MyCube cube(start);
      std::string line = " ";  // a move line begins with a space
      line += token;
      Step step(side, line, cube);
      step.PerformMoves(cube);
      EXPECT_EQ(cube.cube, expected.cube) << token << " " << side;
      EXPECT_EQ(step.afterCube, expected.cube);
    }
  }
}

TEST(Steps, InvalidPiecesTurnNothingAndAreLogged) {
  engine::ScopedMemoryServices services;
  MyCube cube(SolvedGrid());
  Step step("Front", " X F F'", cube);
  step.PerformMoves(cube);
  EXPECT_EQ(cube.cube, SolvedGrid());
  EXPECT_EQ(services.log.Lines(), std::vector<std::string>{"Invalid move encountered - X"});
}

TEST(Steps, CopyAndSetCubeMakeDeepCopies) {
  Grid from = FullRunScrambled();
  Grid to{};
  Step::CopyCube(from, to);
  EXPECT_EQ(to, from);
  MyCube cube(SolvedGrid());
  Step step("Front", "", cube);
  step.SetCube(from);
  from[0][0] = 99;
  EXPECT_NE(step.cube[0][0], 99);
  Set set = BuildSet(0, "");
  set.SetCube(from);
  EXPECT_EQ(set.cube[0][0], 99);
}

TEST(Steps, Simplify) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : {
           Case{"R U' R' U' F' U F", "U' U R U' R' U' F' U F"},
           // Patterns 2 and 4 hold patterns 1 and 3, which are rewritten first.
           Case{"U' R U' R' U' F' U F", "U' U' U R U' R' U' F' U F"},
           Case{"L' U L U F U' F'", "U U' L' U L U F U' F'"},
           Case{"U L' U L U F U' F'", "U U U' L' U L U F U' F'"},
           Case{"R U' R' U' F' U F R U' R' U' F' U F",
                "U' U R U' R' U' F' U F U' U R U' R' U' F' U F"},
           Case{"F R U", "F R U"},
           Case{"", ""},
       }) {
    EXPECT_EQ(Step::Simplify(c.in), c.out) << c.in;
  }
}

// Text written by the solver for random scrambles always reads back into a
// plan that solves the captured cube.
TEST(Plan, RandomScramblesAreSolvedByTheirPlan) {
  engine::ScopedMemoryServices services;
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> face(0, 5), length(0, 40), coin(0, 1);
  for (int run = 0; run < 10000; ++run) {
    MovesTest solver;
    solver.InitializeCube();
    for (int k = length(random); k > 0; --k) {
      bool reverse = coin(random) == 1;
      switch (face(random)) {
        case 0:
          solver.FC(reverse);
          break;
        case 1:
          solver.RC(reverse);
          break;
        case 2:
          solver.BC(reverse);
          break;
        case 3:
          solver.LC(reverse);
          break;
        case 4:
          solver.TC(reverse);
          break;
        default:
          solver.DC(reverse);
          break;
      }
    }
    Grid captured;
    for (int f = 0; f < 6; ++f)
      for (int s = 0; s < 9; ++s) captured[f][s] = solver.cube[f][s];
    solver.GenerateSolution();
    ASSERT_FALSE(solver.notSolvable) << run;

    SolutionSets text;
    text.testString = services.prefs.GetString("Solution");
    text.CreateSets();
    ASSERT_TRUE(text.Readable()) << run << ": " << text.problem << "\n" << text.testString;
    MyCube working(captured);
    Instructions plan(text.Steps, working);
    ASSERT_TRUE(plan.readable) << run;
    ASSERT_EQ(working.cube, SolvedGrid()) << run << "\n" << text.testString;
    ASSERT_NO_FATAL_FAILURE(ExpectChained(plan, captured, SolvedGrid())) << run;
    services.log.Clear();
  }
}

}  // namespace
