#include "scenes/solution_scene.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/data.h"
#include "app/text_keys.h"
#include "app/tutorial_pages.h"
#include "cube3d/cube_model.h"
#include "cube3d/cube_player.h"
#include "pictures/slot_pictures.h"
#include "scenes/app_prefabs.h"
#include "scenes/player_widgets.h"
#include "solution/cube_share.h"
#include "solution/instructions_step_tutorial.h"
#include "solution/list_screen.h"
#include "solution/short_view.h"
#include "solution/solution_model.h"
#include "solution/steps_screen.h"
#include "solution/views.h"

namespace {

using engine::GameObject;
using engine::MakeButton;
using engine::MakePanel;
using engine::MakeText;

// The result is not checked by the callers; they pass objects that came from MakeButton.
engine::Button* ButtonOf(GameObject* o) {
  return o->GetComponent<engine::Button>();
}

// The picture "Icons/<name>"; none when it cannot be loaded.
engine::SpritePtr IconSprite(const std::string& name) {
  engine::Resources* resources = engine::Services().resources;
  return resources ? engine::MakeSprite(resources->LoadTexture("Icons/" + name)) : nullptr;
}

// A button that shows the picture "Icons/<icon>"; its label (`labelName`)
// is there for screen readers only.
GameObject* MakeIconButton(GameObject* parent, const std::string& name,
                           const std::string& labelName, const std::string& icon,
                           const std::string& role, std::function<void()> onClick) {
  GameObject* button =
      MakeButton(parent, name, labelName, "", role + " icon-only", std::move(onClick));
  button->FindDescendant(labelName)->SetRole("label sr-only");
  engine::MakeImage(button, name + "_Icon", IconSprite(icon), "button-icon");
  return button;
}

// The 16 picture slots of 22 stacked images each. The images are layers of
// one canvas: image 0 sits in the flow and gives the slot its size, the
// others cover it exactly. The slots wrap in rows, read left to right. A
// framed slot also shows a frame of its own (the list view's). When `tap` is
// given, a slot is a button that calls it with its number, and has a marker
// after its images (hidden; the view shows it on the current move).
GameObject* PictureSlots(GameObject* parent, const std::string& prefix, bool framed,
                         const std::function<void(int)>& tap = {}) {
  GameObject* container =
      MakePanel(parent, pictures::kContainerName,
                tap ? "picture-row move-pictures picture-strip" : "picture-row move-pictures");
  for (int slot = 0; slot < pictures::kSlots; ++slot) {
    const std::string slotName = prefix + std::to_string(slot);
    GameObject* s = MakePanel(container, slotName, "picture move-picture");
    if (framed) s->AddComponent<engine::Image>();
    if (tap) s->AddComponent<engine::Button>([tap, slot] { tap(slot); });
    for (int image = 0; image < pictures::kImagesPerSlot; ++image) {
      GameObject* layer = engine::MakeImage(s, slotName + "_" + std::to_string(image), nullptr, "");
      if (image > 0) layer->SetUiRect({0.0f, 0.0f, 1.0f, 1.0f});
    }
    if (tap) {
      GameObject* marker = MakePanel(s, slotName + "_Current", "picture-current keep-in-view");
      marker->SetUiRect({0.0f, 0.0f, 1.0f, 1.0f});
      marker->SetActive(false);
    }
    s->SetActive(false);
  }
  return container;
}

// The prefixes of the scene's two players: the step's and the short
// solution's.
constexpr std::array<const char*, 2> kPlayerPrefixes = {"", "Short"};

// The player's camera: above the front, a little from the right. The angle
// frames the cube at rest to 86 % of the view's height (the rest is room for
// a turning layer); on a view narrower than the cube (width / height below
// kPlayerMinAspect) the cube fills the width instead.
constexpr float kPlayerCameraDistance = 12.5f;
constexpr float kPlayerFieldOfView = 23.4f;
constexpr float kPlayerMinAspect = 1.0f;
constexpr float kPlayerCameraElevation = 24.0f;
constexpr float kPlayerCameraAzimuth = 30.0f;

using player_widgets::MakePlayer;
using player_widgets::PlayerControls;

}  // namespace

