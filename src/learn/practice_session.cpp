/*
 * Applies turns to a cube and, after each one, works out how far the solve has come. Every
 * accepted turn is stored with the progress mark it started from, so undoing applies the inverse
 * turn and restores that mark without recomputing it. Begin must run first, since it sets the cube
 * and resets all counters.
 */
#include "learn/practice_session.h"

#include <algorithm>

#include "cube/turns.h"
#include "learn/course.h"

namespace learn {

namespace {

// Stages done on `cube`, 0..7.
int StagesDone(const Grid& cube) {
  const int first = StageReached(cube);
  // StageReached gives the first stage not reached, so 3 means 2 done; 0 means none is left.
  return first == 0 ? kLessons : first - 1;
}

}  // namespace

void PracticeSession::Begin(const PracticeCase& practice) {
  practice_ = practice;
  cube_ = practice.start;
  history_.clear();
  done_ = false;
  // Reads the lesson through practice_, so practice_ must be assigned first.
  reached_ = wholeSolve() ? StagesDone(cube_) : 0;
  hintsUsed_ = 0;
  hintLevel_ = 0;
  hintSet_ = -1;
  startedAt_ = -1.0;
  doneAt_ = 0.0;
}

bool PracticeSession::Turn(notation::Move turn, double now) {
  if (done_ || turn.face < 0 || turn.face > 5) return false;
  if (!started()) startedAt_ = now;
  history_.push_back({turn, reached_});
  turns::Turn(cube_, turn);
  if (wholeSolve()) {
    // The mark never drops here: if a turn takes the cube from 3 stages to 1, it stays 3 and
    // earlierStagesWhole can notice the break.
    reached_ = std::max(reached_, StagesDone(cube_));
    done_ = reached_ == kLessons && StagesDone(cube_) == kLessons;
  } else {
    done_ = StageDone(lesson(), cube_);
  }
  if (done_) doneAt_ = now;
  return true;
}

bool PracticeSession::Undo() {
  if (done_ || history_.empty()) return false;
  const Made last = history_.back();
  history_.pop_back();
  turns::Turn(cube_, last.turn.Inverse());
  reached_ = last.reachedBefore;
  return true;
}

int PracticeSession::TakeBack() {
  int taken = 0;
  while (!earlierStagesWhole() && Undo()) ++taken;
  return taken;
}

std::vector<notation::Move> PracticeSession::turnsMade() const {
  std::vector<notation::Move> made;
  made.reserve(history_.size());
  for (const Made& m : history_) made.push_back(m.turn);
  return made;
}

bool PracticeSession::earlierStagesWhole() const {
  if (wholeSolve()) return reached_ == 0 || StageDone(reached_, cube_);
  return EarlierStagesWhole(lesson(), cube_);
}

int PracticeSession::stage() const {
  return wholeSolve() ? StageReached(cube_) : lesson();
}

Hint PracticeSession::NextHint() {
  const int now = stage();
  if (done_ || now == 0) return Hint{};
  Hint hint = HintFor(now, cube_);
  ++hintsUsed_;
  // Compares with the previous hint's set, so hintSet_ may only be updated afterwards.
  hintLevel_ = hint.set == hintSet_ ? std::min(hintLevel_ + 1, kHintLevels) : 1;
  hintSet_ = hint.set;
  return hint;
}

double PracticeSession::seconds(double now) const {
  if (!started()) return 0.0;
  return (done_ ? doneAt_ : now) - startedAt_;
}

}  // namespace learn
