// A practice case, or a whole solve, being solved on the turnable cube: the
// state without any view of it.
//
// The session holds the cube as one facelet grid in the cube's own frame and
// the turns made on it since the start, each of which can be taken back. It
// tells when the stage is done (and then stops taking turns, so the figures
// stay as they were), whether the stages before it are still whole, and the
// hints shown.
//
// A case (lesson 1..7) is done when its stage is; while a turn has broken an
// earlier stage, TakeBack returns to the last cube on which they were whole.
// A whole solve (lesson 0) is done when the cube is solved; its "earlier
// stages" are those the solve had reached, and its stage is the first one the
// cube has not reached.
//
// Hints go up one level a tap (1, 2, 3, 3, ...), and back to level 1 when
// the step they are about is another one (the user got on). Every tap counts
// in hintsUsed().
//
// Time is given by the caller (seconds, any clock); a whole solve is timed
// from its first turn to the turn that solves it.
#pragma once

#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"
#include "learn/hints.h"
#include "learn/practice_case.h"

namespace learn {

class PracticeSession {
 public:
  // Starts `practice` afresh: its cube, no turns, no hints.
  void Begin(const PracticeCase& practice);

  // A layer turn made on the cube, by the user or by playing a hint. Ignored
  // (false) once the case is done.
  bool Turn(notation::Move turn, double now);
  // Takes the last turn back; false when there is none or the case is done.
  bool Undo();
  // Takes turns back until the earlier stages are whole again; the number
  // taken back (0 when they are whole, or the case is done).
  int TakeBack();
  // The next hint level for the cube as it is (see above); a done case
  // gives a hint with nothing to do.
  Hint NextHint();

  // ---- Read back ----
  const PracticeCase& practice() const { return practice_; }
  int lesson() const { return practice_.lesson; }
  bool wholeSolve() const { return practice_.lesson == 0; }
  const Grid& cube() const { return cube_; }
  int moves() const { return static_cast<int>(history_.size()); }
  // The turns made since the start, in order.
  std::vector<notation::Move> turnsMade() const;
  // The method's turns for the case from its start.
  int methodMoves() const { return static_cast<int>(practice_.methodTurns.size()); }
  bool caseDone() const { return done_; }
  bool earlierStagesWhole() const;
  int hintsUsed() const { return hintsUsed_; }
  // The level last shown for the present step (0: none yet).
  int hintLevel() const { return hintLevel_; }
  // The stage being solved: the lesson, or for a whole solve the first stage
  // the cube has not reached (0 once solved).
  int stage() const;
  // Whether a turn has been made since the start.
  bool started() const { return startedAt_ >= 0.0; }
  // Seconds from the first turn to `now`, or to the solving turn once done;
  // 0 before the first turn.
  double seconds(double now) const;

 private:
  struct Made {
    notation::Move turn;
    int reachedBefore;  // whole solve: `reached_` before this turn
  };
  PracticeCase practice_;
  Grid cube_{};
  std::vector<Made> history_;
  bool done_ = false;
  int reached_ = 0;  // whole solve: stages the solve has reached (0..7)
  int hintsUsed_ = 0;
  int hintLevel_ = 0;
  int hintSet_ = -1;  // the set the last hint was about
  double startedAt_ = -1.0;
  double doneAt_ = 0.0;
};

}  // namespace learn
