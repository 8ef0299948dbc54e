// The solution model: what one build reads and keeps (the texts, the plan,
// the starting cube, every move with the cube before and after it, the held
// pose and the positions of the walk), and that the solution scene builds it
// and loads the pictures once for both of its views.
#include "solution/solution_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cube/my_cube.h"
#include "plan_fixtures.h"
#include "platform/memory_services.h"
#include "screen_fixtures.h"

namespace {

using solution::MoveFrame;
using solution::Position;
using solution::SolutionModel;
using solution_test::SolutionScene;
using solution_test::Solve;
using solution_test::Solved;
using Status = SolutionModel::Status;

// Members are made in order and destroyed in reverse, so the memory services are in place before
// the model is made and are still there when it goes.
struct Model {
  engine::ScopedMemoryServices services;
  SolutionModel model;

  Status Build(const std::optional<std::string>& text, const std::optional<Grid>& captured) {
    // Without a text the key stays absent, which is a different input from an empty text.
    if (text) services.prefs.SetString("Solution", *text);
    return model.Build(captured);
  }
};

TEST(SolutionModel, KeepsEveryMoveWithTheCubeBeforeAndAfterIt) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Model m;
    const Solved s = Solve(seed);
    ASSERT_EQ(m.Build(s.text, s.cube), Status::Solution);
    const SolutionModel& model = m.model;
    EXPECT_TRUE(model.startIsCaptured);
    EXPECT_EQ(model.start, s.cube);
    EXPECT_TRUE(IsSolved(model.finish));
    EXPECT_EQ(model.text, s.text);
    // Writing the parsed solution gives back the stored text exactly, so reading it has lost
    // nothing.
    EXPECT_EQ(method::Write(model.solution), s.text);
    ASSERT_EQ(model.instructions->sets.size(), 16u);
    Grid expected = s.cube;  // the cube carries on from step to step, set to set
    for (const auto& set : model.instructions->sets) {
      for (const auto& step : set.steps) {
        EXPECT_EQ(step.cube, expected);
        for (const MoveFrame& move : step.moves) {
          EXPECT_EQ(move.before, expected);
          // Each move is replayed on a MyCube of its own that starts from `before`, so the view
          // and the cube after the move are checked against the cube code and not against the
          // model's own chain.
          MyCube cube(move.before);
          EXPECT_EQ(move.view, cube.RotateCube(step.orientation, move.before));
          cube.Move(move.token, step.orientation);
          EXPECT_EQ(move.after, cube.cube);
          EXPECT_GE(move.code, 0) << move.token;
          expected = move.after;
        }
        // After a step with moves this is the cube after its last one; for a step without moves it
        // is still the cube the step began with.
        EXPECT_EQ(step.afterCube, expected);
      }
    }
    EXPECT_EQ(expected, model.finish);
  }
}

TEST(SolutionModel, TheHeldPoseIsYellowUpAndTheSidesColourInFront) {
  Model m;
  const Solved s = Solve(3);
  ASSERT_EQ(m.Build(s.text, s.cube), Status::Solution);
  const std::vector<std::pair<std::string, int32_t>> fronts = {
      {"Front", GREEN}, {"Right", ORANGE}, {"Back", BLUE}, {"Left", RED}};
  int seen = 0;
  for (const auto& set : m.model.instructions->sets)
    for (const auto& step : set.steps) {
      EXPECT_EQ(step.pose.top, YELLOW);
      // A side that is not in the list would pass without any check, which is why the matches are
      // counted in `seen`.
      for (const auto& [side, colour] : fronts)
        if (step.orientation == side) {
          EXPECT_EQ(step.pose.front, colour) << side;
          ++seen;
        }
    }
  // More than one match per set on average, so the test cannot pass by comparing nothing.
  EXPECT_GT(seen, 16);
}

