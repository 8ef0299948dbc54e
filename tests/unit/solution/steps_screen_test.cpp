// The step-by-step solution screen in its scene: start, walking the plan,
// progress, layer messages, tutorial, pictures, and a stored solution that
// is missing or cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ad_manager.h"
#include "app/lang.h"
#include "capture/capture_screen.h"
#include "cube3d/cube_model.h"
#include "scenes/capture_scene.h"
#include "screen_fixtures.h"
#include "solution/plan.h"
#include "solution/plan_text.h"
#include "solution/starting_cube.h"

namespace {

using solution_test::SolutionScene;
using solution_test::Solve;
using solution_test::Solved;

// The static table is read on the first call and kept for the rest of the run, so the first call
// has to come from inside a test, while that test's driver and its services exist.
const Lang& English() {
  // Read through the services of the test's driver.
  static const Lang lang(kLanguagePack, "English");
  return lang;
}

// The fixture the tests below share. Tests reach the screen in two ways: through its buttons, as a
// user does, or by calling steps() directly where a button is off or only the position matters.
class Steps : public SolutionScene {
 protected:
  // Goes through the button, unlike steps().Next(), so it also depends on the button being usable.
  bool Next() { return d.PressButton("Next_Step"); }
  // The set (0 to 15) and the step inside it. A set that is already solved has the single position
  // (set, 0).
  std::pair<int, int> Position() { return {steps().currentStep, steps().currentSubStep}; }
};

TEST_F(Steps, StartsOnTheFirstStepWithItsNameOrientationAndPictures) {
  const Solved s = Solve(1);
  Open(s);
  ASSERT_EQ(steps().state(), InstructiveSteps::State::Solution);
  EXPECT_EQ(Position(), std::make_pair(0, 0));
  EXPECT_EQ(TextIn(stepsView(), "InstructionsText"), English().getString("Step0"));
  EXPECT_TRUE(d.IsShown("Next_Step"));
  EXPECT_TRUE(d.Interactable("Next_Step"));
  EXPECT_FALSE(d.Interactable("Previous_Step"));
  EXPECT_EQ(d.TextOf("txt_MainMenu"), English().getString("MainMenu"));
  // Open counts the user as tutored unless told otherwise, so nothing covers the first step here.
  EXPECT_FALSE(d.IsShown("Tutorial"));

  // The first step's pictures: the entered cube as seen from the step's side.
  const auto& set = steps().instructions->sets[0];
  // steps[0] is read just below, and a set that needs nothing has no step to show; this guards the
  // choice of seed.
  ASSERT_FALSE(set.alreadySolved) << "pick a scramble whose white-orange edge needs moves";
  const auto& step = set.steps[0];
  EXPECT_EQ(step.cube, s.cube);
  // The text is a fixed opening followed by the name of the side, whose key is built by appending
  // the step's orientation.
  EXPECT_EQ(TextIn(stepsView(), "OrientationText"),
            English().getString("OrientaitionTop") +
                English().getString("Orientaition" + step.orientation));
  MyCube view(s.cube);
  // The pictures show the cube as held for this step, so the expected colours come from the FRONT
  // face after turning the whole cube, not from the entered grid's own front.
  const Grid seen = view.RotateCube(step.orientation, s.cube);
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(Picture(stepsView(), 0, k),
              "0" + std::to_string(k) + notation::ColourLetter(seen[FRONT][k]));
  // One slot per move: a step of three moves uses slots 0 to 2 and leaves 3 to 15 inactive.
  const int moves = static_cast<int>(plan::Split(step.rawSteps, ' ').size());
  EXPECT_EQ(steps().shownSlots(), moves);
  for (int slot = 0; slot < 16; ++slot)
    EXPECT_EQ(Slot(stepsView(), slot)->activeSelf(), slot < moves);
}

TEST_F(Steps, WalksEveryStepWithProgressAndStopsAtTheEnd) {
  const Solved s = Solve(2);
  Open(s);
  const Instructions& plan = *steps().instructions;
  std::vector<std::pair<int, int>> expected;
  for (int set = 0; set < 16; ++set) {
    // A solved set still takes up one position on the walk, so it counts as one here whatever its
    // NumSteps.
    const int n = plan.sets[set].alreadySolved ? 1 : plan.sets[set].NumSteps;
    for (int sub = 0; sub < n; ++sub) expected.push_back({set, sub});
  }
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(Position(), expected[i]) << i;
    const auto [set, sub] = expected[i];
    const int n = plan.sets[set].NumSteps;
    // Each set is worth one unit of the bar, shared equally by its steps: the second of four steps
    // in set 3 gives 3 + 2/4 = 3.5. A set without steps counts as done on arrival, which also
    // avoids dividing by zero. The last position gives 16.
    const float progress = n ? set + (sub + 1.0f) / n : set + 1.0f;
    EXPECT_FLOAT_EQ(d.SliderValue("ProgressBar"), progress) << set << "/" << sub;
    // The button depends on the set alone: it stays off on the later steps of set 0 as well.
    EXPECT_EQ(d.Interactable("Previous_Step"), set != 0);
    EXPECT_EQ(TextIn(stepsView(), "InstructionsText"),
              English().getString("Step" + std::to_string(set)));
    // The layer messages come up on this walk too. Each is closed first, so that Next is pressed
    // with nothing over it.
    if (d.IsShown("MessageBox")) d.Press("btn_CloseMessage");
    if (i + 1 < expected.size()) {
      ASSERT_TRUE(Next()) << i;
    }
  }
  EXPECT_FALSE(d.Interactable("Next_Step"));
  EXPECT_FLOAT_EQ(d.SliderValue("ProgressBar"), 16.0f);
  // This holds for a last set that has steps. When the last set is already solved, Next returns
  // true there instead, as the solved cube's test shows.
  EXPECT_FALSE(steps().Next());
  EXPECT_EQ(Position(), expected.back());
  // The screen's own cube is turned along with the walk, so a step applied twice or left out would
  // show here.
  EXPECT_TRUE(steps().myCube.IsSolved());

