// The stopwatch driven by scripts of presses and releases: hold to start,
// early releases, inspection and its penalties, stopping and cancelling.
#include "timer/stopwatch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace timer {
namespace {

using Phase = Stopwatch::Phase;

// Runs a script of events, "P1.5" press, "R2" release, "T3" tick, "C" cancel,
// "L" let go (a touch taken for a scroll), "S4" stop (another key)
// (times in seconds), and tells the phase after each and every solve
// finished: "holding ready running | 12340 ms +2 | idle".
std::string Played(const std::string& script, bool inspection = false) {
  Stopwatch w;
  w.SetInspection(inspection);
  std::istringstream in(script);
  std::string event, out;
  while (in >> event) {
    const double t = event.size() > 1 ? std::stod(event.substr(1)) : 0;
    switch (event[0]) {
      case 'P':
        w.Press(t);
        break;
      case 'R':
        w.Release(t);
        break;
      case 'T':
        w.Tick(t);
        break;
      case 'C':
        w.Cancel();
        break;
      case 'L':
        w.LetGo();
        break;
      case 'S':
        w.Stop(t);
        break;
    }
    if (!out.empty()) out += ' ';
    out += PhaseName(w.phase());
    if (const auto f = w.TakeFinished()) {
      out += " | " + std::to_string(f->ms) + " ms";
      if (f->penalty != Penalty::kNone) out += std::string(" ") + PenaltyMark(f->penalty);
      out += " |";
    }
  }
  return out;
}

TEST(Stopwatch, HoldToStartAnyPressStops) {
  struct Case {
    const char* script;
    const char* phases;
  };
  const std::vector<Case> cases = {
      // Held 0.3 s: the release starts it, the next press stops it; that
      // press's release does nothing.
      {"P0 T0.29 T0.3 R0.5 P12.84 R12.9", "holding holding ready running idle | 12340 ms | idle"},
      // Let go before 0.3 s: nothing started. A hold long enough without a
      // frame between still starts.
      {"P0 R0.2 P1 R1.35 P2.35", "holding idle holding running idle | 1000 ms |"},
      // A second press while holding changes nothing.
      {"P0 P0.1 T0.4 R0.4 P1.4", "holding holding ready running idle | 1000 ms |"},
      // A release while idle does nothing.
      {"R1 P2 T2.3 R2.3", "idle holding ready running"},
      // Cancelled holding, ready and running: no solve.
      {"P0 C R0.5", "holding idle idle"},
      {"P0 T0.3 C R0.5", "holding ready idle idle"},
      {"P0 R0.4 C P5 R5.1", "holding running idle holding idle"},
      // A hold the browser took for a scroll starts nothing.
      {"P0 T0.5 L R0.6", "holding ready idle idle"},
      // Another key stops it; its release is not waited for.
      {"P0 R0.3 S2.3 P3 R3.3", "holding running idle | 2000 ms | holding running"},
      {"S1 P2 L", "idle holding idle"},  // nothing to stop
  };
  for (const Case& c : cases) EXPECT_EQ(Played(c.script), c.phases) << c.script;
}

TEST(Stopwatch, InspectionAndItsPenalties) {
  struct Case {
    const char* script;
    const char* phases;
  };
  const std::vector<Case> cases = {
      // A tap starts the inspection; hold and let go starts the solve.
      {"P0 R0.1 P8 T8.3 R8.5 P18.5", "idle inspection holding ready running idle | 10000 ms |"},
      // Started 15 s into the inspection: no penalty; after: +2; after 17 s: DNF.
      {"P0 R0 P14 R15 P25", "idle inspection holding running idle | 10000 ms |"},
      {"P0 R0 P15 R15.5 P25.5", "idle inspection holding running idle | 10000 ms +2 |"},
      {"P0 R0 P16 R17 P27", "idle inspection holding running idle | 10000 ms +2 |"},
      {"P0 R0 P16.9 R17.2 P27.2", "idle inspection holding running idle | 10000 ms DNF |"},
      // Let go too early: back to the inspection, whose clock runs on.
      {"P0 R0 P14 R14.1 P15.2 R15.6 P20.6",
       "idle inspection holding inspection holding running idle | 5000 ms +2 |"},
      // The press that stops a solve does not start an inspection with its release.
      {"P0 R0 P1 R1.5 P3.5 R3.6", "idle inspection holding running idle | 2000 ms | idle"},
      // Escape ends an inspection.
      {"P0 R0 C P1 R1", "idle inspection idle idle inspection"},
      // A hold let go by a scroll goes back to the inspection; a tap taken
      // for a scroll starts none.
      {"P0 R0 P5 T5.3 L", "idle inspection holding ready inspection"},
      {"P0 L R0.1", "idle idle idle"},
  };
  for (const Case& c : cases) EXPECT_EQ(Played(c.script, true), c.phases) << c.script;
}

TEST(Stopwatch, ShowsTheRunningTimeAndTheInspection) {
  Stopwatch w;
  w.SetInspection(true);
  w.Press(10);
  w.Release(10.25);
  EXPECT_DOUBLE_EQ(w.Inspected(14.25), 4.0);
  EXPECT_EQ(w.PenaltyIfStartedAt(26.0), Penalty::kPlusTwo);
  EXPECT_DOUBLE_EQ(w.Elapsed(14.25), 0.0);
  w.Press(20);
  // Turning inspection off does not touch the solve under way.
  w.SetInspection(false);
  w.Release(20.5);
  EXPECT_EQ(w.phase(), Phase::kRunning);
  EXPECT_TRUE(w.InSolve());
  EXPECT_DOUBLE_EQ(w.Elapsed(21.75), 1.25);
  EXPECT_DOUBLE_EQ(w.Elapsed(20.0), 0.0);  // an event stamped before the start
  EXPECT_DOUBLE_EQ(w.Inspected(21.75), 0.0);
  w.Press(22.5);
  ASSERT_TRUE(w.TakeFinished().has_value());
  EXPECT_FALSE(w.TakeFinished().has_value());  // once
  EXPECT_FALSE(w.InSolve());
  w.Release(22.6);
  w.Press(23);  // inspection is off now
  EXPECT_EQ(w.phase(), Phase::kHolding);
}

}  // namespace
}  // namespace timer