// A stored text with a line that is no moves is not the solver's: it is not
// shown as a solution that would turn less than it says.
TEST(SolutionModel, ALineThatIsNoMovesMakesTheSolutionUnreadable) {
  Model m;
  // U and U' in the line are good moves and only X is not, yet the whole text is refused, because
  // skipping the one token would change what the solution turns.
  ASSERT_EQ(m.Build(plan_test::TextWith({{12, " U X U'\n"}}), std::nullopt), Status::Unreadable);
  const std::vector<std::string>& lines = m.services.log.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "The stored solution cannot be read: set \"TopYellowPlus\" holds a line "
                      "that is no moves: \" U X U'\""),
            lines.end());
  // Asking for the moves of a set has to work without a plan too, and gives none.
  EXPECT_TRUE(m.model.MovesOfSet(12).empty());
  // Without it, the set's moves in order; none for a set out of range.
  ASSERT_EQ(m.Build(plan_test::TextWith({{12, " U U'\n"}}), std::nullopt), Status::Solution);
  const std::vector<const MoveFrame*> setMoves = m.model.MovesOfSet(12);
  ASSERT_EQ(setMoves.size(), 2u);
  EXPECT_EQ(setMoves[0]->token, "U");
  EXPECT_EQ(setMoves[1]->token, "U'");
  // The sets are numbered 0 to 15, so 16 is the first number past the end.
  EXPECT_TRUE(m.model.MovesOfSet(16).empty());
  EXPECT_TRUE(m.model.MovesOfSet(-1).empty());
}

TEST(SolutionModel, ACubeTheSolutionDoesNotSolveIsReplacedByTheOneItSolves) {
  const Solved s = Solve(5);
  // No cube, a grid with one colour value everywhere and a solved cube: the text of a scrambled
  // cube solves none of them.
  for (const std::optional<Grid>& captured :
       {std::optional<Grid>(), std::optional(Grid{}), std::optional(SolvedGrid())}) {
    Model m;
    ASSERT_EQ(m.Build(s.text, captured), Status::Solution);
    EXPECT_FALSE(m.model.startIsCaptured);
    // The start can be told from the text alone, since undoing its moves from the solved cube
    // leads back to one cube.
    EXPECT_EQ(m.model.start, s.cube);
    EXPECT_EQ(m.model.instructions->sets[0].cube, s.cube);
    EXPECT_TRUE(IsSolved(m.model.finish));
    EXPECT_EQ(m.model.instructions->sets[15].steps.back().afterCube, m.model.finish);
    // Changing to the other cube belongs to the same build and must not count as a second one.
    EXPECT_EQ(m.model.builds(), 1);
  }
}

