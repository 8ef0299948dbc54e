#include "scenes/all_scenes.h"

#include "app/data.h"
#include "scenes/algorithms.h"
#include "scenes/coming_soon_scene.h"
#include "scenes/get_cube_v2.h"
#include "scenes/know_your_cube.h"
#include "scenes/main_menu_scene.h"
#include "scenes/solution_scene.h"

void RegisterAllScenes(engine::World& world) {
  engine::SceneRegistry& scenes = world.scenes();
  scenes.Register(scene_names::kMainMenu, BuildMainMenu);
  scenes.Register(scene_names::kCapture, BuildGetCubeV2);
  scenes.Register(scene_names::kKnowYourCube, BuildKnowYourCube);
  scenes.Register(scene_names::kAlgorithms, BuildAlgorithms);
  scenes.Register(scene_names::kSolution, BuildSolutionScene);
  scenes.SetFallback(BuildComingSoon);
  scenes.SetHome(scene_names::kMainMenu);
}