  // And all the way back.
  for (size_t i = expected.size() - 1; i > 0; --i) {
    // Called directly because the button is off throughout set 0, while the steps inside that set
    // still have to be walked back.
    steps().PreviousStep();
    ASSERT_EQ(Position(), expected[i - 1]) << i;
  }
  EXPECT_FALSE(steps().Previous());
  EXPECT_FALSE(d.Interactable("Previous_Step"));
}

TEST_F(Steps, LayerMessagesShowOncePerRunAndTheAdvertWaitsUntilOneIsClosed) {
  const Solved s = Solve(3);
  Open(s);
  // The screen starts loading the full-screen advert; it arrives at once.
  const auto interstitials = d.ads().HandlesOf(engine::FakeAdsSdk::Kind::Interstitial);
  ASSERT_EQ(interstitials.size(), 1u);
  // Completing the load makes the advert ready to show; without it the zero counts below would
  // prove nothing.
  d.ads().CompleteLoad(interstitials[0]);
  // Not over the steps on the way, nor over the message.
  while (steps().currentStep < 8) {
    // The last pass of this loop enters set 8 and brings up the message, so the count is also
    // checked with the message open.
    steps().NextStep();
    EXPECT_EQ(d.ads().ShowCount(), 0);
  }
  EXPECT_TRUE(d.IsShown("Blocker"));
  EXPECT_TRUE(d.IsShown("MessageBox"));
  EXPECT_EQ(d.TextOf("txt_Message"), English().getString("Layer1Solved"));
  EXPECT_EQ(d.ads().ShowCount(), 0);
  // Each message has its own flag in the run's data, set when it is shown; the second must still
  // be unset here.
  EXPECT_TRUE(data().Layer1SolvedVisited);
  EXPECT_FALSE(data().Layer2SolvedVisited);
  d.Press("btn_CloseMessage");
  EXPECT_FALSE(d.IsShown("MessageBox"));
  EXPECT_FALSE(d.IsShown("Blocker"));
  EXPECT_EQ(d.ads().ShowCount(), 1) << "once the message is closed";

  while (steps().currentStep > 7) steps().PreviousStep();
  while (steps().currentStep < 11) steps().NextStep();
  // Going back to set 7 and on to 11 has entered set 8 a second time, and the flag kept the
  // message away.
  EXPECT_FALSE(d.IsShown("MessageBox"));
  // Set 11 may have several steps, so one call need not reach set 12; the loop after it finishes
  // the way.
  steps().NextStep();
  while (steps().currentStep < 12) steps().NextStep();
  EXPECT_TRUE(d.IsShown("MessageBox"));
  EXPECT_EQ(d.TextOf("txt_Message"), English().getString("Layer2Solved"));
  d.Press("btn_CloseMessage");
  EXPECT_EQ(d.ads().ShowCount(), 1) << "at most once a run";

  // A new solution in the same run shows neither message.
  d.LoadScene(solution_test::kScene);
  // Loading the scene again builds a new screen, but the flags belong to the run and outlive it.
  // The walk to set 13 therefore passes both 8 and 12 in silence.
  d.StepFrame();
  while (steps().currentStep < 13) steps().NextStep();
  EXPECT_FALSE(d.IsShown("MessageBox"));
  EXPECT_FALSE(d.IsShown("Blocker"));
}

