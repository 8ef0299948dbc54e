// Every scene of the app built in one program and walked as a user would:
// the menu, the capture screen (colours entered and solved), the solution
// scene (every view: every step, every set and row, the short solution
// played), the tour and the
// algorithm pages. Screens that link together must not share a class name;
// under the sanitizers a clash of two classes shows up here as a crash.
#include <gtest/gtest.h>

#include <string>

#include "../capture/capture_fixture.h"
#include "app/data.h"
#include "capture/capture_screen.h"
#include "cube/grid.h"
#include "cube3d/cube_model.h"
#include "cube3d/shown_facelets.h"
#include "platform/headless/headless_driver.h"
#include "scenes/all_scenes.h"
#include "shortsolve/in_process_short_solutions.h"

namespace {

constexpr const char* kColourButtons[6] = {"btn_Red",    "btn_Blue",   "btn_Green",
                                           "btn_Yellow", "btn_Orange", "btn_White"};

class SceneWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Services().shortSolutions = &shortSolutions;
    RegisterAllScenes(d.world());
    d.LoadScene("MainMenu");
    d.StepFrame();
  }

  // Presses a menu button and runs the new scene's first frame.
  void OpenFromMenu(const std::string& button, const std::string& scene) {
    ASSERT_EQ(d.sceneName(), "MainMenu");
    d.Press(button);
    d.StepFrame();
    ASSERT_EQ(d.sceneName(), scene);
    d.StepFrame();
  }
  void BackToMenu() {
    d.Press("btn_MainMenu");
    d.StepFrame();
    ASSERT_EQ(d.sceneName(), "MainMenu");
    d.StepFrame();
  }
  void CloseMessageIfShown() {
    if (d.IsShown("MessageBox")) d.Press("btn_CloseMessage");
  }

  // Enters `grid` on the capture screen: every sticker but the centres is
  // selected and painted with its colour button.
  void EnterOnCaptureScreen(const Grid& grid) {
    auto& capture = d.ComponentOf<CaptureCube3>("CaptureCanvas");
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i) {
        if (i == 4) continue;
        capture.model.Select({f, i});
        d.Press(kColourButtons[grid[f][i]]);
      }
  }

  shortsolve::InProcessShortSolutions shortSolutions;  // outlives the driver's world
  engine::HeadlessDriver d;
};

TEST_F(SceneWalk, EveryScreenFromTheMenuAndBack) {
  const Data& data = d.ComponentOf<Data>("Global");
  EXPECT_FALSE(d.TextOf("txt_CaptureCube").empty());

  // ---- Capture: first use shows the tutorial; skip it, enter a cube, solve.
  OpenFromMenu("btn_CaptureCube", "GetCubeV2");
  ASSERT_TRUE(d.IsShown("Tutorial"));
  d.Press("btn_TutorialSkip0");
  d.Swipe({50.0f, 400.0f}, {350.0f, 400.0f});  // turns the cube; the colours stay
  const Grid grid = Scrambled(7);
  EnterOnCaptureScreen(grid);
  d.Press("btn_Done");
  EXPECT_EQ(data.originalCube, grid);
  d.StepFrame();
  ASSERT_EQ(d.sceneName(), "solutionListWithDynamicImages");
  d.StepFrame();

  // ---- Solution, step by step: the tutorial, then every step to the end.
  ASSERT_TRUE(d.IsShown("Tutorial"));
  for (int page = 0; page < 5; ++page) d.Press("btn_NextTut");
  EXPECT_FALSE(d.IsShown("Tutorial"));
  int positions = 1;
  while (d.Interactable("Next_Step")) {
    CloseMessageIfShown();
    d.Press("Next_Step");
    ++positions;
    ASSERT_LT(positions, 400);
  }
  CloseMessageIfShown();
  EXPECT_GE(positions, 16);
  EXPECT_FLOAT_EQ(d.SliderValue("ProgressBar"), 16.0f);
  while (d.Interactable("Previous_Step")) d.Press("Previous_Step");

  // ---- Solution as a list: every row of every set.
  d.Press("btn_ViewList");
  d.StepFrame();
  ASSERT_TRUE(d.IsShown("ListView"));
  for (int set = 0; set < 16; ++set) {
    if (set > 0) d.Press("btn_NextSet");
    if (d.Interactable("btn_NextRow"))
      for (int row = 0; row < 40; ++row) d.Press("btn_NextRow");
  }
  EXPECT_FALSE(d.Interactable("btn_NextSet"));
  d.Press("btn_Overview");
  d.StepFrames(10);
  d.Press("btn_CloseOverview");

  // ---- The short solution, played to the solved cube.
  d.Press("btn_ViewShort");
  d.StepFrame();
  ASSERT_TRUE(d.IsShown("ShortView"));
  EXPECT_FALSE(d.TextOf("txt_ShortCount").empty());
  EXPECT_TRUE(d.IsShown("btn_ShortMove0"));
  d.Press("btn_ShortReplay");
  d.StepSeconds(20.0f);
  EXPECT_EQ(cube_model::ShownFacelets(d.world()),
            std::string("GGGGGGGGGOOOOOOOOOBBBBBBBBBRRRRRRRRRYYYYYYYYYWWWWWWWWW"));
  d.Press("btn_ViewSteps");
  BackToMenu();

  // ---- The solution again, now from the stored text: one more start.
  d.LoadScene("solutionListWithDynamicImages");
  d.StepFrame();
  EXPECT_TRUE(d.Interactable("Next_Step"));
  d.LoadScene("MainMenu");
  d.StepFrame();

  // ---- Know your cube: every page, then the closing message.
  OpenFromMenu("btn_KnowYourCube", "KnowYourCube");
  for (int page = 1; page <= 18; ++page) {
    d.Press("btn_Next");
    d.StepFrame();
  }
  ASSERT_TRUE(d.IsShown("MessageBox"));
  d.Press("btn_OK");
  EXPECT_FALSE(d.IsShown("btn_Next"));
  BackToMenu();

  // ---- Algorithms: every page forward, and back again.
  OpenFromMenu("btn_Algorithm", "Algorithms");
  int pages = 0;
  while (d.Interactable("btn_Next")) {
    d.Press("btn_Next");
    d.StepFrame();  // shown panels build their pictures
    ++pages;
  }
  EXPECT_EQ(pages, 22);
  while (d.Interactable("btn_Previous")) d.Press("btn_Previous");
  BackToMenu();

  // ---- Timer: a solve, its times, and back.
  OpenFromMenu("btn_Timer", "Timer");
  EXPECT_FALSE(d.TextOf("txt_Scramble").empty());
  d.Touch(0, engine::TouchPhase::Began, {200, 400});
  d.StepSeconds(0.4f);
  d.Touch(0, engine::TouchPhase::Ended, {200, 400});
  d.StepSeconds(1.0f);
  d.Touch(0, engine::TouchPhase::Began, {200, 400});
  d.StepFrame();
  d.Touch(0, engine::TouchPhase::Ended, {200, 400});
  d.StepFrame();
  d.Press("btn_Times");
  EXPECT_TRUE(d.IsShown("btn_Time0"));
  d.Press("btn_CloseTimes");
  BackToMenu();
}

}  // namespace
