/*
 * Passes the builders as functions rather than calling them, so registering creates no scene
 * objects here.
 */
#include "scenes/all_scenes.h"

#include "app/data.h"
#include "scenes/algorithms_scene.h"
#include "scenes/capture_scene.h"
#include "scenes/coming_soon_scene.h"
#include "scenes/learn_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/solution_scene.h"
#include "scenes/timer_scene.h"
#include "scenes/tour_scene.h"

void RegisterAllScenes(engine::World& world) {
  engine::SceneRegistry& scenes = world.scenes();
  scenes.Register(scene_names::kMainMenu, BuildMainMenu);
  scenes.Register(scene_names::kCapture, BuildCaptureScene);
  scenes.Register(scene_names::kKnowYourCube, BuildTourScene);
  scenes.Register(scene_names::kAlgorithms, BuildAlgorithmsScene);
  scenes.Register(scene_names::kSolution, BuildSolutionScene);
  scenes.Register(scene_names::kTimer, BuildTimerScene);
  scenes.Register(scene_names::kLearn, BuildLearnScene);
  // One builder serves every name without an entry, so BuildComingSoon also takes the requested
  // name, which it shows as the title.
  scenes.SetFallback(BuildComingSoon);
  // Home is kept as a name, not as a builder, so it has to be one of the names registered above.
  scenes.SetHome(scene_names::kMainMenu);
}
