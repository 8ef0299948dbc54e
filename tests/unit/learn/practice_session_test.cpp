// A case being solved: turns and undo, the stage done and the earlier ones
// broken, taking the turns back, hint levels, and the whole solve's figures.
#include "learn/practice_session.h"

#include <gtest/gtest.h>

#include "learn/course.h"
#include "learn/method_moves.h"
#include "turned_cube.h"

namespace {

using notation::Move;

void Play(learn::PracticeSession& session, const std::vector<Move>& turns, double now = 0.0) {
  for (const Move& turn : turns) session.Turn(turn, now);
}

TEST(PracticeSession, TheMethodsMovesFinishTheCaseAndThenTheFiguresStay) {
  for (int lesson = 1; lesson <= learn::kLessons; ++lesson) {
    SCOPED_TRACE("lesson " + std::to_string(lesson));
    learn::PracticeSession session;
    session.Begin(learn::MakeCase(lesson, 3));
    EXPECT_FALSE(session.caseDone());
    EXPECT_TRUE(session.earlierStagesWhole());
    Play(session, session.practice().methodTurns);
    EXPECT_TRUE(session.caseDone());
    EXPECT_EQ(session.moves(), session.methodMoves());
    EXPECT_EQ(session.hintsUsed(), 0);
    // Done: the cube takes no more turns and nothing is taken back.
    EXPECT_FALSE(session.Turn({TOP, 1}, 1.0));
    EXPECT_FALSE(session.Undo());
    EXPECT_EQ(session.moves(), session.methodMoves());
  }
}

TEST(PracticeSession, UndoTakesBackOneTurnAtATime) {
  learn::PracticeSession session;
  const learn::PracticeCase practice = learn::MakeCase(2, 11);
  session.Begin(practice);
  EXPECT_FALSE(session.Undo()) << "nothing to take back";
  Play(session, learn_test::Moves("U R U'"));
  EXPECT_EQ(session.moves(), 3);
  EXPECT_TRUE(session.Undo());
  EXPECT_TRUE(session.Undo());
  EXPECT_EQ(session.moves(), 1);
  Grid expected = practice.start;
  expected = turns::Turned(expected, learn_test::Moves("U"));
  EXPECT_EQ(session.cube(), expected);
  EXPECT_FALSE(session.Turn({9, 1}, 0.0)) << "no such face";
}

// The middle layer's insertion breaks the first layer on the way and mends it
// again: the session says so while it is broken, and TakeBack returns to the
// last cube with the first layer whole.
TEST(PracticeSession, ATurnThatBreaksAnEarlierStageIsSeenAndCanBeTakenBack) {
  learn::PracticeSession session;
  const learn::PracticeCase practice = learn::MakeCase(3, 5);
  session.Begin(practice);
  Play(session, learn_test::Moves("U U"));
  EXPECT_TRUE(session.earlierStagesWhole()) << "turning the top breaks nothing";
  Play(session, learn_test::Moves("R U"));
  EXPECT_FALSE(session.earlierStagesWhole());
  EXPECT_EQ(session.TakeBack(), 2);
  EXPECT_TRUE(session.earlierStagesWhole());
  EXPECT_EQ(session.moves(), 2);
  EXPECT_EQ(session.TakeBack(), 0);
  // A whole sequence that keeps the first layer is whole again at its end.
  Play(session, learn_test::Moves("R U' R' U' F' U F"));
  EXPECT_TRUE(session.earlierStagesWhole());
}

TEST(PracticeSession, HintsGoUpALevelATapAndStartAgainForTheNextStep) {
  learn::PracticeSession session;
  session.Begin(learn::MakeCase(1, 8));
  const learn::Hint first = session.NextHint();
  EXPECT_EQ(session.hintLevel(), 1);
  session.NextHint();
  EXPECT_EQ(session.hintLevel(), 2);
  session.NextHint();
  session.NextHint();
  EXPECT_EQ(session.hintLevel(), 3) << "three levels";
  EXPECT_EQ(session.hintsUsed(), 4);
  // Playing the step the hint is about brings the next piece: level 1 again.
  const size_t step = learn_test::Moves(first.sequence).size();
  for (size_t k = 0; k < step; ++k) ASSERT_TRUE(session.Turn(first.turns[k], 0.0));
  ASSERT_FALSE(session.caseDone());
  EXPECT_NE(learn::HintFor(1, session.cube()).set, first.set);
  session.NextHint();
  EXPECT_EQ(session.hintLevel(), 1);
}

TEST(PracticeSession, AWholeSolveIsTimedFromItsFirstTurnAndFollowsTheStages) {
  learn::PracticeSession session;
  const learn::PracticeCase whole = learn::MakeWholeCube(21);
  session.Begin(whole);
  EXPECT_TRUE(session.wholeSolve());
  EXPECT_EQ(session.stage(), learn::StageReached(whole.start));
  EXPECT_EQ(session.seconds(50.0), 0.0) << "not started";
  double now = 10.0;
  for (const Move& turn : whole.methodTurns) {
    EXPECT_FALSE(session.caseDone());
    session.Turn(turn, now);
    now += 0.5;
  }
  EXPECT_TRUE(session.caseDone());
  EXPECT_EQ(session.stage(), 0);
  EXPECT_EQ(session.moves(), static_cast<int>(whole.methodTurns.size()));
  EXPECT_DOUBLE_EQ(session.seconds(1000.0), now - 0.5 - 10.0);
}

TEST(PracticeSession, AWholeSolveSeesAReachedStageBroken) {
  learn::PracticeSession session;
  learn::PracticeCase whole;
  whole.lesson = 0;
  whole.start = SolvedGrid();
  whole.start =
      turns::Turned(whole.start, learn_test::Moves("F R U R' U' F'"));  // at the yellow cross
  session.Begin(whole);
  EXPECT_EQ(session.stage(), 4);
  session.Turn({FRONT, 1}, 0.0);
  EXPECT_FALSE(session.earlierStagesWhole());
  EXPECT_EQ(session.stage(), 1);
  EXPECT_EQ(session.TakeBack(), 1);
  EXPECT_EQ(session.stage(), 4);
}

}  // namespace
