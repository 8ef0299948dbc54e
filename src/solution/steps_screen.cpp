/*
 * Runs the step-by-step view of a solution. Start gets the plan from the shared model, Show points
 * the screen at it, and SetSteps draws the current position. `currentStep` is the index of a set
 * and `currentSubStep` that of a step within it. Next and Previous only change these two; SetSteps
 * must follow to bring the pictures, player, buttons and stored place into line. Update keeps the
 * picture marker with the player, and the finish card appears when the player finishes at the last
 * position.
 */
#include "solution/steps_screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ad_manager.h"
#include "app/capture_draft.h"
#include "app/capture_orientation.h"
#include "app/data.h"
#include "app/solution_place.h"
#include "app/text_keys.h"
#include "app/tutorial_pages.h"
#include "cube3d/cube_player.h"
#include "cube3d/player_track.h"
#include "solution/step_track.h"

namespace {

constexpr int kLastSet = method::kSets - 1;
constexpr int kMaxPictures = pictures::kSlots;

engine::Button* ButtonOf(engine::GameObject* o) {
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

// The marker of the picture that the player is at: the child of a slot after
// its images.
engine::GameObject* MarkerOf(engine::GameObject* slot) {
  // The images take children 0 to kImagesPerSlot - 1, so this index is the first one after them.
  return slot ? slot->child(pictures::kImagesPerSlot) : nullptr;
}

// "m:ss", or "h:mm:ss" from an hour on.
std::string Duration(float seconds) {
  // Negative times count as zero. 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so
  // "1:02:05"; 125 seconds give "2:05".
  const long total = std::lround(std::max(0.0f, seconds));
  const long h = total / 3600;
  const long m = total / 60 % 60;
  const long sec = total % 60;
  auto two = [](long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return h > 0 ? std::to_string(h) + ":" + two(m) + ":" + two(sec)
               : std::to_string(m) + ":" + two(sec);
}

}  // namespace

InstructiveSteps::InstructiveSteps() {
  // TestForwardReverse begins with its first forward pass.
  forward0 = true;
}

const Lang& InstructiveSteps::lang() const {
  return data_ ? data_->lang : ownLang_;
}

std::string InstructiveSteps::Text(std::string_view key) const {
  return lang().getString(std::string(key));
}

engine::GameObject* InstructiveSteps::Below(std::string_view name) const {
  return gameObject()->FindDescendant(name);
}

// Without a global object there is no entered cube, and the model falls back to the cube the
// solution solves.
std::optional<Grid> InstructiveSteps::Captured() const {
  if (data_) return data_->originalCube;
  return std::nullopt;
}

void InstructiveSteps::SpawnClick() {
  engine::Spawn(Click);
}

void InstructiveSteps::Start() {
  if (engine::Log* log = engine::Services().log) log->Write(log->DataPath());
  Global = engine::Find(kGlobalName);
  data_ = Global ? Global->GetComponent<Data>() : nullptr;
  if (!data_) ownLang_ = LoadStoredLanguage();
  engine::GameObject* bar = Below("ProgressBar");
  progressBar = bar ? bar->GetComponent<engine::Slider>() : nullptr;
  InstructionsText = engine::TextIn(Below("InstructionsText"));
  OrientationText = engine::TextIn(Below("OrientationText"));
  if (!model) model = std::make_shared<solution::SolutionModel>();
  if (!pictureSets) pictureSets = std::make_shared<pictures::PictureSets>();
  // The drawer and this screen hold the same picture sets, so they must exist before the first
  // SetMove.
  pictures.sets = pictureSets;
  pictures.container = Below(pictures::kContainerName);
  if (tutorial) tutorial->text = [this](std::string_view key) { return Text(key); };
  if (player) {
    player->text = [this](std::string_view key) { return Text(key); };
    // The player asks this through a callback, so the answer follows messages and overlays as they
    // come and go.
    player->hold = [this] { return Blocked(); };
    // The player finishes at every step it plays through; only the last position of the plan
    // brings up the card.
    player->onFinished = [this] {
      if (AtEnd()) ShowFinish();
    };
  }
  if (FinishCard) FinishCard->SetActive(false);

  pictureSets->EnsureLoaded();
  // Loaded now, shown once a layer message has been closed.
  if (AdManager::Instance) AdManager::Instance->LoadVideo();
  const bool ready = Show(model->Ensure(Captured()));
  if (ready) {
    // The place must be restored before SetSteps, which stores the current position and would
    // otherwise overwrite it with the first one.
    ResumePlace();
    SetSteps();
  }
  engine::SetTextIn(engine::Find("txt_MainMenu"), Text(text_keys::kMainMenu));

  if (!ready) return;  // the tutorial explains a solution; there is none to explain
  if (tutorial && !tutorial->Seen()) tutorial->StartTutorial();
}

// Build, unlike Ensure, always makes a new plan, also for the other views that share the model.
// The position is back at the start afterwards, and the caller still has to call SetSteps.
bool InstructiveSteps::Again() {
  Global = engine::Find(kGlobalName);
  data_ = Global ? Global->GetComponent<Data>() : nullptr;
  if (!model) model = std::make_shared<solution::SolutionModel>();
  return Show(model->Build(Captured()));
}

bool InstructiveSteps::Show(State state) {
  currentStep = 0;
  currentSubStep = 0;
  // Cleared before the state is looked at: after a failed build the old pointer would refer to a
  // plan that is gone, and the other methods take null as nothing to show.
  instructions = nullptr;
  if (state != State::Solution) {
    ShowNotice(state);
    return false;
  }
  // Points into the model's own plan, so it holds only until the model is built again.
  instructions = &*model->instructions;
  myCube = MyCube(model->finish);
  state_ = State::Solution;
  if (Notice) Notice->SetActive(false);
  gameObject()->SetActive(true);
  for (engine::GameObject* o : HideWithoutSolution)
    if (o) o->SetActive(true);
  return true;
}

// Leaves `instructions` null as Show set it, which turns Next, Previous and SetSteps into no-ops.
void InstructiveSteps::ShowNotice(State state) {
  state_ = state;
  for (engine::GameObject* o : HideWithoutSolution)
    if (o) o->SetActive(false);
  gameObject()->SetActive(false);
  if (!Notice) return;
  Notice->SetActive(true);
  engine::GameObject* text = Notice->FindDescendant("txt_SolutionNotice");
  engine::SetTextIn(
      text ? text : Notice,
      Text(state == State::Missing ? text_keys::kSolutionMissing : text_keys::kSolutionUnreadable));
}

void InstructiveSteps::SetMove(int pos, int rM, const Grid& view) {
  if (rM < 0) {
    // Not a move: the slot shows nothing rather than an earlier picture.
    pictures.ClearSlot(pos);
    return;
  }
  static_cast<void>(pictures.DrawMove(pos, rM, view));
}

void InstructiveSteps::ShowSlots(int count) {
  shownSlots_ = count;
  pictures.ShowSlots(count);
}

// Draws the current position from scratch and can be called after any change of it. The order
// matters near the end: the finish flag is cleared before the buttons are set, and the arrival is
// used before it is reset.
void InstructiveSteps::SetSteps() {
  if (!instructions) return;
  if (currentStep < 0 || currentStep > kLastSet) return;
  if (InstructionsText)
    InstructionsText->SetText(data_ ? data_->GetStepName(currentStep)
                                    : Text(text_keys::StepKey(currentStep)));
  const Instructions::Sets& set = instructions->sets[currentStep];
  movesLength = set.NumSteps;
  // -1 means the slot has no move; Update and JumpToPicture rely on this to pass over unused
  // slots.
  moveOfSlot_.assign(kMaxPictures, -1);
  if (set.alreadySolved) {
    pictures.Clear();
    ShowSlots(0);
    if (OrientationText) OrientationText->SetText(Text(text_keys::kAlreadySolved));
  } else if (currentSubStep >= 0 && currentSubStep < static_cast<int>(set.steps.size())) {
    const Instructions::Sets::Steps& step = set.steps[currentSubStep];
    // Each picture in the colours the cube shows, from the step's side, just
    // before its move.
    int drawn = 0;
    // Moves beyond the number of slots get no picture, but the player still plays them, since its
    // track is made from the whole step.
    for (int k = 0; k < kMaxPictures && k < static_cast<int>(step.moves.size()); ++k) {
      const solution::MoveFrame& frame = step.moves[static_cast<size_t>(k)];
      moveOfSlot_[static_cast<size_t>(k)] = k;
      SetMove(k, frame.code, frame.view);
      drawn = k + 1;
    }
    if (OrientationText && drawn > 0)
      OrientationText->SetText(data_ ? data_->GetOrientationInstructions(step.orientation)
                                     : Text(text_keys::kOrientationTop) +
                                           Text(text_keys::OrientationKey(step.orientation)));
    // TestForwardReverse checks this cube at the end. An already-solved set leaves it as it was,
    // having no moves to change it.
    myCube = MyCube(step.afterCube);
    for (int slot = drawn; slot < kMaxPictures; ++slot) pictures.ClearImage(slot, 21);
    ShowSlots(drawn);
  }
  if (FinishCard) FinishCard->SetActive(false);
  // A new position has not been finished yet, so at the end of the plan Next stays off until the
  // card is shown again.
  finishReached_ = false;
  LoadPlayer(arrival_);
  // The arrival counts for one load only. Callers that don't set it, such as Start, get a plain
  // jump without a turning pose or autoplay.
  arrival_ = Arrival::Jump;
  SetButtonStatus();
  RememberPlace();
}

void InstructiveSteps::ResumePlace() {
  // The flag is read and cleared in one go, even when the stored place wins below, so it can't
  // affect a later visit.
  const bool firstMoves = data_ && std::exchange(data_->openAtFirstMoves, false);
  const std::optional<solution_place::Place> place = solution_place::Load();
  // A stored place may belong to another solution; it is used only if this plan has such a
  // position.
  if (place && model->Has({place->set, place->step})) {
    currentStep = place->set;
    currentSubStep = place->step;
    return;
  }
  // A corrected cube is solved part of the way: its solution starts where
  // there is something to do.
  if (!firstMoves) return;
  // If each set is already solved, the loop finds nothing and the position stays at the start.
  for (const solution::Position& p : model->Positions())
    if (!instructions->sets[static_cast<size_t>(p.set)].alreadySolved) {
      currentStep = p.set;
      currentSubStep = p.step;
      return;
    }
}

void InstructiveSteps::RememberPlace() const {
  const std::vector<solution::Position> walk = model->Positions();
  // Starts from the stored place so that fields not set here keep their values.
  solution_place::Place place = solution_place::Load().value_or(solution_place::Place{});
  place.set = currentStep;
  place.step = currentSubStep;
  place.count = static_cast<int>(walk.size());
  place.number = 1;
  for (size_t k = 0; k < walk.size(); ++k)
    if (walk[k] == solution::Position{currentStep, currentSubStep})
      place.number = static_cast<int>(k) + 1;
  solution_place::Store(place);
}

void InstructiveSteps::LoadPlayer(Arrival arrival) {
  // -2 differs from the -1 passed next, so MarkPicture can't return early and takes the marker off
  // all slots.
  markedSlot_ = -2;  // the marker is placed anew
  MarkPicture(-1);
  if (!player || !model) return;
  const Instructions::Sets::Steps* step = model->StepAt({currentStep, currentSubStep});
  player::Track track;
  if (step) {
    track = solution::TrackOfStep(*step);
  } else {
    // An already-solved set: the cube as it is, held as before.
    track.start = instructions->sets[static_cast<size_t>(currentStep)].cube;
    // A solved set has no side of its own; keeping the player's present pose avoids turning the
    // cube for nothing.
    track.pose = player->track().pose;
  }
  CubePlayer::LoadOptions options;
  // The cube turns to its new pose after Next and Previous, but only Next starts playing; a jump
  // does neither.
  options.turnPose = arrival != Arrival::Jump;
  options.autoplay = arrival == Arrival::Next;
  player->Load(std::move(track), options);
}

void InstructiveSteps::Update() {
  // Escape closes the finish card, as its close button does.
  if (FinishShown() && engine::Input().GetKeyDown(engine::Key::Escape)) CloseFinish();
  if (!player) return;
  const int move = player->currentMove();
  int slot = -1;
  // Looks up the slot whose move the player is at. Without a current move, or with one that has no
  // picture, the result stays -1 and the marker goes off.
  for (int k = 0; k < static_cast<int>(moveOfSlot_.size()); ++k)
    if (moveOfSlot_[static_cast<size_t>(k)] == move && move >= 0) slot = k;
  MarkPicture(slot);
}

void InstructiveSteps::MarkPicture(int slot) {
  // Called each frame, so it returns at once unless the slot has changed.
  if (slot == markedSlot_) return;
  for (int k = 0; k < kMaxPictures; ++k)
    if (engine::GameObject* marker = MarkerOf(pictures.Slot(k))) marker->SetActive(k == slot);
  markedSlot_ = slot;
}

void InstructiveSteps::JumpToPicture(int slot) {
  SpawnClick();
  if (!player || slot < 0 || slot >= static_cast<int>(moveOfSlot_.size())) return;
  // An unused slot holds -1 and is ignored.
  const int move = moveOfSlot_[static_cast<size_t>(slot)];
  if (move >= 0) player->Seek(move);
}

// True while something lies over the steps: a message, the tutorial, the finish card, an advert or
// one of the listed overlays. The player's `hold` callback and CalmMoment both ask it.
bool InstructiveSteps::Blocked() const {
  if (MessageBox && MessageBox->activeInHierarchy()) return true;
  if (Blocker && Blocker->activeInHierarchy()) return true;
  if (tutorial && tutorial->Showing()) return true;
  if (FinishShown()) return true;
  if (AdManager::Instance && AdManager::Instance->FullScreenShowing()) return true;
  for (const engine::GameObject* o : Overlays)
    if (o && o->activeInHierarchy()) return true;
  return false;
}

bool InstructiveSteps::CalmMoment() const {
  if (Blocked()) return false;
  // A screen without a player counts as idle.
  return !player || !player->busy();
}

void InstructiveSteps::ShowFinish() {
  if (!FinishCard || !model) return;
  // Adds up the moves of the whole plan, not only of the steps the user has walked through.
  int total = 0;
  for (const auto& set : instructions->sets)
    for (const auto& step : set.steps) total += static_cast<int>(step.moves.size());
  std::string summary;
  // -1 stands for an unknown time: no global object, or a negative `solvedAt`. The summary then
  // gives the moves alone.
  const float since =
      data_ && data_->solvedAt >= 0.0f ? engine::Time().time - data_->solvedAt : -1.0f;
  if (since >= 0.0f) {
    summary =
        Lang::ReplaceAll(Text(text_keys::kPlayerSolvedMovesTime), "{moves}", std::to_string(total));
    summary = Lang::ReplaceAll(std::move(summary), "{time}", Duration(since));
  } else {
    summary =
        Lang::ReplaceAll(Text(text_keys::kPlayerSolvedMoves), "{moves}", std::to_string(total));
  }
  engine::SetTextIn(FinishCard->FindDescendant("txt_Solved"), Text(text_keys::kPlayerSolved));
  engine::SetTextIn(FinishCard->FindDescendant("txt_SolvedSummary"), summary);
  FinishCard->SetActive(true);
  // Set before the buttons are refreshed, because SetButtonStatus reads it to turn Next back on at
  // the end.
  finishReached_ = true;
  SetButtonStatus();
}

void InstructiveSteps::CloseFinish() {
  SpawnClick();
  // `finishReached_` stays set, so Next can open the card again.
  if (FinishCard) FinishCard->SetActive(false);
}

void InstructiveSteps::CubeDoesNotMatch() {
  SpawnClick();
  if (instructions && currentStep >= 0 && currentStep <= kLastSet) {
    // The cube as it should be before the step, held as the step says, for
    // the user to correct what differs and solve again.
    const Instructions::Sets::Steps* step = model->StepAt({currentStep, currentSubStep});
    capture_draft::Draft draft = capture_draft::Draft::Of(
        step ? step->cube : instructions->sets[static_cast<size_t>(currentStep)].cube);
    const int side = step ? step->side : FRONT;
    draft.pose = {TOP, side};
    // Selects the first facelet in reading order for this pose, if there is such an order.
    if (const capture_orientation::ReadingOrder* order = capture_orientation::OrderFor(draft.pose))
      draft.selected = notation::Facelet{side, order->first};
    if (data_) {
      // Handed over with the step it came from; the capture screen enters it
      // over what was there, which Undo brings back.
      Data::CubeToCorrect correct;
      correct.draft = draft;
      const std::vector<solution::Position> walk = model->Positions();
      correct.steps = static_cast<int>(walk.size());
      for (size_t k = 0; k < walk.size(); ++k)
        if (walk[k] == solution::Position{currentStep, currentSubStep})
          correct.step = static_cast<int>(k) + 1;
      data_->cubeToCorrect = correct;
    } else {
      // Without a global object to carry the cube over, it is stored as the capture draft.
      static_cast<void>(capture_draft::Store(draft));
    }
  }
  // The capture scene opens even if there was no plan to take a cube from.
  engine::LoadScene(scene_names::kCapture);
}

void InstructiveSteps::SolveAnother() {
  SpawnClick();
  // The draft is dropped before the scene loads, so the next capture doesn't start from it.
  capture_draft::Discard();
  engine::LoadScene(scene_names::kCapture);
}

InstructiveSteps::PlayerState InstructiveSteps::PlayerNow() const {
  PlayerState now;
  if (model) {
    const std::vector<solution::Position> positions = model->Positions();
    // Gives the index in the walk, counting from 0, unlike the stored place, which counts from 1.
    for (size_t k = 0; k < positions.size(); ++k)
      if (positions[k] == solution::Position{currentStep, currentSubStep})
        now.step = static_cast<int>(k);
  }
  if (player) {
    now.move = player->played();
    now.moves = player->moves();
    now.playing = player->busy();
  }
  return now;
}

bool InstructiveSteps::AtEnd() const {
  // No plan counts as the end, so there is nothing left for Next to go to.
  if (!instructions) return true;
  if (currentStep > kLastSet) return true;
  if (currentStep < kLastSet) return false;
  const Instructions::Sets& last = instructions->sets[kLastSet];
  // With 3 steps in the last set, the end is at step index 2; an already-solved last set is the
  // end at once.
  return last.alreadySolved || currentSubStep == last.NumSteps - 1;
}

void InstructiveSteps::SetButtonStatus() {
  // At the end Next is off until the finish card has been shown; then it
  // shows the card again.
  if (engine::Button* next = ButtonOf(Below("Next_Step")))
    next->SetInteractable(!AtEnd() || finishReached_);
  if (engine::Button* previous = ButtonOf(Below("Previous_Step")))
    previous->SetInteractable(currentStep != 0);

  if (data_) {
    // Each layer message once per run of the app.
    struct LayerMessage {
      int set;
      bool Data::*visited;
      std::string_view key;
    };
    static constexpr LayerMessage kMessages[] = {
        {8, &Data::Layer1SolvedVisited, text_keys::kLayer1Solved},
        {12, &Data::Layer2SolvedVisited, text_keys::kLayer2Solved},
    };
    for (const LayerMessage& m : kMessages) {
      // The message is due on reaching the set, and the visited flag in Data keeps it from
      // returning when the user walks back and forth.
      if (currentStep != m.set || data_->*m.visited) continue;
      data_->*m.visited = true;
      if (Blocker) Blocker->SetActive(true);
      ShowMessage(std::string(m.key));
      layerMessageShown_ = true;  // its closing is a calm moment for an advert
      break;
    }
  }

  if (progressBar) {
    // The whole part counts the sets passed and the fraction the steps of this one: set 3, step
    // index 1 of 4 gives 3 + 2/4 = 3.5. A solved set counts as done, so set 3 would give 4, and
    // the test also avoids dividing by zero.
    const float value = movesLength != 0 ? static_cast<float>(currentStep) +
                                               static_cast<float>(currentSubStep + 1) /
                                                   static_cast<float>(movesLength)
                                         : static_cast<float>(currentStep + 1);
    progressBar->SetValue(value);
  }
}

// Moves the position without drawing. False means there is nowhere to go; the click is heard
// either way.
bool InstructiveSteps::Next() {
  SpawnClick();
  if (!instructions) return false;
  if (currentStep > kLastSet) return false;
  if (currentStep == kLastSet) {
    const Instructions::Sets& last = instructions->sets[kLastSet];
    if (last.alreadySolved) return true;
    if (currentSubStep == last.NumSteps - 1) return false;
  }
  const Instructions::Sets& set = instructions->sets[currentStep];
  // Stays within the set while it has steps left, otherwise goes to the first step of the next
  // set.
  if (!set.alreadySolved && currentSubStep < set.NumSteps - 1) {
    ++currentSubStep;
  } else {
    ++currentStep;
    currentSubStep = 0;
  }
  return true;
}

bool InstructiveSteps::Previous() {
  SpawnClick();
  if (!instructions) return false;
  if (currentStep <= 0) return false;
  const Instructions::Sets& set = instructions->sets[currentStep];
  // From the first step, or from a solved set, goes back to the last step of the set before: a set
  // with 3 steps is entered at index 2, a solved one at 0.
  if (set.alreadySolved || currentSubStep < 1) {
    --currentStep;
    const Instructions::Sets& before = instructions->sets[currentStep];
    currentSubStep = before.alreadySolved ? 0 : before.NumSteps - 1;
  } else {
    --currentSubStep;
  }
  return true;
}

void InstructiveSteps::NextStep() {
  // Once the card has been shown, Next opens it again. ShowFinish makes no click itself, so it is
  // made here.
  if (AtEnd() && finishReached_) {
    SpawnClick();
    ShowFinish();
    return;
  }
  if (!Next() || currentStep > kLastSet) return;
  // Must be set before SetSteps, which passes it to the player and then resets it.
  arrival_ = Arrival::Next;
  SetSteps();
}

void InstructiveSteps::PreviousStep() {
  if (!Previous() || currentStep < 0) return;
  arrival_ = Arrival::Previous;
  SetSteps();
}

void InstructiveSteps::ShowMessage(const std::string& msg) {
  // `msg` is a text key, not the text itself.
  if (Msg) Msg->SetText(Text(msg));
  if (MessageBox) MessageBox->SetActive(true);
}

void InstructiveSteps::CloseMessage() {
  SpawnClick();
  if (Blocker && Blocker->activeSelf()) Blocker->SetActive(false);
  if (MessageBox) MessageBox->SetActive(false);
  // A full-screen advert that is due comes now, over a step already seen
  // and no message.
  if (layerMessageShown_ && AdManager::Instance) AdManager::Instance->ShowVideo();
  // Cleared after each closing, so a later message that isn't about a layer brings no advert.
  layerMessageShown_ = false;
}

void InstructiveSteps::MainMenu() {
  SpawnClick();
  engine::LoadScene(scene_names::kMainMenu);
}

void InstructiveSteps::BackToCapture() {
  SpawnClick();
  engine::LoadScene(scene_names::kCapture);
}

// Each call advances the walk by one step: forward to the end, back to the first set, forward
// again, then a rebuild and the same once more. It stops for good when the cube at the end isn't
// solved.
void InstructiveSteps::TestForwardReverse() {
  if (testFailed || !instructions) return;
  if (forward0 || forward1) {
    if (currentStep > kLastSet) return;
    if (AtEnd()) {
      // `myCube` holds the cube after the last step drawn, so this checks the outcome of the
      // plan's own moves.
      const bool solved = myCube.IsStep5Layer3Complete();
      if (!solved) {
        testFailed = true;
      } else if (forward0) {
        forward0 = false;
        goBack = true;
      } else {
        forward1 = false;
        forward0 = true;
        goBack = false;
        // Again resets the position and leaves no plan if it fails; SetSteps is called only when
        // there is one to draw.
        if (Again()) SetSteps();
      }
      return;
    }
    static_cast<void>(Next());
    SetSteps();
    return;
  }
  if (goBack) {
    // The way back ends as soon as set 0 is reached, since Previous goes no further from there.
    if (currentStep > 0) {
      static_cast<void>(Previous());
      SetSteps();
    } else {
      forward1 = true;
      forward0 = false;
      goBack = false;
    }
  }
}
