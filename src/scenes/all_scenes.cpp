#include "scenes/all_scenes.h"

#include "platform/engine.h"
#include "scenes/algorithms.h"
#include "scenes/get_cube_v2.h"
#include "scenes/know_your_cube.h"
#include "scenes/main_menu_scene.h"
#include "scenes/solution_scene.h"

void RegisterAllScenes() {
  engine::RegisterScene("MainMenu", BuildMainMenu);
  engine::RegisterScene("GetCubeV2", BuildGetCubeV2);
  engine::RegisterScene("KnowYourCube", BuildKnowYourCube);
  engine::RegisterScene("Algorithms", BuildAlgorithms);
  engine::RegisterScene("solutionListWithDynamicImages", BuildSolutionScene);
}
