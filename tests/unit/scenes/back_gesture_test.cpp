// The back gesture on every screen: a dialog open on top closes first;
// otherwise the screen does what its own menu button does, with its click
// and its rules (the capture screen stays while its tutorial shows); the
// menu closes its language dialog and otherwise leaves the gesture to the
// platform.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../capture/capture_fixture.h"
#include "../solution/screen_fixtures.h"
#include "platform/headless/headless_driver.h"
#include "scenes/all_scenes.h"

namespace {

class BackGesture : public ::testing::Test {
 protected:
  void SetUp() override {
    d.prefs().SetInt("CaptureCubeTutored", 1);
    d.prefs().SetInt("SolutionTutored", 1);
    RegisterAllScenes(d.world());
  }
  void Open(const std::string& scene) {
    d.LoadScene(scene);
    d.StepFrame();
  }
  int Clicks() { return d.audio().Count("click"); }
  // Runs the gesture and the frame in which a scene load happens.
  bool Back() {
    const bool taken = d.world().Back();
    d.StepFrame();
    return taken;
  }

  engine::HeadlessDriver d;
};

TEST_F(BackGesture, EachScreenGoesWhereItsMenuButtonGoesWithItsClick) {
  const solution_test::Solved solved = solution_test::Solve(5);
  d.prefs().SetString("Solution", solved.text);
  for (const char* scene : {"GetCubeV2", "KnowYourCube", "Algorithms",
                            "solutionListWithDynamicImages", "NoSuchScreen"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    const int clicks = Clicks();
    EXPECT_TRUE(Back());
    EXPECT_EQ(d.sceneName(), "MainMenu");
    // The screens click as their menu buttons do; the fallback page has no
    // handler and goes home without one.
    EXPECT_EQ(Clicks() - clicks, std::string(scene) == "NoSuchScreen" ? 0 : 1);
  }
}

TEST_F(BackGesture, ADialogOnTopClosesFirst) {
  struct Case {
    const char* scene;
    std::function<void(engine::HeadlessDriver&)> open;  // opens the dialog
    const char* dialog;
  };
  const solution_test::Solved solved = solution_test::Solve(6);
  d.prefs().SetString("Solution", solved.text);
  const std::vector<Case> cases{
      {"GetCubeV2", [](engine::HeadlessDriver& d) { d.Press("btn_Done"); }, "MessageBox"},
      {"GetCubeV2",
       [](engine::HeadlessDriver& d) {
         d.Press("btn_Red");
         d.Press("btn_Clear");
       },
       "ConfirmBox"},
      {"KnowYourCube",
       [](engine::HeadlessDriver& d) {
         for (int page = 0; page < 18; ++page) d.Press("btn_Next");
       },
       "MessageBox"},
      {"solutionListWithDynamicImages", [](engine::HeadlessDriver& d) { d.Press("btn_Overview"); },
       "InstructionOverlay"},
      {"solutionListWithDynamicImages",
       [](engine::HeadlessDriver& d) {
         auto& steps = d.ComponentOf<InstructiveSteps>("StepsView");
         while (steps.currentStep < 8) steps.NextStep();
       },
       "MessageBox"},
      {"MainMenu", [](engine::HeadlessDriver& d) { d.Press("btn_Language"); },
       "LanguageDialougeBox"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ", " + c.dialog);
    d.prefs().DeleteKey("CaptureDraft");
    Open(c.scene);
    c.open(d);
    ASSERT_TRUE(d.IsShown(c.dialog));
    EXPECT_TRUE(Back());
    EXPECT_FALSE(d.IsShown(c.dialog));
    EXPECT_EQ(d.sceneName(), c.scene);
  }
}

TEST_F(BackGesture, TheCaptureScreenStaysWhileItsTutorialShows) {
  d.prefs().DeleteKey("CaptureCubeTutored");
  Open("GetCubeV2");
  ASSERT_TRUE(d.IsShown("Tutorial"));
  d.Press("btn_TutorialNext0");
  const int clicks = Clicks();
  EXPECT_TRUE(Back());
  EXPECT_EQ(d.sceneName(), "GetCubeV2");
  EXPECT_TRUE(d.IsShown("TutorialPage1"));
  EXPECT_EQ(Clicks() - clicks, 1) << "the menu button's click";
  EXPECT_FALSE(d.prefs().HasKey("CaptureCubeTutored"));

  // Once the tutorial is skipped, back leaves.
  d.Press("btn_TutorialSkip1");
  EXPECT_TRUE(Back());
  EXPECT_EQ(d.sceneName(), "MainMenu");
}

TEST_F(BackGesture, TheMenuLeavesTheGestureToThePlatform) {
  Open("MainMenu");
  const int clicks = Clicks();
  EXPECT_FALSE(Back());
  EXPECT_EQ(d.sceneName(), "MainMenu");
  EXPECT_EQ(Clicks(), clicks);
}

TEST_F(BackGesture, ClearWaitingForItsAnswerIsCancelledNotConfirmed) {
  Open("GetCubeV2");
  d.Press("btn_Red");
  d.Press("btn_Clear");
  ASSERT_TRUE(d.IsShown("ConfirmBox"));
  EXPECT_TRUE(Back());
  auto& capture = d.ComponentOf<CaptureCube3>("CaptureCanvas");
  EXPECT_EQ(d.MaterialOf("Front 0").mainTexture, capture.Materials[RED].mainTexture);
  EXPECT_TRUE(d.IsShown("Torvic's cube"));
}

}  // namespace
