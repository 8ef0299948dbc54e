// The timer screen driven as a user would: hold and let go to start, a tap or
// a key to stop, Escape and early releases, inspection, nothing else during
// a solve, the times kept and edited, their files, and "How do I solve
// this?" opening the solution of exactly that scramble's cube.
#include "timer/timer_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ad_manager.h"
#include "app/data.h"
#include "cube/scramble.h"
#include "platform/headless/headless_driver.h"
#include "scenes/main_menu_scene.h"
#include "scenes/solution_scene.h"
#include "scenes/timer_scene.h"
#include "shortsolve/in_process_short_solutions.h"
#include "shortsolve/random_state_scramble.h"
#include "solver/solver.h"
#include "timer/times_store.h"

namespace timer {
namespace {

using engine::Key;
using engine::TouchPhase;

constexpr uint64_t kSeed = 41;
constexpr int64_t kNow = 1777640587000;  // 2026-05-01 13:03:07 UTC
const engine::Vec2 kSpot{200, 400};      // anywhere on the screen

// The scramble the worker makes for a seed.
std::string ScrambleOf(uint64_t seed) {
  static const shortsolve::ShortSolver solver;
  RandomSource random(seed);
  return shortsolve::MakeRandomStateScramble(solver, random).text;
}

class TimerTest : public ::testing::Test {
 protected:
  TimerTest() { engine::Services().shortSolutions = &scrambles; }
  ~TimerTest() override { engine::Services().shortSolutions = nullptr; }

  void SetUp() override {
    d.RegisterScene("MainMenu", BuildMainMenu);
    d.RegisterScene("Timer", BuildTimerScene);
    d.RegisterScene("solutionListWithDynamicImages", BuildSolutionScene);
    Open();
  }
  // Opens the timer (again), as after a reload.
  void Open() {
    d.LoadScene("Timer");
    TimerScreen& t = screen();
    t.seed = kSeed;
    t.wallClock = [this] { return wall; };
    t.utcOffset = [](int64_t) { return 120; };
    d.StepFrame();
  }
  TimerScreen& screen() { return d.ComponentOf<TimerScreen>("TimerCanvas"); }
  std::string State() { return screen().StateName(); }

  // A finger down at the next frame's start, held for `seconds` of frames
  // (each frame's events are stamped with its clock).
  void Down(int finger = 0) {
    d.Touch(finger, TouchPhase::Began, kSpot);
    d.StepFrame();
  }
  void Up(int finger = 0) {
    d.Touch(finger, TouchPhase::Ended, kSpot);
    d.StepFrame();
  }
  void Wait(float seconds) { d.StepSeconds(seconds); }
  // Hold 0.4 s, let go, solve for `seconds`, tap.
  void TimedSolve(float seconds) {
    Down();
    Wait(0.4f);
    Up();
    Wait(seconds);
    Down();
    Up();
  }