TEST_F(Steps, TheSecondLayerMessageOnlyComesAtSetTwelve) {
  const Solved s = Solve(4);
  Open(s);
  // With the first message marked as seen, set 8 stays silent and a message box can only come from
  // the second one.
  data().Layer1SolvedVisited = true;
  while (steps().currentStep < 12) {
    steps().NextStep();
    // The step that enters set 12 is left out, since that is where the message is due.
    if (steps().currentStep < 12) {
      EXPECT_FALSE(d.IsShown("MessageBox")) << steps().currentStep;
    }
  }
  EXPECT_EQ(d.TextOf("txt_Message"), English().getString("Layer2Solved"));
}

// The solved cube turned by `moves` (cube frame) and the solver's text for it.
Solved SolveFrom(const std::string& moves) {
  MyCube cube(SolvedGrid());
  // Naming every move as seen from "Front" keeps them all in the cube's own frame, with no turn of
  // the whole cube between them.
  for (const std::string& m : plan::Split(moves, ' ')) cube.Move(m, "Front");
  MovesTest solver;
  solver.cube = cube.cube;
  Solved s;
  // The solver was given its own copy of the grid, so this is still the cube before solving.
  s.cube = cube.cube;
  solver.GenerateSolution();
  s.text = solver.completeSolution;
  return s;
}

TEST_F(Steps, ASolvedCubeShowsEverySetAsAlreadySolved) {
  // No moves leave the cube solved, so all sixteen sets have nothing to do.
  const Solved s = SolveFrom("");
  Open(s);
  ASSERT_EQ(steps().state(), InstructiveSteps::State::Solution);
  EXPECT_EQ(TextIn(stepsView(), "InstructionsText"), English().getString("Step0"));
  EXPECT_EQ(TextIn(stepsView(), "OrientationText"), English().getString("Already Solved"));
  for (int slot = 0; slot < 16; ++slot) {
    EXPECT_FALSE(Slot(stepsView(), slot)->activeSelf());
    // Hiding the slots is not enough here: their images must be empty too, unlike after a shorter
    // step, where the old ones are kept.
    for (int i = 0; i < 22; ++i) EXPECT_FALSE(Sprite(stepsView(), slot, i));
  }
  EXPECT_FLOAT_EQ(d.SliderValue("ProgressBar"), 1.0f);
  EXPECT_FALSE(d.Interactable("Previous_Step"));
  EXPECT_TRUE(d.Interactable("Next_Step"));

  // Each set has one position, so fifteen presses lead from set 0 to set 15. A layer message that
  // comes up on the way does not stop them and is closed afterwards.
  for (int set = 1; set < 16; ++set) d.Press("Next_Step");
  if (d.IsShown("MessageBox")) d.Press("btn_CloseMessage");
  EXPECT_EQ(steps().currentStep, 15);
  // The end has nothing to play: the finish card shows at once, and once
  // closed, Next (on at the end after the card) shows it again.
  ASSERT_TRUE(steps().FinishShown());
  // Closing the card must leave Next usable, as it is the way to see the card again.
  d.Press("btn_CloseFinish");
  EXPECT_TRUE(d.Interactable("Next_Step"));
  EXPECT_TRUE(steps().Next());  // already solved at the end: true, and nothing moves
  // NextStep brings the card back without moving, so the position and the bar checked below stay
  // at the end.
  steps().NextStep();
  EXPECT_TRUE(steps().FinishShown());
  EXPECT_EQ(steps().currentStep, 15);
  EXPECT_EQ(steps().currentSubStep, 0);
  EXPECT_FLOAT_EQ(d.SliderValue("ProgressBar"), 16.0f);
}

