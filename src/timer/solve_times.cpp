/*
 * Turns timed solves into the results and averages the timer shows. ResultOf makes a Result of one
 * solve, with penalty and rounding applied; AverageOf works on those results, and Summarise runs
 * both over the whole list. Better is the one ordering used for the best single, the best averages
 * and the sort inside an average. The functions keep no state, so a changed penalty shows as soon
 * as they are called again.
 */
#include "timer/solve_times.h"

#include <algorithm>

namespace timer {

namespace {

constexpr int64_t kTenMinutes = 60000;  // centiseconds

// From 10 minutes on, to the nearest second (a half rounds up).
int64_t RoundLong(int64_t centiseconds) {
  // Integer division after adding 50: 60049 gives 60000, 60050 gives 60100.
  return centiseconds >= kTenMinutes ? (centiseconds + 50) / 100 * 100 : centiseconds;
}

std::string TwoDigits(int64_t v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

const char* PenaltyMark(Penalty penalty) {
  switch (penalty) {
    case Penalty::kPlusTwo:
      return "+2";
    case Penalty::kDnf:
      return "DNF";
    case Penalty::kNone:
      break;
  }
  return "";
}

bool Better(const Result& a, const Result& b) {
  // Two DNFs are equal, neither better, which std::sort needs of its ordering.
  if (a.dnf || b.dnf) return !a.dnf && b.dnf;
  return a.centiseconds < b.centiseconds;
}

Result ResultOf(const Solve& solve) {
  if (solve.penalty == Penalty::kDnf) return Result::Dnf();
  // Cuts, never rounds: 12349 ms is 1234, and 1434 with a +2. The penalty goes on before
  // RoundLong, so it can carry a time past ten minutes.
  int64_t cs = std::max<int64_t>(0, solve.ms) / 10;
  if (solve.penalty == Penalty::kPlusTwo) cs += 200;
  return Result::Time(RoundLong(cs));
}

std::optional<Result> AverageOf(std::span<const Solve> solves) {
  if (solves.size() < 3) return std::nullopt;
  std::vector<Result> results;
  results.reserve(solves.size());
  for (const Solve& s : solves) results.push_back(ResultOf(s));
  if (std::count_if(results.begin(), results.end(), [](const Result& r) { return r.dnf; }) > 1)
    return Result::Dnf();
  std::sort(results.begin(), results.end(), Better);
  int64_t sum = 0;
  // After the sort a single DNF stands last and is skipped here, so its 0 centiseconds never enter
  // the sum.
  for (size_t i = 1; i + 1 < results.size(); ++i) sum += results[i].centiseconds;
  const auto counted = static_cast<int64_t>(results.size() - 2);
  // Rounds a half up in integers: a sum of 3002 over 3 gives 6007 / 6 = 1001.
  return Result::Time(RoundLong((2 * sum + counted) / (2 * counted)));
}

Summary Summarise(const std::vector<Solve>& solves) {
  Summary summary;
  summary.count = static_cast<int>(solves.size());
  for (const Solve& s : solves) {
    const Result r = ResultOf(s);
    if (!summary.best || Better(r, *summary.best)) summary.best = r;
  }
  const auto averages = [&](size_t n, std::optional<Result>& current, std::optional<Result>& best) {
    if (solves.size() < n) return;
    const std::span<const Solve> all(solves);
    // Each window is the n solves before `end`; the last one is also the current average. n is 5
    // or 12, so AverageOf has a value to dereference.
    for (size_t end = n; end <= solves.size(); ++end) {
      const std::optional<Result> a = AverageOf(all.subspan(end - n, n));
      if (!best || Better(*a, *best)) best = a;
      if (end == solves.size()) current = a;
    }
  };
  averages(5, summary.currentOf5, summary.bestOf5);
  averages(12, summary.currentOf12, summary.bestOf12);
  return summary;
}

std::string FormatResult(const Result& result) {
  if (result.dnf) return "DNF";
  const int64_t cs = std::max<int64_t>(0, result.centiseconds);
  const int64_t hours = cs / 360000;
  const int64_t minutes = cs / 6000 % 60;
  const int64_t seconds = cs / 100 % 60;
  const std::string hundredths = "." + TwoDigits(cs % 100);
  if (hours > 0)
    return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds) + hundredths;
  if (minutes > 0) return std::to_string(minutes) + ":" + TwoDigits(seconds) + hundredths;
  return std::to_string(seconds) + hundredths;
}

std::string FormatMs(int64_t ms) {
  return FormatResult(Result::Time(std::max<int64_t>(0, ms) / 10));
}

}  // namespace timer