TEST(SolutionModel, WithoutAReadableSolutionThereIsNothingToShow) {
  // Solved before any Model exists: the solver stores its text in the current prefs, and within a
  // Model that would fill the very key that the first case needs to be absent.
  const Solved s = Solve(6);
  struct Case {
    const char* what;
    std::optional<std::string> text;
    Status status;
  };
  // In the last case the name "TopYellowPlus" and its line end are 13 + 1 = 14 characters, so the
  // text stops right after the heading of that set and holds no moves for it.
  const std::vector<Case> cases = {
      {"nothing stored", std::nullopt, Status::Missing},
      {"empty", std::string(), Status::Missing},
      {"cut short", s.text.substr(0, s.text.size() / 2), Status::Unreadable},
      {"no line ends", "RightWhiteEdge", Status::Unreadable},
      {"a last layer that cannot be solved", s.text.substr(0, s.text.find("TopYellowPlus\n") + 14),
       Status::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m;
    // The captured cube is the right one for the full text, so the status can come only from what
    // is wrong with the text.
    EXPECT_EQ(m.Build(c.text, s.cube), c.status);
    EXPECT_FALSE(m.model.ready());
    EXPECT_FALSE(m.model.instructions);
    EXPECT_TRUE(m.model.Positions().empty());
    // {0, 0} is where every plan begins, so even this position must be turned away when there is
    // none.
    EXPECT_FALSE(m.model.StepAt({0, 0}));
    EXPECT_FALSE(m.model.Has({0, 0}));
  }
}

TEST(SolutionModel, PositionsWalkEveryStepAndOnceEachSolvedSet) {
  Model m;
  // Only the last layer needs moves: sets 0 to 11 are already solved.
  MyCube scrambled(SolvedGrid());
  // The well-known sequence R U R' U R U2 R', with the half turn written as two U; it puts the
  // lower two layers back in place.
  for (const char* move : {"R", "U", "R'", "U", "R", "U", "U", "R'"}) scrambled.Move(move, "Front");
  MovesTest solver;
  solver.cube = scrambled.cube;
  solver.GenerateSolution();
  ASSERT_EQ(m.Build(solver.completeSolution, scrambled.cube), Status::Solution);
  const SolutionModel& model = m.model;
  const std::vector<Position> positions = model.Positions();
  std::vector<Position> expected;
  for (int set = 0; set < 16; ++set) {
    const auto& planSet = model.instructions->sets[set];
    if (planSet.alreadySolved) {
      expected.push_back({set, 0});
      // A solved set has a place in the walk but no step behind it: Has is true for {set, 0} while
      // StepAt gives null, so a caller must check the pointer.
      EXPECT_FALSE(model.StepAt({set, 0})) << set;
    }
    for (int k = 0; k < planSet.NumSteps; ++k) {
      expected.push_back({set, k});
      // Compared by address: StepAt points into the plan and does not hand out a copy, so the
      // pointer is good only as long as that plan is.
      EXPECT_EQ(model.StepAt({set, k}), &planSet.steps[static_cast<size_t>(k)]);
    }
  }
  EXPECT_EQ(positions, expected);
  EXPECT_EQ(positions.front(), (Position{0, 0}));
  for (const Position& p : positions) EXPECT_TRUE(model.Has(p)) << p.set << "/" << p.step;
  const Position last = positions.back();
  // {0, 1} is outside because set 0 is already solved and has the single position {0, 0}; the last
  // entry is one step past the end of the walk.
  for (const Position& outside : {Position{-1, 0}, Position{16, 0}, Position{0, -1}, Position{0, 1},
                                  Position{last.set, last.step + 1}})
    EXPECT_FALSE(model.Has(outside)) << outside.set << "/" << outside.step;
}

TEST(SolutionModel, EnsureBuildsOnceAndBuildReadsTheStoredTextAgain) {
  Model m;
  const Solved first = Solve(8);
  const Solved second = Solve(9);
  ASSERT_EQ(m.Build(first.text, first.cube), Status::Solution);
  // With a plan at hand, Ensure only returns its status: the other cube is not used and the start
  // stays that of the first.
  EXPECT_EQ(m.model.Ensure(second.cube), Status::Solution);
  EXPECT_EQ(m.model.builds(), 1);
  EXPECT_EQ(m.model.start, first.cube);
  // Solving the second cube also wrote to these prefs, but Build(first.text) then replaced it, so
  // the second text has to be stored again here.
  m.services.prefs.SetString("Solution", second.text);
  EXPECT_EQ(m.model.Build(second.cube), Status::Solution);
  EXPECT_EQ(m.model.builds(), 2);
  EXPECT_EQ(m.model.start, second.cube);
}

// ---- In the scene ----

TEST_F(SolutionScene, OneStartBuildsThePlanOnceAndLoadsThePicturesOnceForBothViews) {
  const Solved s = Solve(10);
  // Cleared before Open, so the count of loads below begins with this start of the scene.
  d.log().Clear();
  Open(s);
  ShowList();
  ASSERT_TRUE(list().started());
  ASSERT_TRUE(list().hasSolution());
  // Both views must hold the same model and the same pictures, not equal ones, or a rebuild
  // through one view would not reach the other.
  EXPECT_EQ(steps().model, list().model);
  EXPECT_EQ(steps().pictureSets, list().pictureSets);
  EXPECT_EQ(steps().model->builds(), 1);
  EXPECT_EQ(steps().instructions, &*steps().model->instructions);
  EXPECT_EQ(d.CountLogLine("Loading textures"), 1);
  // The next start of the scene has a model of its own.
  d.LoadScene(solution_test::kScene);
  d.StepFrame();
  EXPECT_EQ(steps().model->builds(), 1);
  EXPECT_EQ(d.CountLogLine("Loading textures"), 2);
}

TEST_F(SolutionScene, TheListFollowsARebuiltModel) {
  const Solved first = Solve(11);
  Open(first);
  ShowList();
  ASSERT_TRUE(list().hasSolution());
  // The step view's Again rebuilds the shared model from another solution;
  // the list's rows of the old one must not reach into the new one.
  const Solved second = Solve(12);
  d.prefs().SetString("Solution", second.text);
  // Text and cube are changed together before Again reads them; with the old cube left in place,
  // the start would have to be worked out from the text.
  data().originalCube = second.cube;
  ASSERT_TRUE(steps().Again());
  // Walks the rows right after the rebuild, when rows kept from the old plan would point to steps
  // that are gone.
  for (int row = 0; row < 5; ++row) list().NextStep();
  list().Next();
  EXPECT_EQ(list().current, 1);
  EXPECT_EQ(list().model->start, second.cube);
}

}  // namespace