TEST_F(Steps, PreviousIntoAnAlreadySolvedSetLandsOnItsOnlyPosition) {
  // Only the last layer is out of place: sets 0 to 11 need nothing.
  const Solved s = SolveFrom("R U R' U R U U R'");
  Open(s);
  const Instructions& plan = *steps().instructions;
  int first = 0;
  while (first < 16 && plan.sets[first].alreadySolved) ++first;
  // Both bounds guard the scramble: below 12 the first two layers would be disturbed, and at 16
  // there would be no set with steps to go back from.
  ASSERT_GE(first, 12);
  ASSERT_LT(first, 16);
  while (steps().currentStep < first) {
    steps().NextStep();
    if (d.IsShown("MessageBox")) d.Press("btn_CloseMessage");
  }
  ASSERT_EQ(Position(), std::make_pair(first, 0));
  steps().PreviousStep();
  // For a set without steps, NumSteps - 1 would give -1; the landing position has to be 0.
  EXPECT_EQ(Position(), std::make_pair(first - 1, 0));
}

TEST_F(Steps, PreviousFromASetsFirstStepLandsOnTheLastStepBefore) {
  for (uint64_t seed = 100;; ++seed) {
    // The loop has no end condition of its own, so this assertion is what stops it, after seeds
    // 100 to 199.
    ASSERT_LT(seed, 200u) << "no scramble with a set of several steps followed by one with steps";
    const Solved s = Solve(seed);
    d.prefs().SetString("Solution", s.text);
    d.LoadScene(solution_test::kScene);
    // The entered cube has to be in place before the first frame, in which the screen compares it
    // with the stored solution.
    data().originalCube = s.cube;
    d.StepFrame();
    const Instructions& plan = *steps().instructions;
    int k = 8;
    while (k < 15 && !(plan.sets[k].NumSteps >= 2 && !plan.sets[k + 1].alreadySolved)) ++k;
    // The search looks at sets 8 to 14, so that k + 1 is still a set; 15 means that this seed has
    // no fitting pair.
    if (k == 15) continue;
    while (steps().currentStep < k + 1) steps().NextStep();
    ASSERT_EQ(Position(), std::make_pair(k + 1, 0));
    steps().PreviousStep();
    // Steps count from 0: going back into a set of three steps lands on (k, 2), not on its first
    // step.
    EXPECT_EQ(Position(), std::make_pair(k, plan.sets[k].NumSteps - 1));
    return;
  }
}

TEST_F(Steps, AShorterStepClearsTheBordersOfTheSlotsItDoesNotUse) {
  for (uint64_t seed = 200;; ++seed) {
    ASSERT_LT(seed, 300u) << "no scramble with a long step followed by a shorter one";
    const Solved s = Solve(seed);
    d.prefs().SetString("Solution", s.text);
    d.LoadScene(solution_test::kScene);
    data().originalCube = s.cube;
    d.StepFrame();
    int before = steps().shownSlots();
    bool found = false;
    while (!found && d.Interactable("Next_Step")) {
      if (d.IsShown("MessageBox")) d.Press("btn_CloseMessage");
      const auto& set = steps().instructions->sets[steps().currentStep];
      // Only a set with steps fills the slots, so `before` is taken only while such a set is on
      // the screen.
      const bool drawn = !set.alreadySolved;
      if (drawn) before = steps().shownSlots();
      steps().NextStep();
      const auto& next = steps().instructions->sets[steps().currentStep];
      // A solved set on either side empties the slots altogether, which is a different case from
      // one step replacing a longer one.
      if (!drawn || next.alreadySolved) continue;
      const int after = steps().shownSlots();
      if (after == 0 || after >= before) continue;
      found = true;
      // These are the slots that the longer step used and the shorter one does not: after five
      // moves and then three, slots 3 and 4.
      for (int slot = after; slot < before; ++slot) {
        // Image 21 is the border. It must be cleared even though the slot is hidden, while image 0
        // stays as it was.
        EXPECT_FALSE(Sprite(stepsView(), slot, 21)) << slot;
        EXPECT_TRUE(Sprite(stepsView(), slot, 0)) << slot;  // the rest is kept, out of sight
        EXPECT_FALSE(Slot(stepsView(), slot)->activeSelf()) << slot;
      }
      for (int slot = 0; slot < after; ++slot) EXPECT_TRUE(Slot(stepsView(), slot)->activeSelf());
    }
    if (found) return;
  }
}

