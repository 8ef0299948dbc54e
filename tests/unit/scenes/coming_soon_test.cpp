// The app's scene registration: every scene under its name, the main menu as
// the home scene, and the coming-soon scene for a name without a screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_driver.h"
#include "scenes/all_scenes.h"
#include "scenes/coming_soon_scene.h"

namespace {

TEST(AllScenes, EveryScreenIsRegisteredAndTheMenuIsHome) {
  engine::HeadlessDriver d;
  RegisterAllScenes(d.world());
  for (const char* scene :
       {"MainMenu", "GetCubeV2", "KnowYourCube", "Algorithms", "solutionListWithDynamicImages"})
    EXPECT_TRUE(d.world().HasScene(scene)) << scene;
  EXPECT_EQ(d.world().scenes().home(), "MainMenu");
}

TEST(ComingSoon, AnUnknownSceneSaysSoAndLeadsBackToTheMenu) {
  engine::HeadlessDriver d;
  RegisterAllScenes(d.world());
  d.LoadScene("Leaderboard");
  EXPECT_EQ(d.sceneName(), "Leaderboard");
  EXPECT_TRUE(d.HasLogLine("Unknown scene: Leaderboard"));
  EXPECT_EQ(d.TextOf("txt_SceneName"), "Leaderboard");
  EXPECT_EQ(d.TextOf("txt_ComingSoon"), "Coming soon");
  EXPECT_EQ(d.TextOf("txt_MainMenu"), "Main menu");
  EXPECT_EQ(d.TextOf("btn_MainMenu"), "Main menu");
  ASSERT_TRUE(d.PressButton("btn_MainMenu"));
  d.StepFrame();
  EXPECT_EQ(d.sceneName(), "MainMenu");
  EXPECT_TRUE(d.IsShown("MainMenuCanvas"));
  EXPECT_FALSE(d.Exists("txt_ComingSoon"));
  EXPECT_EQ(d.app().LoadedScenes(), (std::vector<std::string>{"Leaderboard", "MainMenu"}));
}

}  // namespace
