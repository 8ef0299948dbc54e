#include "scenes/capture_scene.h"

#include <array>
#include <string>

#include "app/data.h"
#include "app/text_keys.h"
#include "app/tutorial_pages.h"
#include "capture/capture_screen.h"
#include "capture/solver_component.h"
#include "scenes/app_prefabs.h"
#include "solution/cube_model.h"

namespace {

using engine::GameObject;

struct ColourButton {
  int code;
  const char* name;    // object names "btn_<name>", "txt_<name>"
  const char* style;   // role class of its colour
  const char* symbol;  // the mark its stickers carry
};

// Opposite colours side by side: White Yellow, Green Blue, Red Orange.
constexpr std::array<ColourButton, 6> kColourButtons = {{
    {WHITE, "White", "white", ""},
    {YELLOW, "Yellow", "yellow", "\u25C6"},
    {GREEN, "Green", "green", "\u25B2"},
    {BLUE, "Blue", "blue", "\u25A0"},
    {RED, "Red", "red", "\u25CF"},
    {ORANGE, "Orange", "orange", "\u2715"},
}};

// The camera looks at the cube from above its front face and a little from
// the right, so that Front, Top and Right show.
// A narrow field of view from further away keeps the perspective mild.
constexpr float kCameraDistance = 14.5f;
constexpr float kFieldOfView = 38.0f;
constexpr float kCameraElevation = 27.0f;  // degrees
constexpr float kCameraAzimuth = 22.0f;    // degrees, towards the Right face

}  // namespace

void BuildCaptureScene(engine::World& world) {
  // The menu makes the global object; a capture screen opened on its own
  // makes it here, so that its texts and the solve still work.
  if (!world.Find(kGlobalName)) world.Spawn(app_prefabs::GlobalPrefab());

  GameObject* camera = world.CreateObject("Main Camera");
  camera->AddComponent<engine::Camera>()->fieldOfView = kFieldOfView;
  camera->SetPosition(
      cube_model::CameraPosition(kCameraDistance, kCameraElevation, kCameraAzimuth));
  camera->LookAt(engine::Vec3(0.0f));

  const cube_model::StickerMaterials materials = cube_model::LoadStickerMaterials();
  const cube_model::CubeModel model = cube_model::BuildCubeModel(world, materials);

  GameObject* screen = engine::MakeScreen(world, "CaptureCanvas", "screen capture");
  auto* capture = screen->AddComponent<CaptureCube3>();
  screen->AddComponent<MovesTestComponent>();
  capture->cam = camera;
  capture->TorvicsCube = model.root;
  capture->Click = app_prefabs::ClickPrefab();
  capture->BadClick = app_prefabs::BadClickPrefab();
  capture->Materials = materials.colours;
  capture->Gray = materials.gray;

  engine::MakeText(screen, "instruction_text", "", "text capture-instructions");
  // Small actions on what has been entered.
  GameObject* tools = engine::MakePanel(screen, "CaptureTools", "row capture-tools");
  capture->UndoButton =
      engine::MakeButton(tools, "btn_Undo", "txt_Undo", "", "button secondary small", [capture] {
        capture->Undo();
      })->GetComponent<engine::Button>();
  capture->StartAgainButton =
      engine::MakeButton(tools, "btn_StartAgain", "txt_StartAgain", "", "button secondary small",
                         [capture] { capture->AskStartAgain(); })
          ->GetComponent<engine::Button>();
  engine::MakePanel(screen, "CubeView", "viewport3d");

  GameObject* colours = engine::MakePanel(screen, "ColourButtons", "row colour-buttons");
  for (const ColourButton& b : kColourButtons) {
    const int code = b.code;
    engine::MakeButton(colours, std::string("btn_") + b.name, std::string("txt_") + b.name,
                       b.symbol, std::string("button colour ") + b.style,
                       [capture, code] { capture->SetColor(code); });
  }

  GameObject* actions = engine::MakePanel(screen, "CaptureActions", "row capture-actions");
  engine::MakeButton(actions, "btn_MainMenu", "txt_BackToMenu", "", "button secondary",
                     [capture] { capture->LoadMainMenu(); });
  engine::MakeButton(actions, "btn_Clear", "txt_Clear", "", "button secondary",
                     [capture] { capture->AskClear(); });
  engine::MakeButton(actions, "btn_Done", "txt_Done", "", "button primary",
                     [capture] { capture->Done(); });

  GameObject* box = engine::MakePanel(screen, "MessageBox", "overlay");
  GameObject* dialog = engine::MakePanel(box, "MessageDialog", "dialog");
  capture->Msg = engine::MakeText(dialog, "txt_Message", "", "text")->GetComponent<engine::Text>();
  engine::MakeButton(dialog, "btn_CloseMessage", "txt_CloseMessage", "", "button primary",
                     [capture] { capture->CloseMessage(); });
  capture->MessageBox = box;

  // Asked before Clear and Start again.
  GameObject* confirm = engine::MakePanel(screen, "ConfirmBox", "overlay");
  GameObject* confirmDialog = engine::MakePanel(confirm, "ConfirmDialog", "dialog");
  capture->ConfirmText =
      engine::MakeText(confirmDialog, "txt_Confirm", "", "text")->GetComponent<engine::Text>();
  GameObject* confirmButtons = engine::MakePanel(confirmDialog, "ConfirmButtons", "row");
  engine::MakeButton(confirmButtons, "btn_ConfirmNo", "txt_ConfirmNo", "", "button secondary",
                     [capture] { capture->CancelConfirm(); });
  capture->ConfirmLabel =
      engine::TextIn(engine::MakeButton(confirmButtons, "btn_ConfirmYes", "txt_ConfirmYes", "",
                                        "button primary", [capture] { capture->Confirm(); }));
  confirm->SetActive(false);
  capture->ConfirmBox = confirm;

  GameObject* tutorial = engine::MakePanel(screen, "Tutorial", "overlay capture-tutorial");
  auto* pages = screen->AddComponent<TutorialPages>();
  constexpr int kPages = text_keys::kCaptureTutPages;
  for (int k = 0; k < kPages; ++k) {
    const std::string n = std::to_string(k);
    GameObject* page = engine::MakePanel(tutorial, "TutorialPage" + n, "dialog");
    engine::MakeText(page, "txt_TutorialPage" + n,
                     std::to_string(k + 1) + " / " + std::to_string(kPages), "caption");
    engine::MakeText(page, "txt_Tutorial" + n, "", "text");
    GameObject* row = engine::MakePanel(page, "TutorialButtons" + n, "row");
    if (k < kPages - 1)
      engine::MakeButton(row, "btn_TutorialSkip" + n, "txt_TutorialSkip", "", "button secondary",
                         [pages] { pages->SkipTutotorial(); });
    engine::MakeButton(row, "btn_TutorialNext" + n,
                       k < kPages - 1 ? "txt_TutorialNext" : "txt_TutorialFinish", "",
                       "button primary", [pages] { pages->NextTut(); });
  }
  tutorial->SetActive(false);
  pages->Tutorial = tutorial;
  pages->pageCount = kPages;
  pages->pageKey = text_keys::CaptureTutKey;
  pages->seenKey = pref_keys::kCaptureCubeTutored;
  pages->Click = capture->Click;
  capture->tutorial = pages;
}
