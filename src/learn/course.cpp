/*
 * Keeps the lesson table and answers questions about a cube by calling its predicates. Functions
 * that must refuse a bad number check IsLesson first, because LessonOf alone would quietly answer
 * for lesson 1. Nothing here keeps state between calls.
 */
#include "learn/course.h"

#include "cube/predicates.h"
#include "cube/turns.h"

namespace learn {

namespace {

// True for the cube before the first stage: nothing comes before lesson 1.
bool NothingBefore(const Grid&) {
  return true;
}

}  // namespace

const std::array<Lesson, kLessons>& Lessons() {
  static constexpr std::array<Lesson, kLessons> kTable = {{
      {1, 0, 3, IsStep1Layer1Complete},
      {2, 4, 7, IsStep2Layer1Complete},
      {3, 8, 11, IsLayer2Complete},
      {4, 12, 12, IsStep1Layer3Complete},
      {5, 13, 13, IsStep2Layer3Complete},
      {6, 14, 14, IsStep3Layer3Complete},
      {7, 15, 15, IsStep5Layer3Complete},
  }};
  return kTable;
}

const Lesson& LessonOf(int number) {
  // The range test also guards the cast: number 0 would give -1, a huge index once it is a size_t.
  return Lessons()[static_cast<size_t>(IsLesson(number) ? number - 1 : 0)];
}

bool StageDone(int number, const Grid& cube) {
  return IsLesson(number) && LessonOf(number).done(cube);
}

bool EarlierStagesWhole(int number, const Grid& cube) {
  if (!IsLesson(number)) return false;
  return number == 1 ? NothingBefore(cube) : LessonOf(number - 1).done(cube);
}

int StageReached(const Grid& cube) {
  for (const Lesson& lesson : Lessons())
    if (!lesson.done(cube)) return lesson.number;
  return 0;
}

std::vector<notation::Move> UntilStageDone(int number, Grid cube,
                                           const std::vector<notation::Move>& turns) {
  std::vector<notation::Move> until;
  for (const notation::Move& turn : turns) {
    // Tested before each turn is added, so a cube already done gives an empty list, and the turn
    // that completes the stage is still kept.
    if (StageDone(number, cube)) break;
    until.push_back(turn);
    turns::Turn(cube, turn);
  }
  return until;
}

}  // namespace learn
