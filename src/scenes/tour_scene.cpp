/*
 * Builds the tour in dependency order: the camera and the cube model first, then a screen whose
 * KnowYourCube component is handed pointers to both, then the widgets. The button callbacks
 * capture the component pointer, so it must exist before them and stay alive for as long as they
 * can be clicked.
 */
#include "scenes/tour_scene.h"

#include "app/data.h"
#include "cube3d/cube_model.h"
#include "learn/tour_screen.h"
#include "scenes/app_prefabs.h"

// Layout: the main-menu button, the page text, the 3D view in the middle and
// the Next button near the thumb; the message box covers the screen.
void BuildTourScene(engine::World& world) {
  engine::GameObject* camera = world.CreateObject("Main Camera");
  camera->AddComponent<engine::Camera>();
  camera->SetPosition(engine::Vec3(0.0f, KnowYourCube::CameraHeight(0), KnowYourCube::kCameraZ));
  camera->LookAt(engine::Vec3(0.0f));

  const cube_model::StickerMaterials materials = cube_model::LoadStickerMaterials();
  const cube_model::CubeModel model = cube_model::BuildCubeModel(world, materials);

  engine::GameObject* screen = engine::MakeScreen(world, "KnowYourCubeCanvas", "screen tour");
  auto* tour = screen->AddComponent<KnowYourCube>();
  tour->TorvicsCube = model.root;
  tour->cam = camera;
  tour->Click = app_prefabs::ClickPrefab();
  // These come from the same set that built the model above, so the component and the cube share
  // one set of materials.
  tour->Materials = materials.colours;
  tour->Gray = materials.gray;
  tour->rotate = true;

  engine::GameObject* header = engine::MakePanel(screen, "TourHeader", "row screen-header");
  engine::MakeButton(header, "btn_MainMenu", "txt_MainMenu", "", "button secondary",
                     [tour] { tour->MainMenu(); });
  engine::MakeText(screen, "instruction_text", "", "text instruction");
  engine::MakePanel(screen, "CubeView", "viewport3d");
  engine::GameObject* nav = engine::MakePanel(screen, "TourNav", "row page-nav");
  // The component keeps a pointer to this button; the main-menu and OK buttons only call into it.
  tour->btnNext = engine::MakeButton(nav, "btn_Next", "txt_Next", "", "button nav primary",
                                     [tour] { tour->Next(); });

  engine::GameObject* box = engine::MakePanel(screen, "MessageBox", "overlay tour-message");
  engine::MakeText(box, "txt_Message", "", "title");
  engine::MakeButton(box, "btn_OK", "txt_OK", "", "button primary", [tour] { tour->OK(); });
  // The box starts hidden with its children already in place, and the component reaches it through
  // MessageBox.
  box->SetActive(false);
  tour->MessageBox = box;
}
