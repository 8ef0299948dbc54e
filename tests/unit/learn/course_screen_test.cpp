// The course screen as a user meets it: the menu's button and its progress,
// a lesson's pages with their demonstrations, practice on the turnable cube
// (done, broken, hints in three levels, mastered), progress after a reload,
// the whole solve, and back going one view up.
#include "learn/course_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "cube3d/shown_facelets.h"
#include "cube3d/turnable_cube.h"
#include "learn/course.h"
#include "learn/lesson_demos.h"
#include "learn/practice_screen.h"
#include "learn_fixture.h"

namespace {

using engine::HeadlessDriver;

struct Course {
  HeadlessDriver d;
  explicit Course(const std::string& progress = "") {
    if (!progress.empty()) d.prefs().SetString("LearnProgress", progress);
    d.SetReducedMotion(true);  // turns end at once: the tests read the cube at rest
    learn_test::OpenFromMenu(d, "btn_Learn", "LearnToSolve");
  }
  CourseScreen& course() { return d.ComponentOf<CourseScreen>("LearnCanvas"); }
  PracticeScreen& practice() { return d.ComponentOf<PracticeScreen>("PracticeView"); }
  TurnableCube& cube() { return d.ComponentOf<TurnableCube>("PracticeView"); }
  const learn::PracticeSession& session() { return practice().session(); }
  // A text as it reads on screen (colour words without their markup).
  std::string Plain(const std::string& name) { return engine::PlainText(d.TextOf(name)); }

  void Practise(int lesson) {
    d.Press("btn_Lesson" + std::to_string(lesson));
    d.StepFrame();
    while (course().page() < course().pageCount() - 1) {
      d.Press("btn_Next");
      d.StepFrame();
    }
    d.Press("btn_Practice");
    d.StepFrame();
    ASSERT_EQ(course().view(), CourseScreen::View::kPractice);
  }
  // The method's own turns for the case, made on the turnable cube.
  void SolveWithTheMethod() {
    for (const notation::Move& turn : session().practice().methodTurns) {
      ASSERT_TRUE(cube().TurnLayer(turn));
      d.StepFrame();
    }
  }
};

TEST(CourseScreen, TheMenuOpensItAndShowsItsProgress) {
  HeadlessDriver d;
  d.prefs().SetString("LearnProgress", "1;4,3,1;2,1,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;6");
  RegisterAllScenes(d.world());
  d.LoadScene("MainMenu");
  d.StepFrame();
  const auto plain = [&d](const char* name) { return engine::PlainText(d.TextOf(name)); };
  EXPECT_EQ(plain("txt_Learn"), "Learn to solve");
  EXPECT_EQ(plain("txt_LearnProgress"), "1 of 7 lessons mastered");
  EXPECT_EQ(plain("txt_LearnNext"), "Next: White corners");
  d.Press("btn_Learn");
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "LearnToSolve");
  d.StepFrame();
  EXPECT_EQ(plain("txt_Lesson1Status"), "Mastered");
  EXPECT_EQ(plain("txt_Lesson2Status"), "Cases done: 2");
  EXPECT_EQ(plain("txt_Lesson3Status"), "Not started");
  EXPECT_EQ(plain("txt_Lesson4"), "4. Yellow cross");
  EXPECT_EQ(plain("txt_CourseNext"), "Next: White corners");
  EXPECT_FALSE(d.IsShown(cube_model::kCubeName)) << "the course itself shows no cube";
}

