/*
 * Checks how a stored solution text becomes a plan: 16 sets of steps, each step with the cube
 * before and after it and its moves renamed for the side it is viewed from. Texts go through
 * `method::Read` into an `Instructions` built on a start grid. `ExpectChained` then replays the
 * moves on its own grid and compares every snapshot on the way. Fixed texts pin the wording of
 * steps and the edge cases of the layout, and the last test feeds scrambles through the real
 * solver. Expected tokens are relative to the step's side, while the moves in the texts name the
 * cube's own faces.
 */
#include "solution/plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "cube/move.h"
#include "cube/my_cube.h"
#include "cube/turns.h"
#include "plan_fixtures.h"
#include "platform/memory_services.h"
#include "solver/solution.h"
#include "solver/solver.h"

namespace {

using plan_test::kFullRunScramble;
using plan_test::kFullRunText;
using plan_test::TextWith;
using Set = Instructions::Sets;
using Step = Instructions::Sets::Steps;

Grid FullRunScrambled() {
  MyCube cube(SolvedGrid());
  // Seen from "Front" a token names the cube's own face, so the scramble is applied as written.
  for (const char* move : kFullRunScramble) cube.Move(move, "Front");
  return cube.cube;
}

method::Solution Read(const std::string& text) {
  const method::TextReading reading = method::Read(text);
  EXPECT_TRUE(reading.solution) << reading.problem << "\n" << text;
  // The expectation above does not stop the test, so an unreadable text yields an empty solution
  // here instead of dereferencing an empty optional.
  return reading.solution.value_or(method::Solution{});
}

// Set `i` of the plan of a text whose set `i` holds `text` (the others
// nothing), on `start`.
Set BuildSet(int i, const std::string& text, const Grid& start = SolvedGrid()) {
  // The text carries all 16 headers because the reader wants the whole layout. The other sets make
  // no moves, so set `i` begins on `start` itself.
  return Instructions(Read(TextWith({{i, text}})), start).sets[static_cast<size_t>(i)];
}

// Checks the shape of a built plan and that its snapshots form one unbroken
// chain from `start` to `end`, move by move.
void ExpectChained(const Instructions& plan, const Grid& start, const Grid& end) {
  ASSERT_EQ(plan.sets.size(), 16u);
  // Advanced only by the replay below, never copied from the plan, so a wrong snapshot cannot hide
  // a later one.
  Grid current = start;
  // Never turned itself: the grid to view is handed to each `RotateCube` call.
  MyCube viewer(start);
  for (std::size_t i = 0; i < plan.sets.size(); ++i) {
    const Set& set = plan.sets[i];
    SCOPED_TRACE("set " + std::to_string(i));
    EXPECT_EQ(set.name, method::kSetNames[i]);
    EXPECT_EQ(set.cube, current);
    EXPECT_EQ(set.alreadySolved, set.NumSteps == 0);
    ASSERT_EQ(static_cast<int>(set.steps.size()), set.NumSteps);
    for (const Step& step : set.steps) {
      EXPECT_EQ(step.cube, current);
      // Index 4 is the centre sticker of a face of nine. Face turns leave centres in place, so the
      // pose names the colours on top and in front for the whole step.
      EXPECT_EQ(step.pose.top, current[TOP][4]);
      EXPECT_EQ(step.pose.front, current[static_cast<size_t>(step.side)][4]);
      EXPECT_EQ(step.orientation, notation::kFaceNames[static_cast<size_t>(step.side)]);
      std::string raw;
      for (const solution::MoveFrame& frame : step.moves) {
        EXPECT_EQ(frame.before, current);
        EXPECT_EQ(frame.view, viewer.RotateCube(step.orientation, current));
        EXPECT_EQ(frame.code, notation::MoveCode(frame.token));
        // The turn uses `frame.move`, in the cube's own frame. `frame.token` is the same turn as
        // the viewer names it, and only goes into `raw`.
        turns::Turn(current, frame.move);
        EXPECT_EQ(frame.after, current);
        raw += (raw.empty() ? "" : " ") + frame.token;
      }
      EXPECT_EQ(step.rawSteps, raw);
      EXPECT_EQ(step.afterCube, current);
    }
  }
  EXPECT_EQ(current, end);
  EXPECT_EQ(plan.finish, end);
}

TEST(Plan, FullRunExample) {
  const Grid start = FullRunScrambled();
  const Instructions plan(Read(kFullRunText), start);
  ExpectChained(plan, start, SolvedGrid());

  struct Expected {
    int set;
    int step;
    const char* orientation;
    const char* rawSteps;
  };
  // From the right, R is seen as F, F as L, L as B and B as R, while U and D keep their letters.
  // So the first line of set 0, L' U' L F R' F', becomes B' U' B L F' L'.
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
    // Must stop the test, since the next lines index `steps` with this number.
    ASSERT_LT(e.step, set.NumSteps) << e.set;
    EXPECT_EQ(set.steps[e.step].orientation, e.orientation) << e.set << "/" << e.step;
    EXPECT_EQ(set.steps[e.step].rawSteps, e.rawSteps) << e.set << "/" << e.step;
  }
  // One step per line of moves: set 8 has two "Turn" lines with a move line each, giving 2, and
  // set 13 has four move lines, giving 4. "Turn" lines and empty lines add no step.
  const int expectedSteps[16] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 4, 1, 2};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(plan.sets[i].NumSteps, expectedSteps[i]) << i;
  EXPECT_EQ(plan.sets[15].steps[1].afterCube, SolvedGrid());
}

