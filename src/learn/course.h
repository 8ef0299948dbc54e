// The course "Learn to solve": one lesson for each stage of the layer-by-layer
// method the solver follows, in the order the method solves them.
//
//   lesson  stage                 solution sets   done when
//   1       white cross           0..3            IsStep1Layer1Complete
//   2       white corners         4..7            IsStep2Layer1Complete
//   3       middle layer          8..11           IsLayer2Complete
//   4       yellow cross          12              IsStep1Layer3Complete
//   5       yellow face           13              IsStep2Layer3Complete
//   6       last-layer corners    14              IsStep3Layer3Complete
//   7       last-layer edges      15              IsStep5Layer3Complete
//
// Lessons are numbered 1..7 wherever they leave this code (button names,
// stored progress, the practice read-back); a number outside 1..7 is no
// lesson, and every function here says what it gives for one.
//
// The stage predicates (cube/predicates.h) form a chain: a stage that is done
// has every earlier stage whole. So "the earlier stages are whole" is the
// predicate of the stage before, and "done" needs nothing more than the
// stage's own predicate. The predicates read a grid in the cube's own frame
// (Front GREEN, Top YELLOW, ...), which whole-cube turns on screen never change.
#pragma once

#include <array>
#include <vector>

#include "app/course_progress.h"
#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"

namespace learn {

using course_progress::IsLesson;
using course_progress::kLessons;

struct Lesson {
  int number;                      // 1..7
  int firstSet, lastSet;           // the solution sets of the stage (0..15), inclusive
  bool (*done)(const Grid& cube);  // the stage predicate
};

// The seven lessons, by number - 1.
const std::array<Lesson, kLessons>& Lessons();

// The lesson of `number`; lesson 1 for a number that names none.
const Lesson& LessonOf(int number);

// The stage of lesson `number` is done on `cube` (and so every earlier one is
// whole). False for a number that names no lesson.
bool StageDone(int number, const Grid& cube);

// Every stage before lesson `number` is whole on `cube`: always true for
// lesson 1; false for a number that names no lesson.
bool EarlierStagesWhole(int number, const Grid& cube);

// The first lesson whose stage `cube` has not reached (1..7), or 0 when the
// cube is solved: where a whole solve stands.
int StageReached(const Grid& cube);

// `turns` up to the first one after which the stage of lesson `number` is
// done on `cube` (all of them when it never is). The solver's text may go on
// past that point (a turn of Top and its undoing at the end of a set), which
// counts for nothing.
std::vector<notation::Move> UntilStageDone(int number, Grid cube,
                                           const std::vector<notation::Move>& turns);

}  // namespace learn