  shortsolve::InProcessShortSolutions scrambles;
  engine::HeadlessDriver d;
  int64_t wall = kNow;
};

TEST_F(TimerTest, HoldLetGoAndTapTimeTheSolveOnTheScrambleShown) {
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(screen().scramble(), ScrambleOf(kSeed));
  EXPECT_EQ(d.TextOf("txt_Scramble"), ScrambleOf(kSeed));
  EXPECT_EQ(d.TextOf("txt_Time"), "0.00");
  // The next one is made ahead, while this one is shown.
  EXPECT_EQ(scrambles.scrambleRequests(), (std::vector<std::optional<uint64_t>>{kSeed, kSeed + 1}));

  const double pressed = d.Clock() + 1.0 / 60;
  Down();
  EXPECT_EQ(State(), "holding");
  EXPECT_NE(d.Object("TimerCanvas").role().find("solving"), std::string::npos);
  Wait(0.2f);
  EXPECT_EQ(State(), "holding");
  Wait(0.15f);
  EXPECT_EQ(State(), "ready");
  Up();
  const double started = d.Clock();
  EXPECT_EQ(State(), "running");
  EXPECT_GT(started - pressed, 0.3);
  Wait(1.5f);
  EXPECT_NEAR(screen().ElapsedSeconds(), 1.5, 0.02);
  EXPECT_EQ(d.TextOf("txt_Time"), FormatMs(static_cast<int64_t>(screen().ElapsedSeconds() * 1000)));
  Down();
  const double stopped = d.Clock();
  EXPECT_EQ(State(), "idle");
  Up();  // the stopping tap's release starts nothing
  EXPECT_EQ(State(), "idle");

  ASSERT_EQ(screen().solves().size(), 1u);
  const Solve& s = screen().solves()[0];
  EXPECT_NEAR(static_cast<double>(s.ms), (stopped - started) * 1000, 1.0);
  EXPECT_EQ(s.penalty, Penalty::kNone);
  EXPECT_EQ(s.scramble, ScrambleOf(kSeed));
  EXPECT_EQ(s.date, kNow);
  EXPECT_EQ(d.TextOf("txt_Time"), FormatMs(s.ms));
  // The scramble made ahead is shown at once, and another is asked for.
  EXPECT_EQ(screen().scramble(), ScrambleOf(kSeed + 1));
  EXPECT_EQ(scrambles.scrambleRequests().size(), 3u);
  // Kept at once, as the stored form says.
  EXPECT_EQ(DecodeTimes(d.prefs().GetString("TimerTimes")).solves, screen().solves());
}

TEST_F(TimerTest, TheEventsTimesCountNotTheFrames) {
  // A finger down 0.05 s into a long frame, up 0.35 s later, down again
  // 2.25 s after that: 2.25 s, however the frames fall.
  d.SetFrameSeconds(0.1f);
  const double t0 = d.Clock();
  d.Touch(0, TouchPhase::Began, kSpot, t0 + 0.05);
  d.StepFrames(4);
  d.Touch(0, TouchPhase::Ended, kSpot, t0 + 0.40);
  d.StepFrame();
  d.StepFrames(23);
  d.Touch(0, TouchPhase::Began, kSpot, t0 + 2.65);
  d.StepFrame();
  ASSERT_EQ(screen().solves().size(), 1u);
  EXPECT_EQ(screen().solves()[0].ms, 2250);
}

TEST_F(TimerTest, TheSpaceBarStartsAnyKeyStopsEscapeCancels) {
  d.PressKey(Key::Space);
  d.StepFrame();
  Wait(0.35f);
  EXPECT_EQ(State(), "ready");
  d.ReleaseKey(Key::Space);
  d.StepFrame();
  EXPECT_EQ(State(), "running");
  Wait(1.0f);
  d.PressKey(Key::A);  // any key
  d.StepFrame();
  EXPECT_EQ(State(), "idle");
  ASSERT_EQ(screen().solves().size(), 1u);
  EXPECT_NEAR(static_cast<double>(screen().solves()[0].ms), 1000, 20);

  // Released too early: nothing starts. Escape drops a running solve.
  d.PressKey(Key::Space);
  d.StepFrame();
  Wait(0.1f);
  d.ReleaseKey(Key::Space);
  d.StepFrame();
  EXPECT_EQ(State(), "idle");
  const std::string scramble = screen().scramble();
  Down();
  Wait(0.4f);
  Up();
  EXPECT_EQ(State(), "running");
  d.PressKey(Key::Escape);
  d.StepFrame();
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(screen().solves().size(), 1u);
  EXPECT_EQ(screen().scramble(), scramble);  // the same scramble, to try again
  // The back gesture drops one too, and stays on the timer.
  Down();
  EXPECT_TRUE(d.world().Back());
  d.StepFrame();
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(d.sceneName(), "Timer");
}

TEST_F(TimerTest, NothingElseReactsDuringASolve) {
  Down();
  Wait(0.4f);
  Up();
  ASSERT_EQ(State(), "running");
  const std::string scramble = screen().scramble();
  for (const char* button :
       {"btn_NextScramble", "btn_HowToSolve", "btn_Inspection", "btn_Times", "btn_MainMenu"})
    (void)d.PressButton(button);
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "Timer");
  EXPECT_EQ(screen().scramble(), scramble);
  EXPECT_FALSE(d.IsShown("TimesPanel"));
  EXPECT_FALSE(screen().stopwatch().inspection());
  // A second finger stops it, like the first.
  Down(1);
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(screen().solves().size(), 1u);
}

// The space bar pressed while a full-screen advert is up (one may come as the
// screen opens) is the advert's.
TEST_F(TimerTest, AFullScreenAdvertTakesTheKeys) {
  AdManager* ads = AdManager::Instance;
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(ads->enabled);
  ads->ShowVideo();  // loads it
  const auto handles = d.ads().HandlesOf(engine::FakeAdsSdk::Kind::Interstitial);
  ASSERT_FALSE(handles.empty());
  d.ads().CompleteLoad(handles.back());
  ads->ShowVideo();
  ASSERT_TRUE(ads->FullScreenShowing());
  d.PressKey(Key::Space);
  d.StepFrame();
  EXPECT_EQ(State(), "idle");
  d.ads().Close(handles.back());
  d.ReleaseKey(Key::Space);
  d.StepFrame();
  d.PressKey(Key::Space);
  d.StepFrame();
  EXPECT_EQ(State(), "holding");
}

TEST_F(TimerTest, InspectionGivesItsPenalties) {
  d.Press("btn_Inspection");
  EXPECT_EQ(d.prefs().GetInt("TimerInspection"), 1);
  struct Case {
    float inspect;  // seconds from the tap to letting go
    Penalty penalty;
    const char* shown;  // the time shown just before letting go
  };
  const std::vector<Case> cases = {
      {10.0f, Penalty::kNone, "6"},
      {16.0f, Penalty::kPlusTwo, "+2"},
      {17.5f, Penalty::kDnf, "DNF"},
  };
  for (const Case& c : cases) {
    Down();
    Up();
    EXPECT_EQ(State(), "inspection");
    Wait(c.inspect - 0.45f);
    Down();
    Wait(0.4f);
    EXPECT_EQ(d.TextOf("txt_Time"), c.shown);
    Up();
    EXPECT_EQ(State(), "running");
    Wait(1.0f);
    Down();
    Up();
    EXPECT_EQ(screen().solves().back().penalty, c.penalty) << c.inspect;
  }
  // Kept for the next visit.
  Open();
  EXPECT_TRUE(screen().stopwatch().inspection());
  EXPECT_EQ(screen().solves().size(), 3u);
}

TEST_F(TimerTest, TheTimesListedWithAveragesPenaltiesDeleteAndUndo) {
  // Five solves of 10, 11, 12, 13 and 14 s, a minute apart.
  for (int i = 0; i < 5; ++i) {
    TimedSolve(10.0f + static_cast<float>(i));
    wall += 60000;
  }
  ASSERT_EQ(screen().solves().size(), 5u);
  // Best and the average of five under the time (12.00 give or take the
  // frames the solves were measured in).
  EXPECT_EQ(d.TextOf("txt_QuickValue0"), FormatResult(ResultOf(screen().solves()[0])));
  EXPECT_EQ(d.TextOf("txt_QuickValue1").substr(0, 3), "12.");
  EXPECT_EQ(d.TextOf("txt_QuickValue2"), "\u2013");

  d.Press("btn_Times");
  ASSERT_TRUE(d.IsShown("TimesPanel"));
  EXPECT_EQ(d.TextOf("txt_SolveCount"), "Solves: 5");
  // Newest first; the arrows go through the list.
  EXPECT_EQ(d.TextOf("btn_Time0").substr(0, 3), "5. ");
  EXPECT_EQ(d.TextOf("btn_Time4").substr(0, 3), "1. ");
  EXPECT_FALSE(d.IsShown("SelectedBar"));
  d.PressKey(Key::UpArrow);  // the newest
  d.StepFrame();
  EXPECT_EQ(screen().selected(), 4);
  d.PressKey(Key::DownArrow);
  d.StepFrame();
  d.PressKey(Key::DownArrow);
  d.StepFrame();
  EXPECT_EQ(screen().selected(), 2);
  EXPECT_NE(d.Object("btn_Time2").role().find("selected"), std::string::npos);
  EXPECT_EQ(d.TextOf("txt_Selected").substr(0, 26), "Solve 3, 2026-05-01 15:05:");

  // The fastest (10 s) gets +2: 12.xx, still dropped as... the best is now 11.
  d.Press("btn_Time4");
  EXPECT_EQ(screen().selected(), 0);
  d.Press("btn_PlusTwo");
  EXPECT_EQ(screen().solves()[0].penalty, Penalty::kPlusTwo);
  EXPECT_NE(d.TextOf("btn_Time4").find("(+2)"), std::string::npos);
  EXPECT_EQ(d.TextOf("txt_StatBest0"), FormatResult(ResultOf(screen().solves()[1])));
  d.Press("btn_PlusTwo");  // off again
  EXPECT_EQ(screen().solves()[0].penalty, Penalty::kNone);
  // Two DNFs make the average DNF.
  d.Press("btn_Dnf");
  d.Press("btn_Time0");
  d.Press("btn_Dnf");
  EXPECT_EQ(d.TextOf("txt_StatNow1"), "DNF");
  EXPECT_EQ(d.TextOf("btn_Time0").substr(0, 9), "5. DNF (1");

  // Deleted, and brought back by Undo, in its place.
  const std::vector<Solve> before = screen().solves();
  d.Press("btn_Time2");
  d.Press("btn_Delete");
  EXPECT_EQ(screen().solves().size(), 4u);
  EXPECT_EQ(DecodeTimes(d.prefs().GetString("TimerTimes")).solves.size(), 4u);
  EXPECT_TRUE(d.IsShown("UndoBar"));
  d.Press("btn_UndoDelete");
  EXPECT_EQ(screen().solves(), before);
  EXPECT_FALSE(d.IsShown("UndoBar"));

  // Escape closes the panel; a reload keeps everything.
  d.PressKey(Key::Escape);
  d.StepFrame();
  EXPECT_FALSE(d.IsShown("TimesPanel"));
  Open();
  EXPECT_EQ(screen().solves(), before);
}

TEST_F(TimerTest, ThePlotShowsTheTimesByDate) {
  const std::vector<int64_t> dates = {kNow, kNow + 3600000, kNow + 4 * 3600000};
  for (int64_t date : dates) {
    wall = date;
    TimedSolve(date == kNow ? 20.0f : 10.0f);
  }
  d.Press("btn_Times");
  const auto place = [&](int k) { return *d.Object("PlotPoint" + std::to_string(k)).uiRect(); };
  EXPECT_FLOAT_EQ(place(0).x, 0.02f);  // the first date at the left
  EXPECT_NEAR(place(1).x, 0.02f + 0.96f * 0.25f, 1e-4);
  EXPECT_FLOAT_EQ(place(2).x, 0.98f);  // the last at the right
  EXPECT_LT(place(0).y, place(1).y);   // the slow one higher up
  EXPECT_EQ(d.TextOf("txt_PlotTop").substr(0, 3), "20.");
  EXPECT_EQ(d.TextOf("txt_PlotBottom").substr(0, 3), "10.");
}

TEST_F(TimerTest, ExportAsTextAndCsv) {
  EXPECT_FALSE(d.Interactable("btn_Export"));  // nothing to export yet
  TimedSolve(3.0f);
  TimedSolve(4.0f);
  d.Press("btn_Times");
  d.Press("btn_Export");
  ASSERT_TRUE(d.IsShown("ExportDialog"));
  d.Press("btn_ExportText");
  d.Press("btn_ExportCsv");
  const auto& files = d.downloads().Files();
  ASSERT_EQ(files.size(), 2u);
  const UtcOffset offset = [](int64_t) { return 120; };
  EXPECT_EQ(files[0].name, "cube-tutor-times-2026-05-01.txt");
  EXPECT_EQ(files[0].type, "text/plain;charset=utf-8");
  EXPECT_EQ(files[0].contents, ExportText(screen().solves(), offset));
  EXPECT_EQ(files[1].name, "cube-tutor-times-2026-05-01.csv");
  EXPECT_EQ(files[1].contents, ExportCsv(screen().solves(), offset));
  EXPECT_EQ(d.TextOf("txt_ExportNote"), "Saved as cube-tutor-times-2026-05-01.csv");
  d.downloads().Refuse(true);
  d.Press("btn_ExportText");
  EXPECT_EQ(d.TextOf("txt_ExportNote"), "This browser could not save the file.");
}

// The solution opened is the teaching solver's of the scramble's cube, as
// the app holds it: the step view starts from exactly that cube.
TEST_F(TimerTest, HowDoISolveThisOpensTheSolutionOfThatCube) {
  const std::string first = screen().scramble();
  TimedSolve(2.0f);
  for (bool fromList : {false, true}) {
    if (fromList) {
      Open();
      d.Press("btn_Times");
      d.Press("btn_Time0");
      d.Press("btn_HowToSolveSelected");
    } else {
      d.Press("btn_HowToSolve");
    }
    const std::string scramble = fromList ? first : ScrambleOf(kSeed + 1);
    d.StepFrame();
    ASSERT_EQ(d.sceneName(), "solutionListWithDynamicImages") << fromList;
    const Grid cube = scramble::ScrambledCube(scramble::Read(scramble).moves);
    EXPECT_EQ(d.ComponentOf<Data>("Global").originalCube, cube);
    MovesTest solver;
    solver.cube = cube;
    solver.GenerateSolution();
    EXPECT_EQ(d.prefs().GetString("Solution"), solver.completeSolution);
    d.StepFrame();
    EXPECT_FALSE(d.HasLogLine(
        "The entered cube does not match the stored solution; it is shown on the cube that the "
        "solution solves"));
    d.LoadScene("MainMenu");
    d.StepFrame();
  }
}

TEST_F(TimerTest, WithoutTheScrambleMakerAScrambleOfRandomMoves) {
  scrambles.SetUnavailable(true, "the worker did not load");
  d.Press("btn_NextScramble");  // the one made ahead
  d.Press("btn_NextScramble");
  d.StepFrame();
  const std::string fallback = screen().scramble();
  EXPECT_EQ(scramble::Read(fallback).moves.size(), 25u);
  EXPECT_EQ(d.TextOf("txt_ScrambleNote"),
            "The scramble maker could not start, so this scramble is random moves.");
  TimedSolve(1.0f);
  EXPECT_EQ(screen().solves().back().scramble, fallback);
  // Once it works again, random-state scrambles come back.
  scrambles.SetUnavailable(false);
  d.Press("btn_NextScramble");
  d.StepFrame();
  d.Press("btn_NextScramble");
  d.StepFrame();
  EXPECT_LE(scramble::Read(screen().scramble()).moves.size(), 21u);
  EXPECT_EQ(d.TextOf("txt_ScrambleNote"), "");
}

TEST_F(TimerTest, AScrambleStillBeingMadeIsWaitedFor) {
  scrambles.Hold(true);
  d.Press("btn_NextScramble");  // the one made ahead is shown
  d.Press("btn_NextScramble");  // the next is still being made
  d.StepFrame();
  EXPECT_EQ(State(), "waiting");
  EXPECT_EQ(d.TextOf("txt_ScrambleNote"), "Making a scramble…");
  EXPECT_FALSE(d.IsShown(cube_model::kCubeName));
  Down();  // no solve without a scramble
  Up();
  EXPECT_EQ(State(), "waiting");
  scrambles.Hold(false);
  d.StepFrame();
  EXPECT_EQ(State(), "idle");
  EXPECT_TRUE(d.IsShown(cube_model::kCubeName));
}

// The scramble made ahead and not shown is the first one of the next visit
// (shown at once, without waiting for the worker), and only once.
TEST_F(TimerTest, TheScrambleMadeAheadOpensTheNextVisit) {
  EXPECT_EQ(d.prefs().GetString("TimerNextScramble"), ScrambleOf(kSeed + 1));
  d.LoadScene("Timer");
  scrambles.Hold(true);  // the worker still starting
  d.StepFrame();
  EXPECT_EQ(screen().scramble(), ScrambleOf(kSeed + 1));
  EXPECT_EQ(State(), "idle");
  EXPECT_FALSE(d.prefs().HasKey("TimerNextScramble"));
  scrambles.Hold(false);
  d.StepFrame();
  const std::string ahead = d.prefs().GetString("TimerNextScramble");
  EXPECT_FALSE(ahead.empty());
  EXPECT_NE(ahead, ScrambleOf(kSeed + 1));
  d.Press("btn_NextScramble");
  EXPECT_EQ(screen().scramble(), ahead);
}

// The still cube shows the scramble's cube held White on top, Green in front.
TEST_F(TimerTest, TheCubeShowsTheScrambleInItsHold) {
  const Grid cube = scramble::ScrambledCube(scramble::Read(screen().scramble()).moves);
  for (int face = 0; face < 6; ++face)
    for (int i = 0; i < 9; ++i) {
      const std::string name = notation::StickerName({face, i});
      EXPECT_EQ(cube_model::ColourOf(d.MaterialOf(name)), cube[face][i]) << name;
    }
  const engine::Quat held = d.Object(cube_model::kCubeName).rotation();
  EXPECT_EQ(cube_model::FaceTowards(held, engine::kUp), BOTTOM);  // White's face
  EXPECT_EQ(cube_model::FaceTowards(held, -engine::kForward), FRONT);
}

}  // namespace
}  // namespace timer