// Goal, idea, one page a demonstration (played on the cube to the goal),
// and the practice page; back leaves the lesson for the course and the
// course for the menu.
TEST(CourseScreen, ALessonLeadsFromItsGoalThroughItsCasesToPractice) {
  Course c;
  c.d.Press("btn_Lesson2");
  c.d.StepFrame();
  ASSERT_EQ(c.course().view(), CourseScreen::View::kLesson);
  EXPECT_EQ(c.Plain("txt_LessonTitle"), "2. White corners");
  EXPECT_EQ(c.Plain("txt_LessonPage"), "1 / 8");
  EXPECT_FALSE(c.d.Interactable("btn_Previous"));
  EXPECT_FALSE(c.d.IsShown("LessonPlayback"));
  CubePlayer& player = c.d.ComponentOf<CubePlayer>("LessonPlayerView");
  EXPECT_EQ(player.grid(), learn::GoalOf(2));
  for (int page = 1; page < c.course().pageCount() - 1; ++page) {
    c.d.Press("btn_Next");
    c.d.StepFrame();
    if (page <= 2) {
      EXPECT_EQ(c.Plain("txt_LessonText"),
                engine::PlainText(learn_test::Text("Lesson2Idea" + std::to_string(page))));
      continue;
    }
    SCOPED_TRACE("case page " + std::to_string(page));
    EXPECT_TRUE(c.d.IsShown("LessonPlayback"));
    EXPECT_EQ(c.Plain("txt_LessonText"),
              engine::PlainText(learn_test::Text(learn::DemoKey(2, page - 3))));
    EXPECT_GT(player.moves(), 0);
    c.d.StepSeconds(20.0f);  // it plays by itself
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.grid(), learn::GoalOf(2));
  }
  c.d.Press("btn_Next");
  c.d.StepFrame();
  EXPECT_TRUE(c.d.IsShown("btn_Practice"));
  EXPECT_FALSE(c.d.Interactable("btn_Next"));
  EXPECT_EQ(c.Plain("txt_LessonProgress"), "Cases done: 0. In a row without hints: 0 of 3.");
  EXPECT_TRUE(c.d.world().Back());
  c.d.StepFrame();
  EXPECT_EQ(c.course().view(), CourseScreen::View::kCourse);
  EXPECT_TRUE(c.d.world().Back());
  c.d.StepFrame();
  EXPECT_EQ(c.d.sceneName(), "MainMenu");
}

// Three cases in a row without hints master the lesson; the progress is
// stored and a new visit finds it.
TEST(CourseScreen, ThreeCasesWithoutHintsMasterALessonAndItSurvivesAReload) {
  std::string stored;
  {
    Course c;
    c.Practise(1);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE("case " + std::to_string(k));
      EXPECT_FALSE(c.session().caseDone());
      EXPECT_FALSE(c.d.IsShown("DonePanel"));
      c.SolveWithTheMethod();
      ASSERT_TRUE(c.session().caseDone());
      EXPECT_TRUE(c.d.IsShown("DonePanel"));
      const std::string moves = std::to_string(c.session().moves());
      const std::string done =
          "Done in " + moves + " moves \u2014 the method's way takes " + moves + ".";
      EXPECT_EQ(c.Plain("txt_PracticeDone").substr(0, done.size()), done);
      EXPECT_FALSE(c.cube().TurnLayer({TOP, 1})) << "a done case takes no more turns";
      EXPECT_EQ(c.course().progress().Of(1).mastered, k == 2);
      if (k < 2) c.d.Press("btn_NewCase");
      c.d.StepFrame();
    }
    EXPECT_NE(c.Plain("txt_PracticeDone").find("Lesson mastered"), std::string::npos);
    stored = c.d.prefs().GetString("LearnProgress");
  }
  Course again(stored);
  EXPECT_EQ(again.Plain("txt_Lesson1Status"), "Mastered");
  EXPECT_EQ(again.Plain("txt_CourseProgress"), "1 of 7 lessons mastered");
  EXPECT_EQ(again.course().progress().Of(1).casesDone, 3);
}

TEST(CourseScreen, ATurnThatBreaksAnEarlierStageIsSaidAtOnceAndTakenBack) {
  Course c;
  c.Practise(3);
  EXPECT_FALSE(c.d.IsShown("BrokenPanel"));
  EXPECT_EQ(c.Plain("txt_HintText").substr(0, 16), "Swipe a sticker ") << "how to turn it";
  const Grid start = c.session().cube();
  c.d.PressKey(engine::Key::U);
  c.d.StepFrame();
  EXPECT_EQ(c.Plain("txt_HintText"), "") << "after the first turn the cube has its room";
  c.d.PressKey(engine::Key::R);
  c.d.StepFrame();
  ASSERT_TRUE(c.d.IsShown("BrokenPanel"));
  // R carries a cross edge away too: the first stage broken is named.
  EXPECT_EQ(c.Plain("txt_PracticeBroken").substr(0, 31), "That turn broke the White cross");
  c.d.Press("btn_TakeBack");
  c.d.StepFrame();
  EXPECT_FALSE(c.d.IsShown("BrokenPanel"));
  EXPECT_EQ(c.session().moves(), 1) << "only the breaking turn went";
  EXPECT_EQ(c.cube().turns().size(), 1u);
  c.d.Press("btn_Undo");
  c.d.StepFrame();
  EXPECT_EQ(c.cube().grid(), start);
  EXPECT_EQ(c.session().cube(), start);
}

