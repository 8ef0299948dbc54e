#include "scenes/solution_scene.h"

#include <string>

#include "app/data.h"
#include "app/text_keys.h"
#include "scenes/app_prefabs.h"
#include "solution/instructive_steps.h"
#include "solution/move_pictures.h"
#include "solution/moves.h"
#include "solution/screen_helpers.h"
#include "solution/solution_views.h"

namespace {

using engine::GameObject;

GameObject* Node(GameObject* parent, const std::string& name, const char* role) {
  GameObject* o = parent->AddChild(name);
  o->SetRole(role);
  return o;
}

GameObject* TextNode(GameObject* parent, const std::string& name, const char* role,
                     std::string text = {}) {
  GameObject* o = Node(parent, name, role);
  o->AddComponent<engine::Text>(std::move(text));
  return o;
}

GameObject* ButtonNode(GameObject* parent, const std::string& name, const std::string& labelName,
                       const char* role, std::function<void()> onClick, std::string label = {}) {
  GameObject* button = Node(parent, name, role);
  button->AddComponent<engine::Button>(std::move(onClick));
  TextNode(button, labelName, "label", std::move(label));
  return button;
}

// The 16 picture slots of 22 stacked images each. The images are layers of
// one canvas: image 0 sits in the flow and gives the slot its size, the
// others cover it exactly. The slots wrap in rows, read left to right. A
// framed slot also shows a frame of its own (the list view's).
GameObject* PictureSlots(GameObject* parent, const std::string& prefix, bool framed) {
  GameObject* container = Node(parent, move_pictures::kContainerName, "picture-row move-pictures");
  for (int slot = 0; slot < move_pictures::kSlots; ++slot) {
    const std::string slotName = prefix + std::to_string(slot);
    GameObject* s = Node(container, slotName, "picture move-picture");
    if (framed) s->AddComponent<engine::Image>();
    for (int image = 0; image < move_pictures::kImagesPerSlot; ++image) {
      GameObject* layer = s->AddChild(slotName + "_" + std::to_string(image));
      layer->AddComponent<engine::Image>();
      if (image > 0) layer->SetUiRect({0.0f, 0.0f, 1.0f, 1.0f});
    }
    s->SetActive(false);
  }
  return container;
}

}  // namespace

