// The user's times kept in the preference "TimerTimes", so that no way out of
// the timer screen (another screen, a reload, closing the page) loses one.
// The timer screen writes them after every change and reads them when it
// opens; whether a solve starts with an inspection is the preference
// "TimerInspection" (1 on, missing or 0 off).
//
// Stored form: a version line "1", then one solve a line, oldest first,
//   "<ms>;<penalty>;<date>;<scramble>"
// with the time measured in whole ms, the penalty "", "+2" or "DNF", the date
// in ms since 1970-01-01 UTC and the scramble in standard notation, e.g.
//   "1\n12345;;1777640587000;D2 L' F U2 R B' ...\n13020;+2;1777640660000;..."
// A stored value is kept below kChunkBytes (a browser hands the app no
// longer one): a longer text is cut at line ends into "TimerTimes",
// "TimerTimes.2", "TimerTimes.3", ..., read back joined.
//
// Reading never trusts the stored text: a line that is no solve (damaged,
// from elsewhere) is left out, and a text of another version is read as no
// solves at all. Either way the text as it was stored is first kept aside
// under "TimerTimesRefused" (unless something is kept there already) and
// the log says "Stored times are refused (<why>): <n> of <m> lines", so that
// what could not be read is not written over and lost.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "timer/solve_times.h"

namespace timer {

// Longest scramble text kept with a solve, most solves read back, longest
// stored value.
inline constexpr size_t kMaxScrambleBytes = 256;
inline constexpr size_t kMaxStoredSolves = 100000;
inline constexpr size_t kChunkBytes = 256 * 1024;

std::string EncodeTimes(const std::vector<Solve>& solves);

struct DecodedTimes {
  std::vector<Solve> solves;
  int refused = 0;      // lines that are no solve (all of them for another version)
  std::string problem;  // why the first of them was refused; empty when none was
};
DecodedTimes DecodeTimes(std::string_view text);

// Whether `solve` could be stored and read back as it is.
bool Storable(const Solve& solve);

// Writes the solves through the Prefs service (false without one). A solve
// that cannot be stored is not written (logged as "A solve is not stored").
bool StoreTimes(const std::vector<Solve>& solves);
// The stored solves (none when nothing is stored), as above.
std::vector<Solve> LoadTimes();

bool LoadInspection();
void StoreInspection(bool on);

}  // namespace timer
