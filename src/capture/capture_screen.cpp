#include "capture/capture_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/lang.h"
#include "app/solution_place.h"
#include "app/text_keys.h"
#include "app/tutorial_pages.h"
#include "capture/capture_messages.h"
#include "capture/cube_scanner.h"
#include "capture/entry_guidance.h"
#include "capture/link_opener.h"
#include "capture/scramble_dialog.h"
#include "capture/solver_component.h"
#include "cube/cube_link.h"
#include "cube/notation.h"

namespace {

using engine::GameObject;

// Longest tap ray, in world units.
constexpr float kRayLength = 100.0f;

// While a finger swipes, the cube turns with it: a quarter turn once it has
// gone twice the swipe distance, so that it is half way round where the
// swipe starts to count. It follows the finger at this rate (per second).
constexpr float kDragQuarter = 2.0f;
constexpr float kDragFollowRate = 30.0f;

capture_orientation::Turn TurnOf(TouchGesture::Swipe swipe) {
  switch (swipe) {
    case TouchGesture::Swipe::Left:
      return capture_orientation::Turn::Left;
    case TouchGesture::Swipe::Right:
      return capture_orientation::Turn::Right;
    case TouchGesture::Swipe::Up:
      return capture_orientation::Turn::Up;
    case TouchGesture::Swipe::Down:
      break;
  }
  return capture_orientation::Turn::Down;
}

// Depth first: fn sees an object before the objects below it. The root itself is not passed to fn.
template <class Fn>
void VisitBelow(GameObject* root, const Fn& fn) {
  if (!root) return;
  for (const auto& child : root->children()) {
    fn(*child);
    VisitBelow(child.get(), fn);
  }
}

// The colour of each letter key, and the whole-cube turn of each arrow key
// (as the swipes of the same direction).
constexpr std::array<std::pair<engine::Key, int32_t>, 6> kColourKeys = {{
    {engine::Key::W, WHITE},
    {engine::Key::Y, YELLOW},
    {engine::Key::G, GREEN},
    {engine::Key::B, BLUE},
    {engine::Key::R, RED},
    {engine::Key::O, ORANGE},
}};
constexpr std::array<std::pair<engine::Key, capture_orientation::Turn>, 4> kTurnKeys = {{
    {engine::Key::LeftArrow, capture_orientation::Turn::Left},
    {engine::Key::RightArrow, capture_orientation::Turn::Right},
    {engine::Key::UpArrow, capture_orientation::Turn::Up},
    {engine::Key::DownArrow, capture_orientation::Turn::Down},
}};

// The hint's key for a swipe.
std::string_view SwipeHintKey(capture_orientation::Turn turn) {
  switch (turn) {
    case capture_orientation::Turn::Left:
      return text_keys::kSwipeHintLeft;
    case capture_orientation::Turn::Right:
      return text_keys::kSwipeHintRight;
    case capture_orientation::Turn::Up:
      return text_keys::kSwipeHintUp;
    case capture_orientation::Turn::Down:
      break;
  }
  return text_keys::kSwipeHintDown;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void CaptureCube3::Start() {
  // The short solution of the cube being entered is worked out on the
  // solution screen; its solver gets ready meanwhile, away from the frames.
  if (engine::ShortSolutionService* shortSolutions = engine::Services().shortSolutions)
    shortSolutions->Prepare();
  touch1 = std::make_unique<TouchGesture>(GestureSetting);
  // A scan drives the model: swipes wait until it ends.
  StartRoutine(touch1->CheckHorizontalSwipes(
      [this] {
        if (!model.Previewing()) TurnLeft();
      },
      [this] {
        if (!model.Previewing()) TurnRight();
      }));
  StartRoutine(touch1->CheckVerticalSwipes(
      [this] {
        if (!model.Previewing()) TurnDown();
      },
      [this] {
        if (!model.Previewing()) TurnUp();
      }));

  target = engine::QuatIdentity();

  Global = engine::Find(kGlobalName);
  SetText();

  Cube = engine::Find("Torvic's cube");
  if (Cube) Cube->SetActive(true);
  if (MessageBox) MessageBox->SetActive(false);
  view_.Bind(Cube, Materials, Gray, Outlines);
  lerp = true;

  if (tutorial) {
    tutorial->text = [this](std::string_view key) { return TextOf(key); };
    // Closing the tutorial greys an empty cube; a restored one is kept.
    tutorial->onClosed = [this] {
      if (model.HasEntries())
        SpawnClick();
      else
        PaintGray();
    };
    if (tutorial->Tutorial) tutorial->Tutorial->SetActive(false);
  }
  if (ConfirmBox) ConfirmBox->SetActive(false);

  // The stored draft is shown as it was left; opening stores nothing.
  const std::optional<capture_draft::Draft> draft = draftKeeper_.Load();
  poseAtOnce_ = true;  // the first drawing puts the cube in its pose at once
  model.onChanged = [this] { ModelChanged(); };
  if (draft)
    model.Restore(*draft);
  else
    PaintGray();
  started_ = true;
  TakeCubeToCorrect();
  RefreshButtons();
  // A link the app was opened with (or that opened this screen) is entered
  // over what was restored, as a change Undo takes back; one that arrives
  // while the screen is up asks first when stickers have been entered
  // (Update).
  linkOpener_ = Global ? Global->GetComponent<LinkOpener>() : nullptr;
  TakeLink(false);
  if (tutorial && !tutorial->Seen()) tutorial->StartTutorial();
}

void CaptureCube3::TakeCubeToCorrect() {
  Data* data = Global ? Global->GetComponent<Data>() : nullptr;
  if (!data || !data->cubeToCorrect) return;
  const Data::CubeToCorrect correct = *std::exchange(data->cubeToCorrect, std::nullopt);
  correcting_ = true;
  model.EnterDraft(correct.draft);
  std::string notice = TextOf(text_keys::kCorrectTheCube);
  notice = Lang::ReplaceAll(std::move(notice), "{step}", std::to_string(correct.step));
  notice = Lang::ReplaceAll(std::move(notice), "{steps}", std::to_string(correct.steps));
  engine::SetTextIn(engine::Find("instruction_text"), notice);
  engine::LogLine("A cube to correct, from step " + std::to_string(correct.step));
}

void CaptureCube3::TakeLink(bool ask) {
  if (!linkOpener_ || DialogShowing() || model.Previewing()) return;
  if (const std::optional<cube_link::Reading> link = linkOpener_->TakePending())
    OpenLink(*link, ask);
}

void CaptureCube3::Update() {
  // (While a scan drives the model no sticker is selected for entry.)
  view_.Pulse(engine::Time().time, lerp);

  TakeLink(true);
  // Another tab changed the draft: asked about before anything is written.
  if (draftKeeper_.Poll() && draftKeeper_.ChangedElsewhere()) theirsWaiting_ = true;
  if (theirsWaiting_) OfferTheirDraft();
  HandleKeys();
  FollowSwipe();

  const engine::InputState& input = engine::Input();
  if (model.Previewing()) return;
  if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
  auto* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  auto hit = engine::Raycast(*camera, input.GetTouch(0).position, kRayLength);
  if (!hit) return;
  const std::optional<notation::Facelet> tapped =
      notation::ParseStickerName(hit->gameObject->name());
  if (!tapped) return;  // not a sticker
  if (tapped->sticker == 4) {
    SpawnBadClick();  // centres keep their colour
    return;
  }
  SpawnClick();
  model.Select(*tapped);
}

void CaptureCube3::FollowSwipe() {
  std::optional<TouchGesture::Drag> drag;
  if (touch1 && !model.Previewing()) drag = touch1->Dragging();
  dragging_ = drag.has_value() && TorvicsCube;
  if (!dragging_) return;
  const float share = std::min(drag->share / kDragQuarter, 1.0f);
  const engine::Quat partial = glm::slerp(
      engine::QuatIdentity(), capture_cube_view::TurnRotation(TurnOf(drag->swipe)), share);
  const engine::Quat goal = glm::normalize(partial * target);
  const float follow = 1.0f - std::exp(-kDragFollowRate * engine::Time().deltaTime);
  TorvicsCube->SetRotation(engine::QuatLerp(TorvicsCube->rotation(), goal, follow));
}

void CaptureCube3::FixedUpdate() {
  if (!TorvicsCube) return;
  if (cam) cam->LookAt(*TorvicsCube);
  // A swipe under way holds the cube where the finger has it; on release
  // it eases on to the turn made, or back.
  if (dragging_) return;
  const float blend = engine::Clamp01(2.0f * engine::Time().deltaTime);
  TorvicsCube->SetRotation(engine::QuatLerp(TorvicsCube->rotation(), target, blend));
}

void CaptureCube3::ModelChanged() {
  view_.Draw(model);
  // The pose: eased there after a turn or an entry, shown at once when the
  // model was put there (a restored draft, the end of a scan).
  engine::Quat posed = capture_cube_view::PoseRotation(model.shownPose());
  if (glm::dot(posed, target) < 0.0f) posed = -posed;
  target = posed;
  if (poseAtOnce_ || model.restores() != restoresShown_) {
    poseAtOnce_ = false;
    restoresShown_ = model.restores();
    if (TorvicsCube) TorvicsCube->SetRotation(target);
  }
  if (started_ && !model.Previewing()) SaveDraft();
  RefreshButtons();
}

// ---------------------------------------------------------------- colours

void CaptureCube3::SetColor(int c) {
  SpawnClick();
  model.SetColor(c);
}

void CaptureCube3::PaintGray() {
  SpawnClick();
  if (TutorialShowing()) return;
  model.Clear();
}

void CaptureCube3::ClearSelected() {
  SpawnClick();
  if (TutorialShowing()) return;
  model.ClearSelected();
}

void CaptureCube3::AskClear() {
  if (TutorialShowing()) {
    SpawnClick();
    return;
  }
  if (!model.HasEntries()) {
    PaintGray();  // nothing to lose: no question
    return;
  }
  SpawnClick();
  Ask(Pending::Clear, text_keys::kConfirmClear, text_keys::kClear, text_keys::kCancel);
}

void CaptureCube3::AskStartAgain() {
  SpawnClick();
  if (TutorialShowing()) return;
  if (model.draft() == capture_draft::Draft::Empty()) return;  // nothing to empty
  Ask(Pending::StartAgain, text_keys::kConfirmStartAgain, text_keys::kStartAgain,
      text_keys::kCancel);
}

void CaptureCube3::StartAgain() {
  model.StartAgain();
  draftKeeper_.Discard();
  if (correcting_) {
    // A new cube: no longer the one of the solution's step.
    correcting_ = false;
    engine::SetTextIn(engine::Find("instruction_text"), TextOf(text_keys::kCaptureInstructions));
  }
}

void CaptureCube3::Ask(Pending what, std::string_view questionKey, std::string_view confirmKey,
                       std::string_view cancelKey) {
  pending = what;
  if (ConfirmText) ConfirmText->SetText(TextOf(questionKey));
  if (ConfirmLabel) ConfirmLabel->SetText(TextOf(confirmKey));
  if (CancelLabel) CancelLabel->SetText(TextOf(cancelKey));
  if (ConfirmBox) ConfirmBox->SetActive(true);
  if (Cube) Cube->SetActive(false);
}

void CaptureCube3::CloseConfirm() {
  pending = Pending::None;
  linkCube_.reset();
  if (ConfirmBox) ConfirmBox->SetActive(false);
  if (Cube && !(MessageBox && MessageBox->activeSelf())) Cube->SetActive(true);
}

void CaptureCube3::Confirm() {
  SpawnClick();
  const Pending what = pending;
  const std::optional<Grid> link = linkCube_;
  CloseConfirm();
  switch (what) {
    case Pending::Clear:
      if (!TutorialShowing()) model.Clear();
      return;
    case Pending::StartAgain:
      StartAgain();
      return;
    case Pending::Link:
      if (link) model.EnterColours(*link);
      return;
    case Pending::TheirDraft: {
      // The other tab's cube, as one change Undo takes back.
      const std::optional<capture_draft::Draft> theirs = draftKeeper_.Stored();
      draftKeeper_.Accept();
      model.EnterDraft(theirs.value_or(capture_draft::Draft::Empty()));
      if (!theirs) draftKeeper_.Discard();  // empty there: empty here
      return;
    }
    case Pending::None:
      return;
  }
}

void CaptureCube3::CancelConfirm() {
  SpawnClick();
  const Pending what = pending;
  CloseConfirm();
  if (what == Pending::TheirDraft) KeepThisDraft();
}

void CaptureCube3::Undo() {
  SpawnClick();
  if (TutorialShowing()) return;
  model.Undo();
}

// ---------------------------------------------------------------- draft

void CaptureCube3::SaveDraft() {
  // Never over another tab's change unasked.
  if (draftKeeper_.Store(model.draft()) || !draftKeeper_.ChangedElsewhere()) return;
  theirsWaiting_ = true;
  OfferTheirDraft();
}

void CaptureCube3::OfferTheirDraft() {
  if (!ConfirmBox || DialogShowing() || model.Previewing()) return;  // when they close
  theirsWaiting_ = false;
  const std::optional<capture_draft::Draft> draft = draftKeeper_.Stored();
  if (draft && *draft == model.draft()) {
    draftKeeper_.Accept();  // the same cube: nothing to choose
    return;
  }
  engine::LogLine(draft ? "The capture draft was changed elsewhere"
                        : "The capture draft was removed elsewhere");
  SpawnClick();
  Ask(Pending::TheirDraft,
      draft ? text_keys::kDraftChangedElsewhere : text_keys::kDraftGoneElsewhere,
      draft ? text_keys::kTakeOtherCube : text_keys::kStartAgain, text_keys::kKeepThisCube);
}

void CaptureCube3::KeepThisDraft() {
  draftKeeper_.Accept();  // seen, and written over as asked
  SaveDraft();
}

void CaptureCube3::RefreshButtons() {
  if (UndoButton) UndoButton->SetInteractable(model.CanUndo());
  if (StartAgainButton)
    StartAgainButton->SetInteractable(!(model.draft() == capture_draft::Draft::Empty()));
  RefreshGuidance();
}

void CaptureCube3::RefreshGuidance() {
  const std::array<int, 6> counts = model.ColourCounts();
  for (int k = 0; k < 6; ++k) {
    if (CountTexts[k]) CountTexts[k]->SetText(entry_guidance::CountLabel(counts[k]));
    if (GameObject* button = ColourButtons[k]) {
      static constexpr std::string_view kOver = " over";
      std::string role = button->role();
      const bool marked = role.size() >= kOver.size() &&
                          role.compare(role.size() - kOver.size(), kOver.size(), kOver) == 0;
      const bool over = counts[k] > entry_guidance::kPerColour;
      if (over && !marked) button->SetRole(role + std::string(kOver));
      if (!over && marked) button->SetRole(role.substr(0, role.size() - kOver.size()));
    }
  }
  if (Hint) {
    std::string hint = model.notice();
    if (hint.empty()) {
      const entry_guidance::SwipeHint next = model.Hint();
      if (next.kind == entry_guidance::SwipeHint::Kind::kSwipe)
        hint = TextOf(SwipeHintKey(next.turn));
      else if (next.kind == entry_guidance::SwipeHint::Kind::kAllDone)
        hint = TextOf(text_keys::kAllEntered);
    }
    Hint->SetText(hint);
  }
}

void CaptureCube3::Done() {
  if (TutorialShowing()) return;
  // The colours come from the model, face by face; the first grey sticker
  // stops the copy.
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) {
      const int32_t colour = model.colours()[f][i];
      if (!notation::IsColour(colour)) {
        SpawnBadClick();
        ShowMessage(TextOf(text_keys::kInputAllColors));
        return;
      }
      cube[f][i] = colour;
    }

  const capture_messages::TextOf text = [this](std::string_view key) { return TextOf(key); };
  if (!IsValid()) {
    SpawnBadClick();
    model.MarkForCheck(entry_guidance::ImpossiblePieceStickers(cube));
    ShowMessage(capture_messages::Invalid(text, cube));
    engine::LogLine("Invalid");
    return;
  }
  engine::LogLine("Valid");

  // The entered cube for the solution screen, and the solver's own grid.
  if (Data* data = Global ? Global->GetComponent<Data>() : nullptr) data->originalCube = cube;
  MovesTestComponent* solverComponent = Solver();
  bool solved = false;
  if (solverComponent) {
    MovesTest& solver = solverComponent->solver;
    solver.cube = cube;
    solver.GenerateSolution();
    solved = !solver.notSolvable && solver.IsStep5Layer3Complete();
  } else {
    engine::LogLine("No solver on the capture screen");
  }

  if (solved) {
    draftKeeper_.Discard();  // this cube is done with
    if (Data* data = Global ? Global->GetComponent<Data>() : nullptr) {
      data->solvedAt = engine::Time().time;
      // A corrected cube's solution opens where there is something to do.
      data->openAtFirstMoves = correcting_;
    }
    SpawnClick();
    ShowMessage(TextOf(text_keys::kLoading));
    // Loaded now; the solution screen shows it at a calm moment, not over
    // its first step.
    if (AdManager::Instance) AdManager::Instance->LoadVideo();
    solution_place::Discard();  // a new solution starts at its first step
    engine::LoadScene(scene_names::kSolution);
  } else {
    SpawnBadClick();
    model.MarkForCheck(entry_guidance::ImpossiblePieceStickers(cube));
    ShowMessage(capture_messages::NotSolvable(text, Diagnose(cube)));
  }
}

// ---------------------------------------------------------------- ways in

void CaptureCube3::EnterColours(const Grid& colours, const CaptureModel::Marks& check,
                                const std::string& notice) {
  model.EnterColours(colours, check, notice);
}

void CaptureCube3::OpenLink(const cube_link::Reading& reading, bool ask) {
  if (reading.cube) {
    const bool replaces =
        model.HasEntries() && capture_draft::Draft::Of(*reading.cube).colours != model.colours();
    if (ask && replaces && ConfirmBox) {
      SpawnClick();
      linkCube_ = reading.cube;
      Ask(Pending::Link, text_keys::kLinkReplace, text_keys::kOpenLink, text_keys::kCancel);
      return;
    }
    model.EnterColours(*reading.cube);
    return;
  }
  if (reading.fault == cube_link::Fault::kNotALink) return;
  // What was there stays, on screen and in the draft.
  const std::string msg =
      capture_messages::LinkFault([this](std::string_view key) { return TextOf(key); }, reading);
  engine::LogLine("Link refused: " + engine::PlainText(msg));
  SpawnBadClick();
  ShowMessage(msg);
}

bool CaptureCube3::DialogShowing() const {
  return TutorialShowing() || ConfirmShowing() || (MessageBox && MessageBox->activeSelf()) ||
         (scrambleDialog && scrambleDialog->Showing()) || (scanner && scanner->Scanning());
}

void CaptureCube3::HandleKeys() {
  const engine::InputState& input = engine::Input();
  if (input.GetKeyDown(engine::Key::Escape)) {
    // A dialog of this screen closes; the other ones close themselves.
    if (ConfirmShowing())
      CancelConfirm();
    else if (MessageBox && MessageBox->activeSelf())
      CloseMessage();
    return;
  }
  if (DialogShowing() || model.Previewing()) return;
  for (const auto& [key, turn] : kTurnKeys)
    if (input.GetKeyDown(key)) Turn(turn);
  for (const auto& [key, colour] : kColourKeys)
    if (input.GetKeyDown(key)) SetColor(colour);
  if (input.GetKeyDown(engine::Key::Backspace)) ClearSelected();
}

// ---------------------------------------------------------------- screen

void CaptureCube3::LoadMainMenu() {
  SpawnClick();
  if (TutorialShowing()) return;
  engine::LoadScene(scene_names::kMainMenu);
}

bool CaptureCube3::OnBack() {
  // One press closes one thing, tried in this order. The tutorial has no branch: while it shows,
  // LoadMainMenu makes its click and returns without leaving the screen.
  if (ConfirmShowing())
    CancelConfirm();
  else if (MessageBox && MessageBox->activeSelf())
    CloseMessage();
  else if (scrambleDialog && scrambleDialog->Showing())
    scrambleDialog->Close();
  else if (scanner && scanner->Scanning())
    scanner->Cancel();
  else
    LoadMainMenu();
  return true;
}

void CaptureCube3::ShowMessage(const std::string& msg) {
  if (Msg) Msg->SetText(msg);
  if (MessageBox) MessageBox->SetActive(true);
  if (Cube) Cube->SetActive(false);
}

void CaptureCube3::CloseMessage() {
  SpawnClick();
  if (MessageBox) MessageBox->SetActive(false);
  if (Cube) Cube->SetActive(true);
}

void CaptureCube3::SetText() {
  if (GameObject* instruction = engine::Find("instruction_text"))
    if (auto* text = instruction->GetComponent<engine::Text>())
      text->SetText(TextOf(text_keys::kCaptureInstructions));

  static constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kLabels = {{
      {"txt_Done", text_keys::kDone},
      {"txt_Clear", text_keys::kClear},
      {"txt_BackToMenu", text_keys::kBackToMenu},
      {"txt_CloseMessage", text_keys::kOk},
      {"txt_TutorialNext", text_keys::kNext},
      {"txt_TutorialSkip", text_keys::kSkip},
      {"txt_TutorialFinish", text_keys::kDone},
      {"txt_Undo", text_keys::kUndo},
      {"txt_StartAgain", text_keys::kStartAgain},
      {"txt_ConfirmNo", text_keys::kCancel},
      {"txt_Scan", text_keys::kScan},
      {"txt_Photos", text_keys::kPhotos},
      {"txt_Scramble", text_keys::kScramble},
      {"txt_ScrambleApply", text_keys::kApply},
      {"txt_ScrambleCancel", text_keys::kCancel},
      {"txt_ScanPrevious", text_keys::kScanPrevious},
      {"txt_ScanCancel", text_keys::kCancel},
      {"txt_PickPhotos", text_keys::kPickPhotos},
      {"txt_PhotosHint", text_keys::kPhotosHint},
  }};
  VisitBelow(gameObject(), [this](GameObject& o) {
    // Does not stop at the first match, so objects below this one that share a name all get the
    // text.
    for (const auto& [name, key] : kLabels)
      if (o.name() == name)
        if (auto* text = o.GetComponent<engine::Text>()) text->SetText(TextOf(key));
  });
}

// ---------------------------------------------------------------- turns

void CaptureCube3::TurnUp() {
  Turn(capture_orientation::Turn::Up);
}
void CaptureCube3::TurnDown() {
  Turn(capture_orientation::Turn::Down);
}
void CaptureCube3::TurnLeft() {
  Turn(capture_orientation::Turn::Left);
}
void CaptureCube3::TurnRight() {
  Turn(capture_orientation::Turn::Right);
}

void CaptureCube3::Turn(capture_orientation::Turn turn) {
  model.Turn(turn);
}

// ---------------------------------------------------------------- tutorial

bool CaptureCube3::TutorialShowing() const {
  return tutorial && tutorial->Showing();
}

// ---------------------------------------------------------------- helpers

Lang* CaptureCube3::LangTable() const {
  Data* data = Global ? Global->GetComponent<Data>() : nullptr;
  return data ? &data->lang : nullptr;
}

std::string CaptureCube3::TextOf(std::string_view key) const {
  Lang* lang = LangTable();
  // Without the Data component the text is empty; the message builders leave out such parts.
  return lang ? lang->getString(std::string(key)) : std::string();
}

void CaptureCube3::SpawnClick() {
  if (Click) engine::Spawn(Click);
}

void CaptureCube3::SpawnBadClick() {
  if (BadClick) engine::Spawn(BadClick);
}

MovesTestComponent* CaptureCube3::Solver() const {
  // The solver is expected on the same object as this component; Done logs its absence.
  return gameObject() ? gameObject()->GetComponent<MovesTestComponent>() : nullptr;
}