TEST_F(Steps, TheTutorialShowsOnFirstUseOnly) {
  const Solved s = Solve(5);
  Open(s, /*tutored=*/false);
  ASSERT_TRUE(d.IsShown("Tutorial"));
  for (int page = 0; page < 5; ++page) {
    for (int other = 0; other < 5; ++other)
      EXPECT_EQ(d.IsShown("TutorialPage" + std::to_string(other)), other == page) << page;
    EXPECT_EQ(d.TextOf("txt_Tutorial" + std::to_string(page)),
              English().getString("SolutionTut" + std::to_string(page)));
    // Checked before each press, the last page included: the tutorial counts as seen only once it
    // has been left.
    EXPECT_FALSE(d.prefs().HasKey("SolutionTutored"));
    d.Press("btn_NextTut");
  }
  EXPECT_FALSE(d.IsShown("Tutorial"));
  EXPECT_EQ(d.prefs().GetInt("SolutionTutored"), 1);

  d.LoadScene(solution_test::kScene);
  d.StepFrame();
  EXPECT_FALSE(d.IsShown("Tutorial"));

  // A stored 0 counts as not yet tutored, just like a missing key.
  d.prefs().SetInt("SolutionTutored", 0);
  d.LoadScene(solution_test::kScene);
  d.StepFrame();
  ASSERT_TRUE(d.IsShown("Tutorial"));
  d.Press("btn_SkipTutorial");
  EXPECT_FALSE(d.IsShown("Tutorial"));
  // Skipping stores the same mark as reading to the end, so the tutorial does not come back either
  // way.
  EXPECT_EQ(d.prefs().GetInt("SolutionTutored"), 1);
}

TEST_F(Steps, WithoutASolutionItSaysSoAndOffersTheCaptureScreen) {
  struct Case {
    const char* what;
    // No value means that the key is deleted, which is not the same as storing an empty text,
    // though both give the same notice.
    std::optional<std::string> text;
    const char* key;
  };
  const Solved s = Solve(6);
  // The last two texts are cut from a good solution, so they begin well and fail only later. The
  // last one relies on the text holding the "TopYellowCorner" tag, before which it ends.
  const std::vector<Case> cases = {
      {"nothing stored", std::nullopt, "SolutionMissing"},
      {"empty", std::string(), "SolutionMissing"},
      {"garbage", std::string("\x01\xff<b>RightWhiteEdge</b>\n"), "SolutionUnreadable"},
      {"cut short", s.text.substr(0, s.text.size() / 2), "SolutionUnreadable"},
      {"unsolvable cube", s.text.substr(0, s.text.find("TopYellowCorner")), "SolutionUnreadable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With the mark gone the tutorial would be due, so its absence below shows that the notice
    // takes precedence over it.
    d.prefs().DeleteKey("SolutionTutored");
    if (c.text)
      d.prefs().SetString("Solution", *c.text);
    else
      d.prefs().DeleteKey("Solution");
    d.LoadScene(solution_test::kScene);
    d.StepFrame();
    EXPECT_NE(steps().state(), InstructiveSteps::State::Solution);
    EXPECT_TRUE(d.IsShown("SolutionNotice"));
    EXPECT_EQ(d.TextOf("txt_SolutionNotice"), English().getString(c.key));
    EXPECT_EQ(d.TextOf("txt_BackToCapture"), English().getString("BackToCapture"));
    EXPECT_FALSE(d.IsShown("StepsView"));
    EXPECT_FALSE(d.IsShown("ViewToggle"));
    EXPECT_FALSE(d.IsShown("btn_Overview"));
    EXPECT_FALSE(d.IsShown("Tutorial"));
    EXPECT_TRUE(d.IsShown("btn_MainMenu"));
    // There is no plan to walk, and Next has to cope with that by returning false.
    EXPECT_FALSE(steps().Next());
  }
  // Pressed on the screen left by the last case; the change of scene takes effect in the next
  // frame.
  d.Press("btn_BackToCapture");
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "GetCubeV2");
}