void BuildSolutionScene(engine::World& world) {
  // The menu makes the global object; a solution scene opened on its own
  // makes it here so that its texts work.
  if (!world.Find(kGlobalName)) world.Spawn(app_prefabs::GlobalPrefab());
  const engine::Prefab click = app_prefabs::ClickPrefab();
  // Read and built once, when the first view starts; shared by every view.
  auto model = std::make_shared<solution::SolutionModel>();
  auto pictureSets = std::make_shared<pictures::PictureSets>();

  GameObject* screen = engine::MakeScreen(world, "SolutionCanvas", "screen solution");
  auto* views = screen->AddComponent<SolutionViews>();
  views->Click = click;

  // ---- Header: the menu, the view toggle and the overview of all steps ----
  GameObject* header = MakePanel(screen, "SolutionHeader", "row solution-header");
  GameObject* stepsView = MakePanel(screen, "StepsView", "column steps-view");
  GameObject* listView = MakePanel(screen, "ListView", "column list-view");
  GameObject* shortView = MakePanel(screen, "ShortView", "column short-view");
  auto* steps = stepsView->AddComponent<InstructiveSteps>();
  auto* list = listView->AddComponent<Moves>();
  steps->Click = click;
  steps->model = list->model = model;
  steps->pictureSets = list->pictureSets = pictureSets;

  MakeIconButton(header, "btn_MainMenu", "txt_MainMenu", "Menu", "button secondary",
                 [steps] { steps->MainMenu(); });
  GameObject* toggle = MakePanel(header, "ViewToggle", "row view-toggle");
  GameObject* overviewButton =
      MakeIconButton(header, "btn_Overview", "txt_Overview", "AllSteps", "button secondary",
                     [views] { views->OpenOverview(); });
  // A link to this cube, to share (offered in the overview).
  auto* share = header->AddComponent<CubeShare>();
  share->Click = click;
  share->BadClick = app_prefabs::BadClickPrefab();
  share->steps = steps;
  GameObject* stepsButton = MakeButton(toggle, "btn_ViewSteps", "txt_ViewSteps", "", "button",
                                       [views] { views->ShowSteps(); });
  GameObject* listButton = MakeButton(toggle, "btn_ViewList", "txt_ViewList", "", "button",
                                      [views] { views->ShowList(); });
  GameObject* shortButton = MakeButton(toggle, "btn_ViewShort", "txt_ViewShort", "", "button",
                                       [views] { views->ShowShort(); });

  // ---- Step by step ----
  MakeText(stepsView, "InstructionsText", "", "title step-title");
  // Not the "progress" role: the page's loading bar shares that class and
  // its fixed width; the bare slider spans the view.
  engine::MakeSlider(stepsView, "ProgressBar", 0.0f, 16.0f, 0.0f, "step-progress");
  MakeText(stepsView, "OrientationText", "", "text step-orientation");

  // The 3D player: the cube above its status and move label, the pictures
  // with the scrubber over them, then the controls near the thumb.
  cube_model::MakeCamera(world, kPlayerCameraDistance, kPlayerFieldOfView, kPlayerCameraElevation,
                         kPlayerCameraAzimuth, kPlayerMinAspect);
  const cube_model::StickerMaterials materials = cube_model::LoadStickerMaterials();
  CubePlayer* player = MakePlayer(world, stepsView, "", materials, click);
  steps->player = player;
  PictureSlots(stepsView, "StepPicture", false, [steps](int slot) { steps->JumpToPicture(slot); });
  PlayerControls(stepsView, "", player);
  MakeButton(stepsView, "btn_NoMatch", "txt_NoMatch", "", "button secondary no-match",
             [steps] { steps->CubeDoesNotMatch(); });
  GameObject* stepNav = MakePanel(stepsView, "StepNav", "row step-nav");
  MakeButton(stepNav, "Previous_Step", "txt_Previous", "", "button nav step-previous",
             [steps] { steps->PreviousStep(); });
  MakeButton(stepNav, "Next_Step", "txt_Next", "", "button nav primary step-next",
             [steps] { steps->NextStep(); });

  // ---- The list (its English texts until the views set the language's) ----
  MakeText(listView, "InstructionsText", "", "title");
  GameObject* start = MakePanel(listView, "ListStart", "row list-start");
  MakeText(start, "txt_ListStart",
           "Each set is one block of moves. The pictures show one row of it at a time.", "caption");
  MakeButton(start, "btn_DisableStartImage", "txt_DisableStartImage", "\u2715", "button icon close",
             [list] { list->DisableStartImage(); });
  GameObject* block = MakeText(listView, "ListText", "", "text list-text");
  MakeText(listView, "OrientationText", "", "caption");
  GameObject* rowNav = MakePanel(listView, "RowNav", "row row-nav");
  GameObject* previousRow = MakeButton(rowNav, "btn_PreviousRow", "txt_PreviousRow", "Previous row",
                                       "button secondary", [list] { list->PreviousStep(); });
  GameObject* nextRow = MakeButton(rowNav, "btn_NextRow", "txt_NextRow", "Next row",
                                   "button secondary", [list] { list->NextStep(); });
  PictureSlots(listView, "ListPicture", true);
  GameObject* setNav = MakePanel(listView, "SetNav", "row set-nav");
  GameObject* previousSet = MakeButton(setNav, "btn_PreviousSet", "txt_PreviousSet", "Previous set",
                                       "button", [list] { list->Previous(); });
  GameObject* nextSet = MakeButton(setNav, "btn_NextSet", "txt_NextSet", "Next set",
                                   "button primary", [list] { list->Next(); });
  list->T = block->GetComponent<engine::Text>();
  list->startImage = start;
  list->previousButton = ButtonOf(previousSet);
  list->nextButton = ButtonOf(nextSet);
  list->previousRowButton = ButtonOf(previousRow);
  list->nextRowButton = ButtonOf(nextRow);
  list->sprites[12] = pictureSets->transparent;
  listView->SetActive(false);

  // ---- The short solution: the move count, the player, the sequence ----
  auto* shortSolution = shortView->AddComponent<ShortSolutionView>();
  shortSolution->model = model;
  shortSolution->Click = click;
  shortSolution->countText =
      MakeText(shortView, "txt_ShortCount", "", "title short-count")->GetComponent<engine::Text>();
  shortSolution->orientationText =
      MakeText(shortView, "txt_ShortOrientation", "", "text short-orientation")
          ->GetComponent<engine::Text>();
  CubePlayer* shortPlayer = MakePlayer(world, shortView, "Short", materials, click);
  shortPlayer->hold = [steps] { return steps->Blocked(); };
  shortPlayer->cube.root->SetActive(false);
  shortSolution->player = shortPlayer;
  GameObject* shortNotice = MakePanel(shortView, "ShortNotice", "column short-notice");
  shortSolution->noticeText =
      MakeText(shortNotice, "txt_ShortNotice", "", "text")->GetComponent<engine::Text>();
  shortSolution->tryAgainButton =
      MakeButton(shortNotice, "btn_ShortTryAgain", "txt_ShortTryAgain", "", "button primary",
                 [shortSolution] { shortSolution->TryAgain(); });
  shortSolution->notice = shortNotice;
  GameObject* moveRow = MakePanel(shortView, "ShortMoves", "row short-moves");
  for (int k = 0; k < ShortSolutionView::kMaxLength; ++k) {
    const std::string name = "ShortMove" + std::to_string(k);
    MakeButton(moveRow, "btn_" + name, "txt_" + name, "", "button short-move",
               [shortSolution, k] { shortSolution->JumpToMove(k); });
  }
  shortSolution->moveRow = moveRow;
  GameObject* notationNote = MakeText(shortView, "txt_ShortNotation", "", "caption short-notation");
  PlayerControls(shortView, "Short", shortPlayer);
  shortSolution->shownWithSolution = {notationNote, shortView->FindDescendant("ShortScrubber"),
                                      shortView->FindDescendant("ShortPlayerControls")};
  shortView->SetActive(false);

  // ---- No solution to show ----
  GameObject* notice = MakePanel(screen, "SolutionNotice", "panel column solution-notice");
  MakeText(notice, "txt_SolutionNotice", "", "text");
  MakeButton(notice, "btn_BackToCapture", "txt_BackToCapture", "", "button primary",
             [steps] { steps->BackToCapture(); });
  notice->SetActive(false);
  steps->Notice = notice;
  steps->HideWithoutSolution = {toggle, overviewButton, player->cube.root};

  // ---- The finish card ----
  GameObject* finish = MakePanel(screen, "FinishCard", "overlay finish");
  GameObject* finishCard = MakePanel(finish, "FinishDialog", "dialog finish-dialog");
  MakeButton(finishCard, "btn_CloseFinish", "txt_CloseFinish", "\u2715", "button icon close",
             [steps] { steps->CloseFinish(); });
  MakeText(finishCard, "txt_Solved", "", "title finish-title");
  MakeText(finishCard, "txt_SolvedSummary", "", "text");
  GameObject* finishButtons = MakePanel(finishCard, "FinishButtons", "column finish-buttons");
  MakeButton(finishButtons, "btn_SolveAnother", "txt_SolveAnother", "", "button primary",
             [steps] { steps->SolveAnother(); });
  MakeButton(finishButtons, "btn_FinishMainMenu", "txt_FinishMainMenu", "", "button secondary",
             [steps] { steps->MainMenu(); });
  finish->SetActive(false);
  steps->FinishCard = finish;

  // ---- Overview of all sets, revealed item by item ----
  GameObject* overview = MakePanel(screen, "InstructionOverlay", "overlay overview");
  GameObject* overviewCard = MakePanel(overview, "OverviewDialog", "dialog overview-dialog");
  overviewCard->AddComponent<InstructionsStepTutorial>();
  MakeText(overviewCard, "txt_OverviewTitle", "", "title");
  GameObject* overviewButtons = MakePanel(overviewCard, "OverviewButtons", "row overview-buttons");
  MakeButton(overviewButtons, "btn_Share", "txt_Share", "", "button secondary",
             [share] { share->Share(); });
  MakeButton(overviewButtons, "btn_CloseOverview", "txt_CloseOverview", "", "button primary",
             [views] { views->CloseOverview(); });
  GameObject* items = MakePanel(overviewCard, "OverviewList", "column overview-list");
  for (int k = 0; k < text_keys::kOverlayItems; ++k) {
    GameObject* item = MakePanel(items, "OverviewItem" + std::to_string(k), "row overview-item");
    MakeText(item, "txt_OverviewItem" + std::to_string(k), "", "text");
    item->SetActive(false);
  }
  overview->SetActive(false);
  steps->Overlays = {overview};

  // ---- Message box and its blocker ----
  GameObject* blocker = MakePanel(screen, "Blocker", "overlay blocker");
  blocker->SetActive(false);
  GameObject* messageBox = MakePanel(screen, "MessageBox", "overlay message");
  GameObject* dialog = MakePanel(messageBox, "MessageDialog", "dialog");
  GameObject* msg = MakeText(dialog, "txt_Message", "", "text");
  MakeButton(dialog, "btn_CloseMessage", "txt_CloseMessage", "", "button primary",
             [steps] { steps->CloseMessage(); });
  messageBox->SetActive(false);
  steps->Msg = msg->GetComponent<engine::Text>();
  steps->MessageBox = messageBox;
  steps->Blocker = blocker;

  // ---- Tutorial: five pages, then its buttons ----
  GameObject* tutorial = MakePanel(screen, "Tutorial", "overlay tutorial");
  auto* pages = stepsView->AddComponent<TutorialPages>();
  for (int page = 0; page < text_keys::kSolutionTutPages; ++page) {
    GameObject* p =
        MakePanel(tutorial, "TutorialPage" + std::to_string(page), "dialog tutorial-page");
    MakeText(p, "txt_Tutorial" + std::to_string(page), "", "text");
    p->SetActive(false);
  }
  GameObject* tutorialButtons =
      MakePanel(tutorial, "TutorialButtons", "row dialog tutorial-buttons");
  MakeButton(tutorialButtons, "btn_SkipTutorial", "txt_SkipTutorial", "", "button secondary",
             [pages] { pages->SkipTutotorial(); });
  MakeButton(tutorialButtons, "btn_NextTut", "txt_NextTut", "", "button primary",
             [pages] { pages->NextTut(); });
  tutorial->SetActive(false);
  pages->Tutorial = tutorial;
  pages->pageCount = text_keys::kSolutionTutPages;
  pages->pageKey = text_keys::SolutionTutKey;
  pages->seenKey = pref_keys::kSolutionTutored;
  pages->Click = click;
  steps->tutorial = pages;

  views->stepsView = stepsView;
  views->listView = listView;
  views->shortView = shortView;
  views->stepsButton = ButtonOf(stepsButton);
  views->listButton = ButtonOf(listButton);
  views->shortButton = ButtonOf(shortButton);
  views->overview = overview;
  views->shownWithSteps = {player->cube.root};
  views->steps = steps;
  views->shownWithShort = {shortPlayer->cube.root};
  views->shortSolution = shortSolution;
  auto label = [&](std::string_view name, std::string_view key) {
    views->labels.emplace_back(screen->FindDescendant(name), std::string(key));
  };
  label("txt_Overview", solution_keys::kOverview);
  label("txt_OverviewTitle", solution_keys::kOverview);
  label("txt_CloseOverview", text_keys::kOk);
  label("txt_ViewSteps", text_keys::kViewSteps);
  label("txt_ViewList", text_keys::kViewList);
  label("txt_Previous", text_keys::kPrevious);
  label("txt_Next", text_keys::kNext);
  label("txt_BackToCapture", text_keys::kBackToCapture);
  label("txt_CloseMessage", text_keys::kOk);
  label("txt_SkipTutorial", text_keys::kSkip);
  label("txt_NextTut", text_keys::kNext);
  label("txt_ViewShort", text_keys::kViewShort);
  label("txt_ShortTryAgain", text_keys::kShortTryAgain);
  label("txt_ShortNotation", text_keys::kShortNotation);
  for (const std::string prefix : kPlayerPrefixes) {
    label("btn_" + prefix + "MoveBack_Caption", text_keys::kPlayerMoveBack);
    label("btn_" + prefix + "MoveForward_Caption", text_keys::kPlayerMoveForward);
    label("btn_" + prefix + "Replay_Caption", text_keys::kPlayerReplay);
    label("btn_" + prefix + "Speed_Caption", text_keys::kPlayerSpeed);
  }
  label("txt_NoMatch", text_keys::kPlayerNoMatch);
  label("txt_SolveAnother", text_keys::kPlayerSolveAnother);
  label("txt_FinishMainMenu", text_keys::kMainMenu);
  label("txt_Share", text_keys::kShare);
  label("txt_ListStart", text_keys::kListStart);
  label("txt_PreviousRow", text_keys::kListPreviousRow);
  label("txt_NextRow", text_keys::kListNextRow);
  label("txt_PreviousSet", text_keys::kListPreviousSet);
  label("txt_NextSet", text_keys::kListNextSet);
}
