// The course's stages and its practice cases: every case is a cube the user
// would meet on their own cube at that stage, and the method's own moves
// finish it; the demonstrations end on the lesson's goal.
#include "learn/practice_case.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/text_keys.h"
#include "cube/predicates.h"
#include "cube/turns.h"
#include "learn/course.h"
#include "learn/lesson_demos.h"
#include "learn/method_moves.h"
#include "turned_cube.h"

namespace {

using learn::kLessons;

using learn_test::After;

TEST(CourseStages, EachLessonChecksItsOwnStageAndTheOnesBefore) {
  struct Case {
    const char* turns;  // from the solved cube
    int reached;        // the first stage not done (0: solved)
  };
  // A turn of a face breaks what that face holds: the bottom face breaks
  // the cross, an insertion of the middle layer leaves only the top to do.
  for (const Case& c : {Case{"", 0}, Case{"U", 6}, Case{"D", 1}, Case{"F", 1},
                        Case{"R U R' U R U U R'", 5}, Case{"F R U R' U' F'", 4},
                        Case{"R U' R' U' F' U F", 3}, Case{"F F U L R' F F L' R U F F", 7}}) {
    SCOPED_TRACE(c.turns);
    const Grid cube = After(c.turns);
    EXPECT_EQ(learn::StageReached(cube), c.reached);
    for (int lesson = 1; lesson <= kLessons; ++lesson) {
      const bool before = c.reached == 0 || lesson < c.reached;
      EXPECT_EQ(learn::StageDone(lesson, cube), before) << "lesson " << lesson;
      EXPECT_EQ(learn::EarlierStagesWhole(lesson, cube), c.reached == 0 || lesson <= c.reached)
          << "lesson " << lesson;
    }
  }
  for (int none : {0, 8, -1}) {
    EXPECT_FALSE(learn::StageDone(none, SolvedGrid()));
    EXPECT_FALSE(learn::EarlierStagesWhole(none, SolvedGrid()));
  }
}

// Over 1,000 seeds a lesson: the case has every earlier stage solved and its
// own not, and the method's moves for it complete it without breaking the
// earlier ones. Cases differ from seed to seed.
TEST(PracticeCases, EveryCaseIsTheStageStillToDoAndTheMethodFinishesIt) {
  for (int lesson = 1; lesson <= kLessons; ++lesson) {
    SCOPED_TRACE("lesson " + std::to_string(lesson));
    std::set<std::string> starts;
    for (uint64_t seed = 0; seed < 1000; ++seed) {
      const learn::PracticeCase practice = learn::MakeCase(lesson, seed);
      ASSERT_EQ(practice.lesson, lesson);
      ASSERT_TRUE(learn::EarlierStagesWhole(lesson, practice.start)) << "seed " << seed;
      ASSERT_FALSE(learn::StageDone(lesson, practice.start)) << "seed " << seed;
      ASSERT_FALSE(practice.methodTurns.empty()) << "seed " << seed;
      Grid cube = practice.start;
      cube = turns::Turned(cube, practice.methodTurns);
      ASSERT_TRUE(learn::StageDone(lesson, cube)) << "seed " << seed;
      std::string key;
      for (const auto& face : practice.start)
        for (int32_t colour : face) key += notation::ColourLetter(colour);
      starts.insert(key);
    }
    // Cases differ as much as the stage allows: before the last layer
    // scarcely ever the same; the last-layer corners have about 276 ways to
    // stand, and the last-layer edges exactly 11 (the even arrangements of
    // four edges but the solved one), which all turn up.
    const size_t fewest[learn::kLessons] = {991, 991, 991, 991, 900, 250, 11};
    EXPECT_GE(starts.size(), fewest[lesson - 1]);
    if (lesson == 7) {
      EXPECT_EQ(starts.size(), 11u);
    }
  }
}

TEST(PracticeCases, AreTheSameForTheSameSeedAndAWholeCubeIsScrambled) {
  for (int lesson = 1; lesson <= kLessons; ++lesson) {
    EXPECT_EQ(learn::MakeCase(lesson, 42).start, learn::MakeCase(lesson, 42).start);
    EXPECT_NE(learn::MakeCase(lesson, 42).start, learn::MakeCase(lesson, 43).start);
  }
  // A number that names no lesson gives a case of the first.
  EXPECT_EQ(learn::MakeCase(9, 5).lesson, 1);
  for (uint64_t seed = 0; seed < 200; ++seed) {
    const learn::PracticeCase whole = learn::MakeWholeCube(seed);
    EXPECT_EQ(whole.lesson, 0);
    EXPECT_FALSE(IsStep5Layer3Complete(whole.start));
    Grid cube = whole.start;
    cube = turns::Turned(cube, whole.methodTurns);
    EXPECT_TRUE(IsStep5Layer3Complete(cube)) << "seed " << seed;
  }
}

// A demonstration is a case of its stage: the solver's moves for the stage
// turn its cube into the lesson's goal (the grey stickers travel with their
// pieces, so every sticker that matters ends at home).
TEST(LessonDemos, EveryDemoEndsOnTheLessonsGoal) {
  for (int lesson = 1; lesson <= kLessons; ++lesson) {
    // One caption in the language pack a demonstration.
    ASSERT_EQ(learn::DemoCount(lesson), text_keys::kLessonCases[static_cast<size_t>(lesson - 1)])
        << "lesson " << lesson;
    for (int k = 0; k < learn::DemoCount(lesson); ++k) {
      SCOPED_TRACE("lesson " + std::to_string(lesson) + " demo " + std::to_string(k));
      const learn::Demo demo = learn::DemoOf(lesson, k);
      EXPECT_FALSE(demo.turns.empty());
      EXPECT_NE(demo.start, learn::GoalOf(lesson));
      Grid cube = demo.start;
      cube = turns::Turned(cube, demo.turns);
      EXPECT_EQ(cube, learn::GoalOf(lesson));
    }
  }
  EXPECT_EQ(learn::DemoCount(0), 0);
  EXPECT_TRUE(learn::DemoOf(1, 9).turns.empty());
}

// The taught cases: a cross edge is taught from the face of its colour, a
// middle-layer edge from the side the solver turns to.
TEST(LessonDemos, PlayTheSolversSequencesAsTheyAreTaught) {
  struct Case {
    int lesson, demo, side;
    const char* turns;  // in the cube's frame
  };
  for (const Case& c :
       {Case{1, 0, FRONT, "F F"}, Case{1, 2, FRONT, "F"}, Case{2, 0, FRONT, "U R U' R'"},
        Case{3, 0, FRONT, "U R U' R' U' F' U F"}, Case{4, 0, FRONT, "F R U R' U' F'"},
        Case{4, 1, FRONT, "F U R U' R' F'"}, Case{5, 0, FRONT, "R U R' U R U U R'"},
        Case{7, 0, FRONT, "F F U L R' F F L' R U F F"}}) {
    SCOPED_TRACE(c.turns);
    const learn::Demo demo = learn::DemoOf(c.lesson, c.demo);
    EXPECT_EQ(demo.side, c.side);
    EXPECT_EQ(demo.turns, learn_test::Moves(c.turns));
  }
}

TEST(LessonDemos, TheGoalShowsOnlyWhatTheStageHasSolved) {
  // The cross: white edges and centres only.
  const Grid cross = learn::GoalOf(1);
  EXPECT_EQ(cross[FRONT][7], GREEN);
  EXPECT_EQ(cross[BOTTOM][1], WHITE);
  EXPECT_EQ(cross[FRONT][4], GREEN);
  EXPECT_EQ(cross[FRONT][8], notation::kNoColour);
  EXPECT_EQ(cross[FRONT][5], notation::kNoColour);
  // The yellow cross: the yellow stickers of the top edges, not their sides.
  const Grid yellowCross = learn::GoalOf(4);
  EXPECT_EQ(yellowCross[TOP][1], YELLOW);
  EXPECT_EQ(yellowCross[TOP][0], notation::kNoColour);
  EXPECT_EQ(yellowCross[FRONT][1], notation::kNoColour);
  EXPECT_EQ(yellowCross[FRONT][5], GREEN);
  EXPECT_EQ(learn::GoalOf(7), SolvedGrid());
}

TEST(MethodMoves, TheSolversSetsSolveTheCubeAndTellTheirSides) {
  // The solver's own example: its middle layer turns to the back and right.
  const Grid cube = After("F F F B R D D B B U R U F U D R L D L D U B U L U");
  const std::optional<method::Solution> sets = learn::SolveInSets(cube);
  ASSERT_TRUE(sets);
  ASSERT_EQ(sets->sets[8].size(), 2u);
  EXPECT_EQ(sets->sets[8][0].side, BACK);
  EXPECT_EQ(sets->sets[8][0].moves, learn_test::Moves("L U' L' U' B' U B"));
  EXPECT_EQ(sets->sets[8][1].side, RIGHT);
  EXPECT_EQ(sets->sets[13].size(), 4u);
  Grid solved = cube;
  solved = turns::Turned(solved, learn::TurnsOfSets(*sets, 0, 15));
  EXPECT_TRUE(IsStep5Layer3Complete(solved));
  // A flipped top edge: no real cube, no moves.
  Grid flipped = SolvedGrid();
  std::swap(flipped[TOP][7], flipped[FRONT][1]);
  EXPECT_FALSE(learn::SolveInSets(flipped));
}

}  // namespace