TEST_F(Steps, TheNoticeIsInTheUsersLanguage) {
  // Stored before the scene is opened, so that the screen already starts in this language.
  d.prefs().SetString("CurrentLanguage", "Russian");
  Open(nullptr, nullptr);
  const Lang russian(kLanguagePack, "Russian");
  EXPECT_EQ(d.TextOf("txt_SolutionNotice"), russian.getString("SolutionMissing"));
  EXPECT_EQ(d.TextOf("txt_BackToCapture"), russian.getString("BackToCapture"));
}

TEST_F(Steps, ASolutionWithoutItsCubeIsShownOnTheCubeItSolves) {
  const Solved s = Solve(7);
  // Nothing entered in this run (the grid is all zeros), or another cube.
  for (const Grid& entered : {Grid{}, SolvedGrid()}) {
    d.prefs().SetString("Solution", s.text);
    d.LoadScene(solution_test::kScene);
    // Set after loading the scene and before its first frame, so that the screen starts with a
    // grid that does not fit the text.
    data().originalCube = entered;
    d.log().Clear();
    d.StepFrame();
    ASSERT_EQ(steps().state(), InstructiveSteps::State::Solution);
    // The right cube can only have come from the solution itself, by undoing its moves from the
    // solved cube.
    EXPECT_EQ(steps().instructions->sets[0].cube, s.cube);
    EXPECT_GE(d.CountLogLine("The entered cube does not match the stored solution; it is shown on "
                             "the cube that the solution solves"),
              1);
  }
}

TEST(StartingCube, UndoingTheSolutionGivesTheScrambledCube) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    const Solved s = Solve(seed);
    const method::TextReading reading = method::Read(s.text);
    ASSERT_TRUE(reading.solution) << reading.problem;
    EXPECT_EQ(solution_cube::Undo(*reading.solution), s.cube) << seed;
    // The same relation forwards: the solution's moves, applied to the scrambled cube, solve it.
    EXPECT_TRUE(IsSolved(turns::Turned(s.cube, solution_cube::MovesOf(*reading.solution))));
  }
}

TEST_F(Steps, TestForwardReverseWalksRandomSolutionsWithoutFailing) {
  const Solved first = Solve(1000);
  Open(first);
  // The reference stays good for all seeds because the scene is not loaded again; Again() takes up
  // each new solution in the same screen.
  InstructiveSteps& screen = steps();
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    // The second argument runs from 20 to 39: seed 47 gives Solve(5047, 27).
    const Solved s = Solve(5000 + seed, 20 + static_cast<int>(seed % 20));
    d.prefs().SetString("Solution", s.text);
    data().originalCube = s.cube;
    ASSERT_TRUE(screen.Again());
    screen.SetSteps();
    // Exactly one of the three flags says which leg of the walk is on; every seed starts on the
    // first.
    screen.forward0 = true;
    screen.goBack = screen.forward1 = false;
    // forward, back, forward again, then it starts over (forward0 again).
    bool wentBack = false, cameBack = false;
    int calls = 0;
    // The limit keeps a walk that never turns round from hanging the test; the assertion after the
    // loop reports it.
    for (; calls < 2000; ++calls) {
      screen.TestForwardReverse();
      if (screen.testFailed) break;
      wentBack = wentBack || screen.goBack;
      cameBack = cameBack || screen.forward1;
      // forward0 is also true at the start, so it marks the end only after forward1 has been seen.
      if (cameBack && screen.forward0) break;
    }
    ASSERT_FALSE(screen.testFailed) << "seed " << seed;
    ASSERT_TRUE(wentBack && cameBack && screen.forward0) << "seed " << seed << " after " << calls;
    EXPECT_EQ(screen.currentStep, 0);
    // A message left open by this walk would otherwise still be there for the next seed.
    if (d.IsShown("MessageBox")) screen.CloseMessage();
  }
}