// Level 1 outlines the piece and its place, level 2 names the hold and the
// sequence, level 3 plays the method's moves on the cube with the player's
// controls; a case solved so does not count towards mastering.
TEST(CourseScreen, HintsInThreeLevelsEndWithTheMethodPlayedOnTheCube) {
  Course c;
  c.Practise(1);
  c.d.Press("btn_Hint");
  c.d.StepFrame();
  const learn::Hint hint = learn::HintFor(1, c.session().cube());
  int outlined = 0;
  for (const auto& face : c.cube().outlines)
    for (engine::GameObject* o : face) outlined += o->activeSelf() ? 1 : 0;
  EXPECT_EQ(outlined, static_cast<int>(hint.piece.size() + hint.target.size()));
  EXPECT_EQ(c.Plain("txt_HintText").substr(0, 12), "Work on the ");
  c.d.Press("btn_Hint");
  c.d.StepFrame();
  EXPECT_NE(c.Plain("txt_HintText").find(hint.sequence), std::string::npos);
  EXPECT_EQ(c.Plain("txt_HintText").substr(0, 19), "Hold the cube with ");
  c.d.Press("btn_Hint");
  c.d.StepFrame();
  ASSERT_TRUE(c.practice().hintPlaying());
  EXPECT_TRUE(c.d.IsShown("btn_HintPlayPause"));
  EXPECT_TRUE(c.d.IsShown("txt_HintPlayerMove"));
  EXPECT_FALSE(c.d.IsShown("btn_NewCase")) << "the player's controls stand in for practice's";
  c.d.StepSeconds(30.0f);
  EXPECT_TRUE(c.session().caseDone());
  EXPECT_FALSE(c.practice().hintPlaying()) << "the cube is the user's again";
  EXPECT_FALSE(c.d.IsShown("txt_HintPlayerMove")) << "the player's lines go with its moves";
  EXPECT_EQ(c.cube().grid(), c.session().cube());
  EXPECT_EQ(c.session().hintsUsed(), 3);
  EXPECT_EQ(c.course().progress().Of(1).casesDone, 1);
  EXPECT_EQ(c.course().progress().Of(1).runWithoutHints, 0);
  EXPECT_TRUE(c.d.IsShown("btn_NewCase"));
}

// "Done" in the middle of a move the hint plays: the cube is the user's
// again, at rest and as the session has it, and takes a turn at once.
TEST(CourseScreen, DoneWhileAHintMovesGivesTheCubeBackAtRest) {
  Course c;
  c.d.SetReducedMotion(false);
  c.Practise(2);
  for (int level = 0; level < learn::kHintLevels; ++level) {
    c.d.Press("btn_Hint");
    c.d.StepFrame();
  }
  ASSERT_TRUE(c.practice().hintPlaying());
  for (int frame = 0; frame < 600 && !c.practice().hintPlayer->turning(); ++frame) c.d.StepFrame();
  ASSERT_TRUE(c.practice().turning()) << "the hint's first move is under way";
  c.d.Press("btn_HintDone");
  c.d.StepFrame();
  EXPECT_FALSE(c.practice().hintPlaying());
  EXPECT_FALSE(c.practice().turning());
  EXPECT_EQ(c.cube().grid(), c.session().cube());
  const int moves = c.session().moves();
  c.d.PressKey(engine::Key::U);
  c.d.StepFrame();
  EXPECT_EQ(c.session().moves(), moves + 1);
}

