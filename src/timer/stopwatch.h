// The stopwatch of a timed solve, as cubers' timers work it: hold the screen
// (or the space bar) for kHoldSeconds and let go to start; any tap or key
// stops it. With inspection on, a first tap starts kInspectionSeconds of
// inspection, and the solve is started from it in the same way; a solve
// started after 15 s of inspection gets +2, after 17 s DNF (the WCA's
// rules). A hold let go too early goes back to where it was. Cancel (the
// Escape key) drops a solve at any point before it is stopped.
//
//   kIdle --press--> kHolding --(held 0.3 s)--> kReady --release--> kRunning
//     |   (inspection on: tap --> kInspection --press--> kHolding ...)
//   kRunning --press (stop)--> kIdle, with a finished solve to take
//
// Times are seconds on one clock that never goes back (the engine's event
// times); a press is the first finger (or the space bar) going down, a
// release the last going up. The release of the press that stopped a solve
// does nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "timer/solve_times.h"

namespace timer {

inline constexpr double kHoldSeconds = 0.3;
inline constexpr double kInspectionSeconds = 15.0;
inline constexpr double kInspectionDnfSeconds = 17.0;

class Stopwatch {
 public:
  enum class Phase { kIdle, kInspection, kHolding, kReady, kRunning };

  struct Finished {
    int64_t ms = 0;  // from the release that started it to the press that stopped it
    Penalty penalty = Penalty::kNone;  // from the inspection
  };

  // Takes effect from the next solve (not during one).
  void SetInspection(bool on) { inspection_ = on; }
  bool inspection() const { return inspection_; }

  void Press(double t);
  void Release(double t);
  // The press ends without a release that counts (a touch the browser took
  // for a scroll): a hold starts nothing and goes back to where it was.
  void LetGo();
  // Stops a running solve at `t` from a source whose release the stopwatch
  // is not told (another key): no release is waited for.
  void Stop(double t);
  // Holding turns ready once held long enough.
  void Tick(double now);
  // Drops the solve under way (inspection, hold, running): back to kIdle.
  void Cancel();

  Phase phase() const { return phase_; }
  // From the first press (or the inspection) to the stop: what a screen
  // keeps still for.
  bool InSolve() const { return phase_ != Phase::kIdle; }
  // The time of the solve running (0 before it starts), in seconds.
  double Elapsed(double now) const;
  // Seconds since the inspection began (0 without one).
  double Inspected(double now) const;
  // The penalty a solve started at `t` would get from its inspection.
  Penalty PenaltyIfStartedAt(double t) const;

  // The solve just stopped, once.
  std::optional<Finished> TakeFinished();

 private:
  void Start(double t);

  bool inspection_ = false;
  Phase phase_ = Phase::kIdle;
  bool inspecting_ = false;        // an inspection is under way (also while holding)
  bool tapForInspection_ = false;  // pressed in kIdle with inspection on
  bool swallowRelease_ = false;    // the press stopped a solve
  double pressedAt_ = 0;
  double inspectionAt_ = 0;
  double startedAt_ = 0;
  Penalty penalty_ = Penalty::kNone;
  std::optional<Finished> finished_;
};

// "idle", "inspection", "holding", "ready", "running".
const char* PhaseName(Stopwatch::Phase phase);

}  // namespace timer
