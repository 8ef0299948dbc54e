// Results, WCA averages and the summary against hand-worked cases; the two
// files the times are exported as.
#include "timer/solve_times.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timer/times_export.h"

namespace timer {
namespace {

constexpr int64_t kDnf = -1;  // in the tables: a DNF solve

// Solves of these times in ms (kDnf for a DNF), no scramble or date.
std::vector<Solve> Times(const std::vector<int64_t>& ms) {
  std::vector<Solve> solves;
  for (int64_t t : ms) {
    Solve s;
    s.ms = t == kDnf ? 12000 : t;
    if (t == kDnf) s.penalty = Penalty::kDnf;
    solves.push_back(s);
  }
  return solves;
}

std::string Shown(const std::optional<Result>& r) {
  return r ? FormatResult(*r) : "-";
}

TEST(Results, TruncatedToHundredthsPlusTwoAndDnfRoundedToSecondsFromTenMinutes) {
  struct Case {
    int64_t ms;
    Penalty penalty;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {12349, Penalty::kNone, "12.34"},         // truncated, not rounded
      {12349, Penalty::kPlusTwo, "14.34"},      // two seconds on the truncated time
      {12349, Penalty::kDnf, "DNF"},            //
      {0, Penalty::kNone, "0.00"},              //
      {59999, Penalty::kNone, "59.99"},         //
      {60000, Penalty::kNone, "1:00.00"},       //
      {599999, Penalty::kNone, "9:59.99"},      // just under ten minutes
      {598500, Penalty::kPlusTwo, "10:01.00"},  // +2 past ten minutes: 10:00.50 rounds up
      {600449, Penalty::kNone, "10:00.00"},     // from ten minutes, to the nearest second
      {600500, Penalty::kNone, "10:01.00"},     //
      {3723450, Penalty::kNone, "1:02:03.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatResult(ResultOf({c.ms, c.penalty, "", 0})), c.shown) << c.ms;
  EXPECT_TRUE(Better(Result::Time(999999), Result::Dnf()));
  EXPECT_FALSE(Better(Result::Dnf(), Result::Dnf()));
  EXPECT_FALSE(Better(Result::Time(5), Result::Time(5)));
}

TEST(Averages, HandWorkedCases) {
  struct Case {
    std::vector<int64_t> ms;
    const char* average;
  };
  const std::vector<Case> cases = {
      // Five: the best and the worst dropped, the mean of three.
      {{10000, 11000, 12000, 13000, 14000}, "12.00"},
      {{14000, 10000, 13000, 11000, 12000}, "12.00"},  // in any order
      {{10000, 11000, 12000, 13000, kDnf}, "12.00"},   // one DNF is the worst
      {{kDnf, 11000, 12000, kDnf, 10000}, "DNF"},      // two make DNF
      {{kDnf, kDnf, kDnf, kDnf, kDnf}, "DNF"},
      {{12349, 12349, 12349, 12349, 12349}, "12.34"},  // the truncated times
      {{10000, 11000, 12500, 13000, 9000}, "11.17"},   // 33.50 / 3 = 11.1666 rounds up
      {{10000, 11000, 12400, 13000, 9000}, "11.13"},   // 33.40 / 3 = 11.1333 down
      // Twelve: one best and one worst dropped, the mean of ten, a half up.
      {{1000, 12340, 12340, 12340, 12340, 12340, 12340, 12340, 12340, 12340, 12390, 20000},
       "12.35"},
      {{1000, 12340, 12340, 12340, 12340, 12340, 12340, 12340, 12340, 12340, 12380, 20000},
       "12.34"},
      {{10000, 11000, 12000, 13000, kDnf, 15000, 16000, 17000, 18000, 19000, 20000, 21000},
       "16.20"},
      {{10000, 11000, kDnf, 13000, kDnf, 15000, 16000, 17000, 18000, 19000, 20000, 21000}, "DNF"},
      // Long ones: to the nearest second from ten minutes on.
      {{600000, 601000, 601500, 500, 700000}, "10:01.00"},  // 10:00, 10:01, 10:02
  };
  for (const Case& c : cases) {
    const std::vector<Solve> solves = Times(c.ms);
    EXPECT_EQ(Shown(AverageOf(solves)), c.average) << c.ms.size() << " solves, " << c.ms[0];
  }
  EXPECT_EQ(Shown(AverageOf(Times({10000, 11000}))), "-");
  // A +2 counts as the longer time.
  std::vector<Solve> plusTwo = Times({10000, 11000, 12000, 13000, 14000});
  plusTwo[0].penalty = Penalty::kPlusTwo;         // 12.00
  EXPECT_EQ(Shown(AverageOf(plusTwo)), "12.33");  // 12.00, 12.00, 13.00
}

TEST(Summary, BestAndCurrentAveragesOverEverySolveInARow) {
  struct Case {
    std::vector<int64_t> ms;
    const char* best;
    const char *currentOf5, *bestOf5;
    const char *currentOf12, *bestOf12;
  };
  const std::vector<Case> cases = {
      {{}, "-", "-", "-", "-", "-"},
      {{kDnf}, "DNF", "-", "-", "-", "-"},
      {{12000, 10000, 11000, 13000}, "10.00", "-", "-", "-", "-"},  // fewer than five
      // Windows of five: 12.00, 11.33, 13.00.
      {{12000, 10000, kDnf, 11000, 13000, 9000, 15000}, "9.00", "13.00", "11.33", "-", "-"},
      // Windows of twelve: 16.20, then 18.10 with a 30.00.
      {{10000, 11000, 12000, 13000, kDnf, 15000, 16000, 17000, 18000, 19000, 20000, 21000, 30000},
       "10.00",
       "20.00",
       "12.00",
       "18.10",
       "16.20"},
  };
  for (const Case& c : cases) {
    const Summary s = Summarise(Times(c.ms));
    EXPECT_EQ(s.count, static_cast<int>(c.ms.size()));
    EXPECT_EQ(Shown(s.best), c.best) << c.ms.size();
    EXPECT_EQ(Shown(s.currentOf5), c.currentOf5) << c.ms.size();
    EXPECT_EQ(Shown(s.bestOf5), c.bestOf5) << c.ms.size();
    EXPECT_EQ(Shown(s.currentOf12), c.currentOf12) << c.ms.size();
    EXPECT_EQ(Shown(s.bestOf12), c.bestOf12) << c.ms.size();
  }
}

TEST(Export, DatesInTheLocalTimeZone) {
  struct Case {
    int64_t ms;
    int offset;
    const char* iso;
  };
  const std::vector<Case> cases = {
      {0, 0, "1970-01-01T00:00:00+00:00"},
      {1777640587000, 120, "2026-05-01T15:03:07+02:00"},
      {1709251199999, 0, "2024-02-29T23:59:59+00:00"},  // a leap day, ms dropped
      {1709251200000, -330, "2024-02-29T18:30:00-05:30"},
      {951782400000, 60, "2000-02-29T01:00:00+01:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDate(c.ms, c.offset, true), c.iso);
    std::string plain = c.iso;
    plain = plain.substr(0, 19);
    plain[10] = ' ';
    EXPECT_EQ(FormatDate(c.ms, c.offset, false), plain);
  }
}

std::vector<Solve> ThreeSolves() {
  return {
      {12345, Penalty::kNone, "D2 L' F U2", 1777640587000},
      {12020, Penalty::kPlusTwo, "R U F' B2", 1777640660000},
      {73500, Penalty::kDnf, "F2 D B'", 1777640800000},
  };
}

TEST(Export, TextOneSolveALine) {
  // The first two in summer time, the third after the clocks went back.
  const UtcOffset offset = [](int64_t ms) { return ms < 1777640700000 ? 120 : 60; };
  EXPECT_EQ(ExportText(ThreeSolves(), offset),
            "1.    12.34       D2 L' F U2  2026-05-01 15:03:07\n"
            "2.    12.02  +2   R U F' B2  2026-05-01 15:04:20\n"
            "3.  1:13.50  DNF  F2 D B'  2026-05-01 14:06:40\n");
  EXPECT_EQ(ExportText({}, offset), "");
}

TEST(Export, CsvWithHeaderQuotedWhereNeeded) {
  std::vector<Solve> solves = ThreeSolves();
  solves[2].scramble = "F2, D \"B'\"";  // a comma and quotes are quoted
  EXPECT_EQ(ExportCsv(solves, [](int64_t) { return 0; }),
            "No.,Time,Penalty,Result,Scramble,Date\r\n"
            "1,12.34,,12.34,D2 L' F U2,2026-05-01T13:03:07+00:00\r\n"
            "2,12.02,+2,14.02,R U F' B2,2026-05-01T13:04:20+00:00\r\n"
            "3,1:13.50,DNF,DNF,\"F2, D \"\"B'\"\"\",2026-05-01T13:06:40+00:00\r\n");
}

}  // namespace
}  // namespace timer