// The middle layer's sequences take a first-layer piece out and back: while
// the hint plays them, the notice about a broken stage (which offers to
// take the turns back) stays away.
TEST(CourseScreen, TheMethodPlayedByAHintIsNeverCalledABrokenStage) {
  Course c;
  c.Practise(3);
  for (int level = 0; level < learn::kHintLevels; ++level) {
    c.d.Press("btn_Hint");
    c.d.StepFrame();
  }
  ASSERT_TRUE(c.practice().hintPlaying());
  int brokenOnTheWay = 0;
  for (int frame = 0; frame < 3000 && c.practice().hintPlaying(); ++frame) {
    c.d.StepFrame();
    if (!learn::EarlierStagesWhole(3, c.session().cube())) ++brokenOnTheWay;
    ASSERT_FALSE(c.d.IsShown("BrokenPanel")) << "frame " << frame;
  }
  EXPECT_GT(brokenOnTheWay, 0) << "the case shows nothing: its sequence never left the first layer";
  EXPECT_TRUE(c.session().caseDone());
}

// The method's own moves, made on the turnable cube, complete every case.
TEST(CourseScreen, TheMethodsMovesOnTheTurnableCubeCompleteEveryLessonsCases) {
  Course c;
  for (int lesson = 1; lesson <= learn::kLessons; ++lesson) {
    c.Practise(lesson);
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE("lesson " + std::to_string(lesson) + " case " + std::to_string(k));
      c.SolveWithTheMethod();
      EXPECT_TRUE(c.session().caseDone());
      EXPECT_TRUE(learn::StageDone(lesson, c.cube().grid()));
      c.d.Press("btn_NewCase");
      c.d.StepFrame();
    }
    c.d.Press("btn_BackToLesson");
    c.d.StepFrame();
    EXPECT_EQ(c.course().view(), CourseScreen::View::kLesson);
    c.d.Press("btn_AllLessons");
    c.d.StepFrame();
  }
}

TEST(CourseScreen, AWholeSolveShowsItsStageAndEndsWithTimeMovesAndHints) {
  Course c;
  c.d.Press("btn_WholeSolve");
  c.d.StepFrame();
  ASSERT_TRUE(c.session().wholeSolve());
  EXPECT_EQ(c.Plain("txt_PracticeTask").substr(0, 11), "Stage 1 of ");
  EXPECT_EQ(c.Plain("txt_PracticeFigures"), "Time 0:00 \u00B7 Moves 0");
  c.d.Press("btn_Hint");
  c.d.StepFrame();
  c.SolveWithTheMethod();
  ASSERT_TRUE(c.session().caseDone());
  const std::string done = c.Plain("txt_PracticeDone");
  EXPECT_EQ(done.substr(0, 10), "Solved in ");
  EXPECT_NE(done.find(std::to_string(c.session().moves()) + " moves and 1 hints"),
            std::string::npos);
  EXPECT_EQ(c.course().progress().Mastered(), 0) << "a whole solve masters no lesson";
  c.d.Press("btn_BackToLesson");
  c.d.StepFrame();
  EXPECT_EQ(c.course().view(), CourseScreen::View::kCourse);
}

TEST(CourseScreen, ResettingALessonAsksFirst) {
  Course c("1;4,3,1;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;6");
  c.Practise(1);
  c.d.Press("btn_BackToLesson");
  c.d.StepFrame();
  c.d.Press("btn_ResetLesson");
  c.d.StepFrame();
  ASSERT_TRUE(c.d.IsShown("ResetDialog"));
  c.d.Press("btn_CancelReset");
  c.d.StepFrame();
  EXPECT_TRUE(c.course().progress().Of(1).mastered);
  c.d.Press("btn_ResetLesson");
  c.d.StepFrame();
  c.d.Press("btn_ConfirmReset");
  c.d.StepFrame();
  EXPECT_FALSE(c.course().progress().Of(1).mastered);
  EXPECT_EQ(c.Plain("txt_LessonProgress"), "Cases done: 0. In a row without hints: 0 of 3.");
  EXPECT_EQ(c.d.prefs().GetString("LearnProgress").substr(0, 8), "1;0,0,0;");
}

}  // namespace