TEST(Plan, SolvedCubeGivesSixteenAlreadySolvedSets) {
  const Instructions plan(Read(plan_test::kSolvedText), SolvedGrid());
  for (const Set& set : plan.sets) {
    EXPECT_TRUE(set.alreadySolved) << set.name;
    EXPECT_EQ(set.NumSteps, 0);
    EXPECT_TRUE(set.steps.empty());
  }
  ExpectChained(plan, SolvedGrid(), SolvedGrid());
}

TEST(Sets, MiddleLayerSetWithOneOrientationLine) {
  Set set = BuildSet(8, "Turn Right\n U R U' R' U' F' U F\n\n");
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
  // The side falls back to Front instead of staying Back. Had Back carried over, L U would read R
  // U.
  EXPECT_EQ(set.steps[2].orientation, "Front");
  EXPECT_EQ(set.steps[2].rawSteps, "L U");
  // "Turn Front" is read too, although the solver never writes it.
  Set front = BuildSet(12, "  Turn Front \n R\n");
  ASSERT_EQ(front.NumSteps, 1);
  EXPECT_EQ(front.steps[0].orientation, "Front");
}

// The cross sets' lines are in the cube's own frame, like every move line;
// each is shown as seen from the side of its edge.
TEST(Sets, CrossSetsAreSeenFromTheirSide) {
  const struct {
    const char* side;
    const char* rawSteps;
  } cases[] = {{"Right", "L F'"}, {"Back", "B L'"}, {"Left", "R B'"}, {"Front", "F R'"}};
  // These sets have no "Turn" line; the side follows from the set's index. From the back, for
  // instance, F R' is seen as B L'.
  for (int i = 0; i < 4; ++i) {
    Set set = BuildSet(i, " F R'\n");
    ASSERT_EQ(set.NumSteps, 1) << i;
    EXPECT_EQ(set.steps[0].orientation, cases[i].side);
    EXPECT_EQ(set.steps[0].rawSteps, cases[i].rawSteps);
  }
  // Set 4 is the first one past the cross, where a step without a "Turn" line is seen from the
  // front.
  Set corner = BuildSet(4, " F R'\n");
  EXPECT_EQ(corner.steps[0].orientation, "Front");
}

