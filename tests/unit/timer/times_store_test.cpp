// The stored times: what is written reads back, and a stored text that is
// damaged or of another version loses nothing that can be read and keeps the
// rest aside.
#include "timer/times_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_driver.h"

namespace timer {
namespace {

const std::vector<Solve> kSolves = {
    {12345, Penalty::kNone, "D2 L' F U2 R B' D L2 U F2 R' D2 B L' U2 F D' R2 B2 L U'",
     1777640587000},
    {9020, Penalty::kPlusTwo, "R U F' B2", 1777640660000},
    {0, Penalty::kDnf, "F2 D B'", 0},
};

TEST(TimesText, ReadsBackWhatItWrites) {
  for (const std::vector<Solve>& solves : {std::vector<Solve>{}, kSolves}) {
    const DecodedTimes back = DecodeTimes(EncodeTimes(solves));
    EXPECT_EQ(back.solves, solves);
    EXPECT_EQ(back.refused, 0) << back.problem;
  }
  EXPECT_EQ(EncodeTimes({kSolves[1]}), "1\n9020;+2;1777640660000;R U F' B2");
}

TEST(TimesText, LinesThatAreNoSolveAreLeftOutTheOthersKept) {
  struct Case {
    std::string line;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {"12345;;1777640587000", "not four fields"},
      {"-5;;1777640587000;R U", "a time that is none"},
      {"12x;;1777640587000;R U", "a time that is none"},
      {"360000001;;1777640587000;R U", "a time that is none"},  // over 100 hours
      {"12345;+3;1777640587000;R U", "a penalty that is none"},
      {"12345;dnf;1777640587000;R U", "a penalty that is none"},
      {"12345;;;R U", "a date that is none"},
      {"12345;;1777640587000;R U <b>", "a scramble that is none"},
      {"12345;;1777640587000;R;U", "a scramble that is none"},
      {"12345;;1777640587000;" + std::string(300, 'R'), "a scramble that is none"},
      {"", "not four fields"},
  };
  for (const Case& c : cases) {
    const DecodedTimes d = DecodeTimes("1\n10;;5;R U\n" + c.line + "\n20;DNF;6;F");
    EXPECT_EQ(d.refused, 1) << c.line;
    EXPECT_EQ(d.problem, c.problem) << c.line;
    ASSERT_EQ(d.solves.size(), 2u) << c.line;
    EXPECT_EQ(d.solves[1].penalty, Penalty::kDnf);
  }
  const DecodedTimes other = DecodeTimes("2\n10;;5;R U");
  EXPECT_TRUE(other.solves.empty());
  EXPECT_EQ(other.refused, 2);
  EXPECT_EQ(other.problem, "not times of this version");
}

TEST(TimesStore, KeepsTheSolvesAndSetsAsideWhatItCannotRead) {
  engine::HeadlessDriver d;
  EXPECT_TRUE(LoadTimes().empty());
  ASSERT_TRUE(StoreTimes(kSolves));
  EXPECT_EQ(LoadTimes(), kSolves);
  EXPECT_TRUE(d.LogLines().empty());

  // A damaged line: the others are read, the text as stored is kept aside.
  const std::string damaged = EncodeTimes(kSolves) + "\n12;oops";
  d.prefs().SetString("TimerTimes", damaged);
  EXPECT_EQ(LoadTimes(), kSolves);
  EXPECT_TRUE(d.HasLogLine("Stored times are refused (not four fields): 1 of 4 lines"));
  EXPECT_EQ(d.prefs().GetString("TimerTimesRefused"), damaged);
  // What was kept aside first stays.
  d.prefs().SetString("TimerTimes", "9\nlater");
  EXPECT_TRUE(LoadTimes().empty());
  EXPECT_EQ(d.prefs().GetString("TimerTimesRefused"), damaged);

  // A solve that could not be read back is not written.
  std::vector<Solve> bad = kSolves;
  bad[1].scramble = "R U\nF";
  ASSERT_TRUE(StoreTimes(bad));
  EXPECT_TRUE(d.HasLogLine("A solve is not stored"));
  EXPECT_EQ(LoadTimes(), (std::vector<Solve>{kSolves[0], kSolves[2]}));
}

// Years of solves: stored in values short enough for a browser to hand
// back, read back whole; fewer later leave no old part behind.
TEST(TimesStore, ManySolvesAreStoredInPartsAndReadBackWhole) {
  engine::HeadlessDriver d;
  std::vector<Solve> many;
  for (int i = 0; i < 8000; ++i)
    many.push_back({10000 + i, i % 7 == 0 ? Penalty::kPlusTwo : Penalty::kNone, kSolves[0].scramble,
                    1777640587000 + 60000LL * i});
  ASSERT_TRUE(StoreTimes(many));
  EXPECT_TRUE(d.prefs().HasKey("TimerTimes.3"));
  for (const char* key : {"TimerTimes", "TimerTimes.2", "TimerTimes.3"})
    EXPECT_LE(d.prefs().GetString(key).size(), kChunkBytes) << key;
  EXPECT_EQ(LoadTimes(), many);
  EXPECT_TRUE(d.LogLines().empty());
  ASSERT_TRUE(StoreTimes(kSolves));
  EXPECT_FALSE(d.prefs().HasKey("TimerTimes.2"));
  EXPECT_EQ(LoadTimes(), kSolves);
}

TEST(TimesStore, InspectionIsOffUntilTurnedOn) {
  engine::HeadlessDriver d;
  EXPECT_FALSE(LoadInspection());
  StoreInspection(true);
  EXPECT_TRUE(LoadInspection());
  EXPECT_EQ(d.prefs().GetInt("TimerInspection"), 1);
  StoreInspection(false);
  EXPECT_FALSE(LoadInspection());
}

}  // namespace
}  // namespace timer