TEST_F(Steps, TheOverviewRevealsFourItemsASecond) {
  const Solved s = Solve(8);
  Open(s);
  d.Press("btn_Overview");
  EXPECT_TRUE(d.IsShown("InstructionOverlay"));
  EXPECT_EQ(d.TextOf("txt_OverviewTitle"), English().getString("SolutionOverview"));
  d.StepFrame(0.1f);  // Start
  auto shown = [&] {
    // IsShown adds 1 for each item in view, so this counts the items without checking which ones
    // they are.
    int n = 0;
    for (int k = 0; k < 16; ++k) n += d.IsShown("OverviewItem" + std::to_string(k));
    return n;
  };
  d.StepFrame(0.1f);
  // At four items a second this frame brings the time to 0.4, so only the first item is out; 0.25
  // s more makes it 1.4, past the second.
  EXPECT_EQ(shown(), 1);
  EXPECT_EQ(d.TextOf("txt_OverviewItem0"), English().getString("1"));
  d.StepFrame(0.25f);  // time 0.4 + 1.0
  EXPECT_EQ(shown(), 2);
  // Long frames pass more than one item at a time; none is left out.
  for (int i = 0; i < 12; ++i) d.StepFrame(1.0f / 3.0f);
  // Twelve frames of a third of a second add 16 to the 1.4, and each frame passes 1.33 items, so
  // some frames have to reveal two.
  EXPECT_EQ(shown(), 16);
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(d.TextOf("txt_OverviewItem" + std::to_string(k)),
              English().getString(std::to_string(k + 1)));
  d.Press("btn_CloseOverview");
  EXPECT_FALSE(d.IsShown("InstructionOverlay"));
}

TEST_F(Steps, ButtonsPlayTheClick) {
  const Solved s = Solve(9);
  Open(s);
  // Drops whatever was played while opening, so that only the three presses are counted.
  d.audio().Clear();
  d.Press("Next_Step");
  d.Press("Previous_Step");
  d.Press("btn_MainMenu");
  EXPECT_EQ(d.audio().Count("click"), 3);
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "MainMenu");
}

}  // namespace

namespace {

// The whole road: colours entered on the capture screen, solved there, and
// shown by the solution screen on exactly that cube.
TEST_F(Steps, ShowsTheCubeEnteredOnTheCaptureScreen) {
  d.RegisterScene("GetCubeV2", BuildCaptureScene);
  d.prefs().SetInt("CaptureCubeTutored", 1);
  d.prefs().SetInt("SolutionTutored", 1);
  // Only the cube is taken. The solution made with it is left out and the key is deleted, so the
  // text shown later has to come from the capture screen.
  const Grid grid = Solve(31).cube;
  d.prefs().DeleteKey("Solution");
  d.LoadScene("GetCubeV2");
  d.StepFrame();
  auto& capture = d.ComponentOf<CaptureCube3>("CaptureCanvas");
  capture.EnterColours(grid);
  d.log().Clear();
  d.Press("btn_Done");
  d.StepFrame();
  ASSERT_EQ(d.sceneName(), solution_test::kScene);
  // The frame before this one changes the scene; this one starts the solution screen.
  d.StepFrame();
  ASSERT_EQ(steps().state(), InstructiveSteps::State::Solution);
  EXPECT_EQ(steps().instructions->sets[0].cube, grid);
  EXPECT_EQ(data().originalCube, grid);
  // No mismatch line means that the entered cube itself fitted, not one worked out backwards from
  // the solution.
  EXPECT_EQ(d.CountLogLine("The entered cube does not match the stored solution; it is shown on "
                           "the cube that the solution solves"),
            0);
}

}  // namespace
