/*
 * Implements the stopwatch as a state machine driven by the times its caller passes in; it reads
 * no clock itself. Press and Release move phase_ along, Tick turns a long enough hold ready, and
 * Start fixes the penalty and the start time. A stop leaves its result in finished_ until
 * TakeFinished hands it out. The flags beside phase_ remember what the phase alone cannot tell: an
 * inspection running under a hold, and what the next release means.
 */
#include "timer/stopwatch.h"

#include <algorithm>
#include <cmath>

namespace timer {

namespace {

// Held long enough: times that differ by the hold on paper may come out a
// hair short in floating point.
bool HeldLongEnough(double pressed, double now) {
  return now - pressed >= kHoldSeconds - 1e-9;
}

}  // namespace

void Stopwatch::Press(double t) {
  switch (phase_) {
    case Phase::kIdle:
      if (inspection_) {
        // The phase stays kIdle until the finger lifts; Release then begins the inspection, so its
        // clock runs from the release.
        tapForInspection_ = true;
      } else {
        phase_ = Phase::kHolding;
        pressedAt_ = t;
      }
      break;
    case Phase::kInspection:
      phase_ = Phase::kHolding;
      pressedAt_ = t;
      break;
    case Phase::kRunning:
      finished_ = Finished{std::max<int64_t>(0, std::llround((t - startedAt_) * 1000.0)), penalty_};
      phase_ = Phase::kIdle;
      inspecting_ = false;
      swallowRelease_ = true;
      break;
    case Phase::kHolding:
    case Phase::kReady:
      break;
  }
}

void Stopwatch::Release(double t) {
  if (swallowRelease_) {
    swallowRelease_ = false;
    return;
  }
  switch (phase_) {
    case Phase::kIdle:
      if (tapForInspection_) {
        tapForInspection_ = false;
        phase_ = Phase::kInspection;
        inspecting_ = true;
        inspectionAt_ = t;
      }
      break;
    case Phase::kHolding:
      // The hold is measured again here, because a release can arrive before any Tick has seen the
      // hold grow long enough.
      if (HeldLongEnough(pressedAt_, t))
        Start(t);
      else
        phase_ = inspecting_ ? Phase::kInspection : Phase::kIdle;
      break;
    case Phase::kReady:
      Start(t);
      break;
    case Phase::kInspection:
    case Phase::kRunning:
      break;
  }
}

void Stopwatch::LetGo() {
  tapForInspection_ = false;
  swallowRelease_ = false;
  if (phase_ == Phase::kHolding || phase_ == Phase::kReady)
    phase_ = inspecting_ ? Phase::kInspection : Phase::kIdle;
}

void Stopwatch::Stop(double t) {
  if (phase_ != Phase::kRunning) return;
  Press(t);
  // Press has just set this flag; left on, it would swallow the release of the next hold and that
  // solve would not start.
  swallowRelease_ = false;
}

void Stopwatch::Tick(double now) {
  if (phase_ == Phase::kHolding && HeldLongEnough(pressedAt_, now)) phase_ = Phase::kReady;
}

void Stopwatch::Cancel() {
  phase_ = Phase::kIdle;
  inspecting_ = false;
  tapForInspection_ = false;
  swallowRelease_ = false;
}

void Stopwatch::Start(double t) {
  // Must come before inspecting_ is cleared, or the penalty would always be none.
  penalty_ = PenaltyIfStartedAt(t);
  inspecting_ = false;
  startedAt_ = t;
  phase_ = Phase::kRunning;
}

Penalty Stopwatch::PenaltyIfStartedAt(double t) const {
  if (!inspecting_) return Penalty::kNone;
  const double inspected = t - inspectionAt_;
  // Both limits are exclusive: 15.0 s is free, 16 s and exactly 17.0 s give +2, anything longer
  // DNF.
  if (inspected > kInspectionDnfSeconds) return Penalty::kDnf;
  if (inspected > kInspectionSeconds) return Penalty::kPlusTwo;
  return Penalty::kNone;
}

double Stopwatch::Elapsed(double now) const {
  return phase_ == Phase::kRunning ? std::max(0.0, now - startedAt_) : 0.0;
}

double Stopwatch::Inspected(double now) const {
  return inspecting_ ? std::max(0.0, now - inspectionAt_) : 0.0;
}

const char* PhaseName(Stopwatch::Phase phase) {
  switch (phase) {
    case Stopwatch::Phase::kIdle:
      return "idle";
    case Stopwatch::Phase::kInspection:
      return "inspection";
    case Stopwatch::Phase::kHolding:
      return "holding";
    case Stopwatch::Phase::kReady:
      return "ready";
    case Stopwatch::Phase::kRunning:
      return "running";
  }
  return "idle";
}

std::optional<Stopwatch::Finished> Stopwatch::TakeFinished() {
  std::optional<Finished> f = finished_;
  finished_.reset();
  return f;
}

}  // namespace timer
