// The user's timed solves and what cubers read off them: every solve with its
// time, penalty, scramble and date; the best result and the averages of 5 and
// 12, counted as the WCA counts them.
//
// Results. A solve's result is its time truncated to hundredths of a second,
// two seconds more for a +2, or DNF (did not finish) whatever its time; a
// result of 10 minutes or more is rounded to the nearest second. One result
// is better than another when it is the shorter time; every time is better
// than DNF.
//
// Averages. An average of n results (5 or 12) drops the best and the worst
// and is the mean of the others, rounded to the nearest hundredth (to the
// nearest second from 10 minutes on). One DNF is dropped as the worst; with
// two or more the average is DNF. The current average of n is that of the
// last n solves, the best one the best of every n solves in a row.
//
// Solves are kept in the order they were made, oldest first.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace timer {

enum class Penalty { kNone, kPlusTwo, kDnf };

struct Solve {
  int64_t ms = 0;  // the time measured, in milliseconds
  Penalty penalty = Penalty::kNone;
  std::string scramble;  // the scramble it was made on (standard notation)
  int64_t date = 0;      // when it ended: ms since 1970-01-01 00:00 UTC
  bool operator==(const Solve&) const = default;
};

struct Result {
  bool dnf = false;
  int64_t centiseconds = 0;  // when not dnf

  static constexpr Result Dnf() { return {true, 0}; }
  static constexpr Result Time(int64_t centiseconds) { return {false, centiseconds}; }
  bool operator==(const Result&) const = default;
};

// The penalty as cubers write it: "", "+2", "DNF".
const char* PenaltyMark(Penalty penalty);

// Whether `a` is better than `b`.
bool Better(const Result& a, const Result& b);

Result ResultOf(const Solve& solve);

// The average of `solves` as above; nothing for fewer than 3.
std::optional<Result> AverageOf(std::span<const Solve> solves);

struct Summary {
  int count = 0;
  std::optional<Result> best;  // the best single (DNF when every solve is)
  std::optional<Result> currentOf5, bestOf5;
  std::optional<Result> currentOf12, bestOf12;
  bool operator==(const Summary&) const = default;
};

Summary Summarise(const std::vector<Solve>& solves);

// "9.87", "1:02.34", "1:00:00.00", "DNF". A negative time shows as 0.00.
std::string FormatResult(const Result& result);
// The time measured, shown as a result without its penalty ("12.34").
std::string FormatMs(int64_t ms);

}  // namespace timer
