#include "scenes/capture_scene.h"

#include <array>
#include <string>

#include "app/data.h"
#include "app/text_keys.h"
#include "app/tutorial_pages.h"
#include "capture/capture_screen.h"
#include "capture/cube_scanner.h"
#include "capture/scramble_dialog.h"
#include "capture/solver_component.h"
#include "cube3d/cube_model.h"
#include "scenes/app_prefabs.h"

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
// A narrow field of view from further away keeps the perspective mild. The
// angle frames the cube at rest to about three quarters of the view's height
// (room to turn it whole); on a view narrower than the cube (width / height
// below kMinAspect) the cube fills that part of the width instead.
constexpr float kCameraDistance = 14.5f;
constexpr float kFieldOfView = 22.9f;
constexpr float kMinAspect = 0.92f;
constexpr float kCameraElevation = 27.0f;  // degrees
constexpr float kCameraAzimuth = 22.0f;    // degrees, towards the Right face
// An outline lies between a sticker and the body (the sticker's visible
// side faces its local -Z).
constexpr float kOutlineDepth = 0.006f;

}  // namespace

void BuildCaptureScene(engine::World& world) {
  // The menu makes the global object; a capture screen opened on its own
  // makes it here, so that its texts and the solve still work.
  if (!world.Find(kGlobalName)) world.Spawn(app_prefabs::GlobalPrefab());

  GameObject* camera = cube_model::MakeCamera(world, kCameraDistance, kFieldOfView,
                                              kCameraElevation, kCameraAzimuth, kMinAspect);

  const cube_model::StickerMaterials materials = cube_model::LoadStickerMaterials();
  const cube_model::CubeModel model = cube_model::BuildCubeModel(world, materials);
  // An outline behind every sticker: the selected one's, and the ones to check.
  std::array<std::array<GameObject*, 9>, 6> outlines{};
  for (int face = 0; face < 6; ++face)
    for (int index = 0; index < 9; ++index) {
      GameObject* outline = model.stickers[face][index]->AddChild("Outline");
      outline->SetLocalPosition(engine::Vec3(0.0f, 0.0f, kOutlineDepth));
      auto* renderer = outline->AddComponent<engine::MeshRenderer>(engine::Mesh::Sticker);
      renderer->material().name = "Outline";
      outline->SetActive(false);
      outlines[face][index] = outline;
    }

  GameObject* screen = engine::MakeScreen(world, "CaptureCanvas", "screen capture");
  auto* capture = screen->AddComponent<CaptureCube3>();
  screen->AddComponent<MovesTestComponent>();
  capture->cam = camera;
  capture->TorvicsCube = model.root;
  capture->Click = app_prefabs::ClickPrefab();
  capture->BadClick = app_prefabs::BadClickPrefab();
  capture->Materials = materials.colours;
  capture->Gray = materials.gray;
  capture->Outlines = outlines;
  // The other ways in change the screen's model; they take its texts and
  // feedback, and wait while something else is open over the cube.
  const auto text = [capture](std::string_view key) { return capture->TextOf(key); };
  const auto busy = [capture] { return capture->DialogShowing(); };
  auto* scramble = screen->AddComponent<ScrambleDialog>();
  scramble->model = &capture->model;
  scramble->Click = capture->Click;
  scramble->BadClick = capture->BadClick;
  scramble->text = text;
  scramble->busy = busy;
  scramble->Cube = model.root;
  capture->scrambleDialog = scramble;
  auto* scanner = screen->AddComponent<CubeScanner>();
  scanner->model = &capture->model;
  scanner->Click = capture->Click;
  scanner->BadClick = capture->BadClick;
  scanner->text = text;
  scanner->busy = busy;
  capture->scanner = scanner;

  GameObject* instruction =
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
  // The scan: the camera's picture (or the photos' panel), what to do, and
  // how long the face has been held still; the model below shows the face
  // asked for and what has been read.
  GameObject* scanView = engine::MakePanel(screen, "ScanView", "panel scan-view");
  GameObject* cameraView = engine::MakeButton(scanView, "CameraView", "", "", "camera-view",
                                              [scanner] { scanner->TakeNow(); });
  // The camera stopped sending pictures: try again, or go on from photos.
  GameObject* cameraLost = engine::MakePanel(scanView, "CameraLost", "panel camera-lost");
  scanner->CameraLostText =
      engine::MakeText(cameraLost, "txt_CameraNoPicture", "", "text")->GetComponent<engine::Text>();
  GameObject* cameraLostButtons = engine::MakePanel(cameraLost, "CameraLostButtons", "row");
  scanner->TryAgainLabel = engine::TextIn(
      engine::MakeButton(cameraLostButtons, "btn_CameraRetry", "txt_CameraTryAgain", "",
                         "button primary", [scanner] { scanner->RetryCamera(); }));
  engine::MakeButton(cameraLostButtons, "btn_CameraPhotos", "txt_Photos", "", "button secondary",
                     [scanner] { scanner->UsePhotos(); });
  cameraLost->SetActive(false);
  scanner->CameraLost = cameraLost;
  GameObject* photoPanel = engine::MakePanel(scanView, "PhotoPanel", "panel photo-panel");
  engine::MakeText(photoPanel, "txt_PhotosHint", "", "text");
  // All six faces at once, with how to hold each, ticked as they are read.
  GameObject* photoFaces = engine::MakePanel(photoPanel, "PhotoFaces", "column photo-faces");
  for (int face = 0; face < ScanSession::kFaces; ++face)
    scanner->PhotoFaces[face] = engine::MakeText(photoFaces, "txt_PhotoFace" + std::to_string(face),
                                                 "", "caption photo-face")
                                    ->GetComponent<engine::Text>();
  engine::MakeButton(photoPanel, "btn_PickPhotos", "txt_PickPhotos", "", "button primary",
                     [scanner] { scanner->PickPhotos(); });
  scanner->Prompt = engine::MakeText(scanView, "txt_ScanPrompt", "", "text scan-prompt")
                        ->GetComponent<engine::Text>();
  scanner->Status = engine::MakeText(scanView, "txt_ScanStatus", "", "caption scan-status")
                        ->GetComponent<engine::Text>();
  scanner->Progress = engine::MakeSlider(scanView, "ScanProgress", 0.0f, 1.0f, 0.0f)
                          ->GetComponent<engine::Slider>();
  scanner->View = scanView;
  scanner->CameraView = cameraView;
  scanner->PhotoPanel = photoPanel;

  GameObject* cubeView = engine::MakePanel(screen, "CubeView", "viewport3d capture-view");
  // Over the bottom of the model: what to do next once the face in front is in.
  capture->Hint = engine::MakeText(cubeView, "txt_Hint", "", "caption capture-hint")
                      ->GetComponent<engine::Text>();

  GameObject* scanButtons = engine::MakePanel(screen, "ScanButtons", "row scan-buttons");
  scanner->PreviousButton =
      engine::MakeButton(scanButtons, "btn_ScanPrevious", "txt_ScanPrevious", "",
                         "button secondary", [scanner] { scanner->Previous(); })
          ->GetComponent<engine::Button>();
  engine::MakeButton(scanButtons, "btn_ScanCancel", "txt_ScanCancel", "", "button secondary",
                     [scanner] { scanner->Cancel(); });
  scanner->Buttons = scanButtons;

  GameObject* colours = engine::MakePanel(screen, "ColourButtons", "row colour-buttons");
  for (const ColourButton& b : kColourButtons) {
    const int code = b.code;
    GameObject* button = engine::MakeButton(
        colours, std::string("btn_") + b.name, std::string("txt_") + b.name, b.symbol,
        std::string("button colour ") + b.style, [capture, code] { capture->SetColor(code); });
    // How many stickers have this colour: "7/9".
    capture->CountTexts[code] =
        engine::MakeText(button, std::string("txt_Count") + b.name, "", "colour-count")
            ->GetComponent<engine::Text>();
    capture->ColourButtons[code] = button;
  }

  GameObject* actions = engine::MakePanel(screen, "CaptureActions", "row capture-actions");
  engine::MakeButton(actions, "btn_MainMenu", "txt_BackToMenu", "", "button secondary",
                     [capture] { capture->LoadMainMenu(); });
  engine::MakeButton(actions, "btn_Clear", "txt_Clear", "", "button secondary",
                     [capture] { capture->AskClear(); });
  engine::MakeButton(actions, "btn_Done", "txt_Done", "", "button primary",
                     [capture] { capture->Done(); });

  // The other ways in, below the ways of the taps: the screen above them
  // stays as it is.
  GameObject* entry = engine::MakePanel(screen, "EntryButtons", "row capture-entry");
  engine::MakeButton(entry, "btn_Scan", "txt_Scan", "", "button secondary small",
                     [scanner] { scanner->ScanWithCamera(); });
  engine::MakeButton(entry, "btn_Photos", "txt_Photos", "", "button secondary small",
                     [scanner] { scanner->ScanPhotos(); });
  engine::MakeButton(entry, "btn_Scramble", "txt_Scramble", "", "button secondary small",
                     [scramble] { scramble->Open(); });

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
  capture->CancelLabel = engine::TextIn(
      engine::MakeButton(confirmButtons, "btn_ConfirmNo", "txt_ConfirmNo", "", "button secondary",
                         [capture] { capture->CancelConfirm(); }));
  capture->ConfirmLabel =
      engine::TextIn(engine::MakeButton(confirmButtons, "btn_ConfirmYes", "txt_ConfirmYes", "",
                                        "button primary", [capture] { capture->Confirm(); }));
  confirm->SetActive(false);
  capture->ConfirmBox = confirm;

  // Typing a scramble.
  GameObject* scrambleBox = engine::MakePanel(screen, "ScrambleBox", "overlay");
  GameObject* scrambleDialog = engine::MakePanel(scrambleBox, "ScrambleDialog", "dialog");
  scramble->Title = engine::MakeText(scrambleDialog, "txt_ScrambleTitle", "", "text")
                        ->GetComponent<engine::Text>();
  scramble->Field = engine::MakeInputField(scrambleDialog, "ScrambleInput", "R U' F2 D B'",
                                           "input scramble-input")
                        ->GetComponent<engine::InputField>();
  scramble->Error = engine::MakeText(scrambleDialog, "txt_ScrambleError", "", "caption error")
                        ->GetComponent<engine::Text>();
  GameObject* scrambleButtons = engine::MakePanel(scrambleDialog, "ScrambleButtons", "row");
  engine::MakeButton(scrambleButtons, "btn_ScrambleCancel", "txt_ScrambleCancel", "",
                     "button secondary", [scramble] { scramble->Close(); });
  engine::MakeButton(scrambleButtons, "btn_ScrambleApply", "txt_ScrambleApply", "",
                     "button primary", [scramble] { scramble->Apply(); });
  scrambleBox->SetActive(false);
  scramble->Box = scrambleBox;

  // Hidden while a scan runs.
  scanner->captureControls = {instruction, entry,  tools, capture->Hint->gameObject(),
                              colours,     actions};
  scanView->SetActive(false);
  scanButtons->SetActive(false);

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