TEST(Sets, DoubleSpacesGiveTheSameStep) {
  Set one = BuildSet(3, " F R U'\n");
  Set two = BuildSet(3, "  F R U'\n");
  ASSERT_EQ(two.NumSteps, 1);
  EXPECT_EQ(two.steps[0].rawSteps, one.steps[0].rawSteps);
  EXPECT_EQ(two.steps[0].afterCube, one.steps[0].afterCube);

  // Inside a run the blank is narrowed as well; the replay is the same.
  Set inner = BuildSet(5, " F' U' F U' R  U U R'\n");
  Set plain = BuildSet(5, " F' U' F U' R U U R'\n");
  EXPECT_EQ(inner.steps[0].rawSteps, "F' U' F U' R U U R'");
  EXPECT_EQ(inner.steps[0].afterCube, plain.steps[0].afterCube);
}

TEST(Sets, SetsWithoutMoves) {
  struct Case {
    int set;
    const char* text;
  };
  for (const Case& c : {
           Case{0, "\n"},          // header followed by an empty line
           Case{8, "\n"},          //
           Case{12, ""},           // header followed by the next header
           Case{13, " \n\t\n"},    // blank lines only
           Case{3, "Error\n"},     // what the solver writes for a piece it cannot find
           Case{15, "Error\n\n"},  //
       }) {
    Set set = BuildSet(c.set, c.text, SolvedGrid());
    EXPECT_EQ(set.NumSteps, 0) << c.set << " \"" << c.text << '"';
    // `alreadySolved` means no more than "no steps", so it is true for an "Error" set as well.
    EXPECT_TRUE(set.alreadySolved);
    EXPECT_TRUE(set.steps.empty());
  }
}

// Replaying a step's relative tokens with its side, as the cube model does,
// turns the same faces as the solver's moves in the cube's own frame.
TEST(Steps, ReplayingTheRelativeTokensWithTheSideMakesTheMoves) {
  const Grid start = FullRunScrambled();
  for (int side : {FRONT, RIGHT, BACK, LEFT}) {
    for (std::string_view token : notation::kMoveTokens) {
      method::Solution solution;
      // All sets must exist before set 8 can be indexed; the others stay empty, so the step starts
      // on `start`.
      solution.sets.resize(method::kSets);
      method::Step& step = solution.sets[8].emplace_back();
      step.side = side;
      step.moves = {*notation::ParseToken(token)};
      const Instructions plan(solution, start);
      const Step& built = plan.sets[8].steps.at(0);
      MyCube replayed(start);
      // With side Right, for example, an L move is written as B, and replaying B as seen from the
      // right must turn L again.
      replayed.Move(built.rawSteps, built.orientation);
      MyCube expected(start);
      expected.Move(token, "Front");
      EXPECT_EQ(replayed.cube, expected.cube) << token << " " << side;
      EXPECT_EQ(built.afterCube, expected.cube);
    }
  }
}

// Text written by the solver for random scrambles always reads back into a
// plan that solves the captured cube.
TEST(Plan, RandomScramblesAreSolvedByTheirPlan) {
  // Has to outlive the loop: `GenerateSolution` leaves its text in these in-memory preferences,
  // where it is read back under "Solution".
  engine::ScopedMemoryServices services;
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> face(0, 5), length(0, 40), coin(0, 1);
  for (int run = 0; run < 10000; ++run) {
    MovesTest solver;
    solver.InitializeCube();
    // A length of 0 is possible and leaves the cube solved, so that case belongs to the runs too.
    for (int k = length(random); k > 0; --k) turns::Turn(solver.cube, face(random), coin(random));
    // Copied before solving, so the plan starts from the scramble whatever the solver does to its
    // own cube.
    const Grid captured = solver.cube;
    solver.GenerateSolution();
    ASSERT_FALSE(solver.notSolvable) << run;

    const std::string text = services.prefs.GetString("Solution");
    const method::TextReading reading = method::Read(text);
    ASSERT_TRUE(reading.solution) << run << ": " << reading.problem << "\n" << text;
    const Instructions plan(*reading.solution, captured);
    ASSERT_EQ(plan.finish, SolvedGrid()) << run << "\n" << text;
    // A fatal failure inside the helper only returns from the helper; this wrapper also ends the
    // test, at the first bad run.
    ASSERT_NO_FATAL_FAILURE(ExpectChained(plan, captured, SolvedGrid())) << run;
  }
}

}  // namespace
