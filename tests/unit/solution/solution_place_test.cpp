// The place reached in the stored solution: its stored form, and the menu's
// Continue going back to it (also after a reload), the list view, the end of
// the walk and a new solve.
#include "app/solution_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lang.h"
#include "scenes/all_scenes.h"
#include "screen_fixtures.h"

namespace {

using solution_place::Place;
using solution_test::Solve;
using solution_test::Solved;

// The preference the place is stored under, spelled out here so that the tests can look for it and
// plant damaged text directly, without going through Store.
const std::string kPlaceKey = "SolutionPlace";

// ---------------------------------------------------------------- stored form

TEST(SolutionPlaceText, ReadsBackWhatItWritesForItsOwnSolutionOnly) {
  // The fingerprint ties a place to one solution text: Decode has to be given the same fingerprint
  // that Encode wrote, or it returns nothing.
  const std::string mine = solution_place::Fingerprint("a solution");
  const std::string other = solution_place::Fingerprint("another solution");
  EXPECT_EQ(mine.size(), 16u);
  EXPECT_NE(mine, other);
  // The fields are set, step within the set, step number counted from 1, number of steps, view and
  // the set open in the list. The samples cover the defaults, both other views, the highest list
  // set (15) and a walk at its end.
  for (const Place& place :
       {Place{}, Place{7, 2, 23, 41, solution_place::View::kList, 15},
        Place{4, 1, 13, 41, solution_place::View::kShort, 0}, Place{15, 0, 41, 41}}) {
    const std::string text = solution_place::Encode(place, mine);
    SCOPED_TRACE(text);
    EXPECT_EQ(solution_place::Decode(text, mine), place);
    EXPECT_EQ(solution_place::Decode(text, other), std::nullopt);
  }
  // A place is finished when its number equals its count: 41 of 41 is, 40 of 41 is not.
  EXPECT_TRUE((Place{15, 0, 41, 41}.finished()));
  EXPECT_FALSE((Place{15, 0, 40, 41}.finished()));
}

TEST(SolutionPlaceText, RefusesWhatIsNoPlace) {
  const std::string fp = solution_place::Fingerprint("x");
  // Apart from the first two, each text changes one thing in "1;fp;1;0;2;9;steps;0": the leading
  // number, a set outside 0 to 15, a number above the count (10 of 9) or below 1, an unknown view,
  // a list set of 16, a letter or a space where only digits may stand, an extra separator at the
  // end, or a count of 99999.
  for (const std::string& text :
       {std::string(""), std::string("Klingon"), "2;" + fp + ";1;0;2;9;steps;0",
        "1;" + fp + ";16;0;2;9;steps;0", "1;" + fp + ";-1;0;2;9;steps;0",
        "1;" + fp + ";1;0;10;9;steps;0", "1;" + fp + ";1;0;0;9;steps;0",
        "1;" + fp + ";1;0;2;9;both;0", "1;" + fp + ";1;0;2;9;steps;16",
        "1;" + fp + ";1;x;2;9;steps;0", "1;" + fp + ";1;0;2;9;steps;0;",
        "1;" + fp + ";1 ;0;2;9;steps;0", "1;" + fp + ";1;0;2;99999;steps;0"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(solution_place::Decode(text, fp), std::nullopt);
  }
}

TEST(SolutionPlaceText, LoadUsesOnlyThePlaceOfTheStoredSolution) {
  engine::ScopedMemoryServices services;
  EXPECT_EQ(solution_place::Load(), std::nullopt);
  solution_place::Store(Place{3, 1, 9, 40});
  EXPECT_FALSE(services.prefs.HasKey(kPlaceKey)) << "no solution, no place";

  services.prefs.SetString("Solution", "first");
  solution_place::Store(Place{3, 1, 9, 40});
  EXPECT_EQ(solution_place::Load(), (Place{3, 1, 9, 40}));
  // Only the solution text changes here. The place keeps the fingerprint of "first", so Load
  // returns nothing, yet it neither deletes the key nor logs.
  services.prefs.SetString("Solution", "second");
  EXPECT_EQ(solution_place::Load(), std::nullopt);
  EXPECT_TRUE(services.prefs.HasKey(kPlaceKey)) << "another solution's place is left alone";
  EXPECT_TRUE(services.log.Lines().empty());

  // Unreadable text is treated differently from a place of another solution: Load removes the key
  // and logs exactly one line.
  services.prefs.SetString(kPlaceKey, "nonsense");
  EXPECT_EQ(solution_place::Load(), std::nullopt);
  EXPECT_FALSE(services.prefs.HasKey(kPlaceKey));
  EXPECT_EQ(services.log.Lines(),
            std::vector<std::string>{"The stored place in the solution is refused"});
}

// ---------------------------------------------------------------- continue

class ContinueSolution : public solution_test::SolutionScene {
 protected:
  void SetUp() override {
    SolutionScene::SetUp();
    RegisterAllScenes(d.world());
    d.prefs().SetInt("SolutionTutored", 1);
  }
  std::pair<int, int> Position() { return {steps().currentStep, steps().currentSubStep}; }
  // Walks forward to the step numbered `number` (1 = the first), closing
  // the layer messages on the way.
  void WalkTo(int number) {
    // Reaching step n takes n - 1 presses, so WalkTo(5) presses Next four times and relies on the
    // scene standing at the first step. A message raised by the last press stays open.
    for (int k = 1; k < number; ++k) {
      if (d.IsShown("MessageBox")) d.Press("btn_CloseMessage");
      d.Press("Next_Step");
    }
  }
  // Counts the steps across all sets, the same total that the Continue label shows.
  int Count() { return static_cast<int>(steps().model->Positions().size()); }
  std::string ContinueLabel(int number, int count) {
    const Lang english(kLanguagePack, "English");
    return Lang::Fill(Lang::Fill(english.getString("ContinueStep"), "step", std::to_string(number)),
                      "steps", std::to_string(count));
  }
  // Loads the menu directly instead of pressing the scene's own button, so it works from whichever
  // scene is open.
  void OpenMenu() {
    d.LoadScene("MainMenu");
    d.StepFrame();
  }
};

TEST_F(ContinueSolution, TheMenuOffersTheStepReachedAndOpensIt) {
  const Solved s = Solve(7);
  OpenMenu();
  EXPECT_FALSE(d.IsShown("btn_Continue")) << "nothing walked yet";
  d.prefs().SetString("Solution", s.text);
  Open(s);
  WalkTo(5);
  const std::pair<int, int> fifth = Position();
  const int count = Count();

  d.Press("btn_MainMenu");
  d.StepFrame();
  ASSERT_EQ(d.sceneName(), "MainMenu");
  d.StepFrame();
  ASSERT_TRUE(d.IsShown("btn_Continue"));
  EXPECT_EQ(d.TextOf("txt_Continue"), ContinueLabel(5, count));
  // ContinueLabel reads the same language pack as the menu, so it would accept any wording; this
  // line pins the English text itself.
  EXPECT_EQ(d.TextOf("txt_Continue"), "Continue: step 5 of " + std::to_string(count));
  d.Press("btn_Continue");
  d.StepFrame();
  ASSERT_EQ(d.sceneName(), solution_test::kScene);
  d.StepFrame();
  EXPECT_EQ(Position(), fifth);
  EXPECT_EQ(d.ads().ShowCount(), 0) << "no advert over the step it opens";
}

TEST_F(ContinueSolution, ANewVisitContinuesFromWhatWasStored) {
  const Solved s = Solve(8);
  Open(s);
  WalkTo(5);
  const std::pair<int, int> fifth = Position();

  // A reload: nothing in memory, the entered cube unknown; the stored texts.
  engine::HeadlessDriver again;
  // Only these three preferences pass to the second driver, so the place has to be found from
  // stored text alone. The tutored flag is an integer and is copied as one.
  for (const char* key : {"Solution", "SolutionPlace", "SolutionTutored"})
    if (key == std::string("SolutionTutored"))
      again.prefs().SetInt(key, 1);
    else
      again.prefs().SetString(key, d.prefs().GetString(key));
  RegisterAllScenes(again.world());
  again.LoadScene("MainMenu");
  again.StepFrame();
  again.StepFrame();
  again.Press("btn_Continue");
  again.StepFrame();
  again.StepFrame();
  ASSERT_EQ(again.sceneName(), solution_test::kScene);
  // Looked up on the second driver, because the fixture's steps() belongs to the first.
  auto& resumed = again.ComponentOf<InstructiveSteps>("StepsView");
  EXPECT_EQ(std::make_pair(resumed.currentStep, resumed.currentSubStep), fifth);
}

TEST_F(ContinueSolution, TheListViewAndItsSetAreOpenedAgain) {
  const Solved s = Solve(9);
  Open(s);
  WalkTo(3);
  d.Press("btn_ViewList");
  d.StepFrame();
  // List sets are counted from 0, so two presses from the first set lead to index 2.
  d.Press("btn_NextSet");
  d.Press("btn_NextSet");
  ASSERT_EQ(list().current, 2);
  OpenMenu();
  d.Press("btn_Continue");
  d.StepFrame();
  d.StepFrame();
  d.StepFrame();
  EXPECT_TRUE(d.IsShown("ListView"));
  EXPECT_FALSE(d.IsShown("StepsView"));
  EXPECT_EQ(list().current, 2);
  d.Press("btn_ViewSteps");
  // Read without leaving the scene: switching the view must store the place at once.
  EXPECT_EQ(solution_place::Load()->view, solution_place::View::kSteps);
}

TEST_F(ContinueSolution, NoContinueOnceTheLastStepIsShownOrAfterANewSolve) {
  const Solved s = Solve(10);
  Open(s);
  // Showing the last step is enough to finish the walk. It does not have to be played, since the
  // number then equals the count.
  WalkTo(Count());
  ASSERT_TRUE(steps().AtEnd());
  OpenMenu();
  EXPECT_FALSE(d.IsShown("btn_Continue"));

  // Walked back a step: offered again.
  Open(s);
  d.Press("Previous_Step");
  OpenMenu();
  EXPECT_TRUE(d.IsShown("btn_Continue"));

  // Another solution stored (a new solve): its own place, none yet.
  d.prefs().SetString("Solution", Solve(11).text);
  OpenMenu();
  EXPECT_FALSE(d.IsShown("btn_Continue"));
}

TEST_F(ContinueSolution, APlaceTheSolutionDoesNotHaveStartsAtTheFirstStep) {
  const Solved s = Solve(12);
  // The solution must be stored before the place, because Store writes nothing without one and
  // takes the fingerprint from it.
  d.prefs().SetString("Solution", s.text);
  // The fingerprint is right here, so it is the position, step 500 of set 3, that the scene has to
  // turn down.
  solution_place::Store(Place{3, 500, 2, 600});
  Open(s);
  EXPECT_EQ(Position(), std::make_pair(0, 0));
}

TEST_F(ContinueSolution, TheMenuOffersOnlyAPlaceThatIsAStepOfTheStoredSolution) {
  const Solved s = Solve(12);
  Open(s);
  WalkTo(4);
  const int count = Count();
  // Taken while the solution scene is still open, since OpenMenu in the loop leaves it.
  const std::vector<solution::Position> walk = steps().model->Positions();
  const solution::Position fourth = walk[3];
  // Forged or damaged values with the right fingerprint: none of them is a
  // step of this solution where it says.
  struct Case {
    const char* name;
    Place place;
    bool offered;
  };
  // The menu must check number, count and position together. The fourth position is index 3 of the
  // walk, so only number 4 with the true count fits it; 9999 of 10000 agrees with itself but not
  // with the solution, and number 5 belongs to the next position.
  const std::vector<Case> cases{
      {"as walked", Place{fourth.set, fourth.step, 4, count}, true},
      {"step 9999 of 10000", Place{fourth.set, fourth.step, 9999, 10000}, false},
      {"another count", Place{fourth.set, fourth.step, 4, count + 1}, false},
      {"another number", Place{fourth.set, fourth.step, 5, count}, false},
      {"no such step", Place{fourth.set, 500, 4, count}, false},
      {"number 0", Place{walk[0].set, walk[0].step, 0, count}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    solution_place::Store(c.place);
    // The menu is loaded anew for each case, so the button reflects the place just stored.
    OpenMenu();
    EXPECT_EQ(d.IsShown("btn_Continue"), c.offered);
    if (c.offered) {
      EXPECT_EQ(d.TextOf("txt_Continue"), ContinueLabel(4, count));
    }
  }
  EXPECT_FALSE(d.HasLogLine("The entered cube does not match the stored solution; it is shown on "
                            "the cube that the solution solves"))
      << "the menu checks quietly";
}

}  // namespace