void BuildSolutionScene(engine::World& world) {
  // The menu makes the global object; a solution scene opened on its own
  // makes it here so that its texts work.
  if (!world.Find(kGlobalName)) world.Spawn(app_prefabs::GlobalPrefab());
  const engine::Prefab click = app_prefabs::ClickPrefab();

  GameObject* screen = world.CreateObject("SolutionCanvas");
  screen->SetRole("screen solution");
  auto* views = screen->AddComponent<SolutionViews>();
  views->Click = click;

  // ---- Header: back to the menu, the overview, the view toggle ----
  GameObject* header = Node(screen, "SolutionHeader", "row solution-header");
  GameObject* toggle = Node(screen, "ViewToggle", "row view-toggle");
  GameObject* stepsView = Node(screen, "StepsView", "column steps-view");
  GameObject* listView = Node(screen, "ListView", "column list-view");
  auto* steps = stepsView->AddComponent<InstructiveSteps>();
  auto* list = listView->AddComponent<Moves>();
  steps->Click = click;

  ButtonNode(header, "btn_MainMenu", "txt_MainMenu", "button secondary",
             [steps] { steps->MainMenu(); });
  GameObject* overviewButton = ButtonNode(header, "btn_Overview", "txt_Overview",
                                          "button secondary", [views] { views->OpenOverview(); });
  GameObject* stepsButton = ButtonNode(toggle, "btn_ViewSteps", "txt_ViewSteps", "button",
                                       [views] { views->ShowSteps(); });
  GameObject* listButton =
      ButtonNode(toggle, "btn_ViewList", "txt_ViewList", "button", [views] { views->ShowList(); });

  // ---- Step by step ----
  TextNode(stepsView, "InstructionsText", "title");
  GameObject* bar = stepsView->AddChild("ProgressBar");
  // Not the "progress" role: the page's loading bar shares that class and
  // its fixed width; the bare slider spans the view.
  bar->SetRole("step-progress");
  bar->AddComponent<engine::Slider>(0.0f, 16.0f, 0.0f);
  TextNode(stepsView, "OrientationText", "text");
  PictureSlots(stepsView, "StepPicture", false);
  GameObject* stepNav = Node(stepsView, "StepNav", "row step-nav");
  ButtonNode(stepNav, "Previous_Step", "txt_Previous", "button nav",
             [steps] { steps->PreviousStep(); });
  ButtonNode(stepNav, "Next_Step", "txt_Next", "button nav primary",
             [steps] { steps->NextStep(); });

  // ---- The list (fixed English texts) ----
  TextNode(listView, "InstructionsText", "title");
  GameObject* start = Node(listView, "ListStart", "row list-start");
  TextNode(start, "txt_ListStart", "caption",
           "Each set is one block of moves. The pictures show one row of it at a time.");
  ButtonNode(
      start, "btn_DisableStartImage", "txt_DisableStartImage", "button icon close",
      [list] { list->DisableStartImage(); }, "\u2715");
  GameObject* block = TextNode(listView, "ListText", "text list-text");
  TextNode(listView, "OrientationText", "caption");
  GameObject* rowNav = Node(listView, "RowNav", "row row-nav");
  GameObject* previousRow = ButtonNode(
      rowNav, "btn_PreviousRow", "txt_PreviousRow", "button secondary",
      [list] { list->PreviousStep(); }, "Previous row");
  GameObject* nextRow = ButtonNode(
      rowNav, "btn_NextRow", "txt_NextRow", "button secondary", [list] { list->NextStep(); },
      "Next row");
  PictureSlots(listView, "ListPicture", true);
  GameObject* setNav = Node(listView, "SetNav", "row set-nav");
  GameObject* previousSet = ButtonNode(
      setNav, "btn_PreviousSet", "txt_PreviousSet", "button", [list] { list->Previous(); },
      "Previous set");
  GameObject* nextSet = ButtonNode(
      setNav, "btn_NextSet", "txt_NextSet", "button primary", [list] { list->Next(); }, "Next set");
  list->T = block->GetComponent<engine::Text>();
  list->startImage = start;
  list->previousButton = previousSet->GetComponent<engine::Button>();
  list->nextButton = nextSet->GetComponent<engine::Button>();
  list->previousRowButton = previousRow->GetComponent<engine::Button>();
  list->nextRowButton = nextRow->GetComponent<engine::Button>();
  list->sprites[12] = list->transparent;
  listView->SetActive(false);

  // ---- No solution to show ----
  GameObject* notice = Node(screen, "SolutionNotice", "panel column solution-notice");
  TextNode(notice, "txt_SolutionNotice", "text");
  ButtonNode(notice, "btn_BackToCapture", "txt_BackToCapture", "button primary",
             [steps] { steps->BackToCapture(); });
  notice->SetActive(false);
  steps->Notice = notice;
  steps->HideWithoutSolution = {toggle, overviewButton};

  // ---- Overview of all sets, revealed item by item ----
  GameObject* overview = Node(screen, "InstructionOverlay", "overlay overview");
  GameObject* overviewCard = Node(overview, "OverviewDialog", "dialog overview-dialog");
  overviewCard->AddComponent<InstructionsStepTutorial>();
  TextNode(overviewCard, "txt_OverviewTitle", "title");
  ButtonNode(overviewCard, "btn_CloseOverview", "txt_CloseOverview", "button primary",
             [views] { views->CloseOverview(); });
  GameObject* items = Node(overviewCard, "OverviewList", "column overview-list");
  for (int k = 0; k < text_keys::kOverlayItems; ++k) {
    GameObject* item = Node(items, "OverviewItem" + std::to_string(k), "row overview-item");
    TextNode(item, "txt_OverviewItem" + std::to_string(k), "text");
    item->SetActive(false);
  }
  overview->SetActive(false);

  // ---- Message box and its blocker ----
  GameObject* blocker = Node(screen, "Blocker", "overlay blocker");
  blocker->SetActive(false);
  GameObject* messageBox = Node(screen, "MessageBox", "overlay message");
  GameObject* dialog = Node(messageBox, "MessageDialog", "dialog");
  GameObject* msg = TextNode(dialog, "txt_Message", "text");
  ButtonNode(dialog, "btn_CloseMessage", "txt_CloseMessage", "button primary",
             [steps] { steps->CloseMessage(); });
  messageBox->SetActive(false);
  steps->Msg = msg->GetComponent<engine::Text>();
  steps->MessageBox = messageBox;
  steps->Blocker = blocker;

  // ---- Tutorial: five pages, then its buttons ----
  GameObject* tutorial = Node(screen, "Tutorial", "overlay tutorial");
  for (int page = 0; page < text_keys::kSolutionTutPages; ++page) {
    GameObject* p = Node(tutorial, "TutorialPage" + std::to_string(page), "dialog tutorial-page");
    TextNode(p, "txt_Tutorial" + std::to_string(page), "text");
    p->SetActive(false);
  }
  GameObject* tutorialButtons = Node(tutorial, "TutorialButtons", "row dialog tutorial-buttons");
  ButtonNode(tutorialButtons, "btn_SkipTutorial", "txt_SkipTutorial", "button secondary",
             [steps] { steps->SkipTutotorial(); });
  ButtonNode(tutorialButtons, "btn_NextTut", "txt_NextTut", "button primary",
             [steps] { steps->NextTut(); });
  tutorial->SetActive(false);
  steps->Tutorial = tutorial;

  views->stepsView = stepsView;
  views->listView = listView;
  views->stepsButton = stepsButton->GetComponent<engine::Button>();
  views->listButton = listButton->GetComponent<engine::Button>();
  views->overview = overview;
  auto label = [&](const char* name, std::string_view key) {
    views->labels.emplace_back(solution_screen::FindBelow(screen, name), std::string(key));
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
}
