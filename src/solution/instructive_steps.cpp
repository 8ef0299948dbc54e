/*
 * Walks the user through a stored solution, set by set and step by step, drawing each step's moves
 * as pictures. Again reads the solution from the preferences and builds the instructions, or puts
 * up a notice and leaves them empty. The pair currentStep (the set) and currentSubStep (the step
 * in it) is the position that the other methods share: Next and Previous only move it, and
 * SetSteps then redraws pictures, texts, buttons and progress from it. First-time tutorial pages,
 * a self-running walk through the solution and a timed list reveal are here too.
 */
#include "solution/instructive_steps.h"

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/text_keys.h"
#include "solution/screen_helpers.h"
#include "solution/starting_cube.h"

using solution_screen::FindBelow;

namespace {

constexpr int kLastSet = plan::kNumberOfSets - 1;
constexpr int kMaxPictures = move_pictures::kSlots;

engine::Button* ButtonOf(engine::GameObject* o) {
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// The walk in TestForwardReverse starts with its first forward pass.
InstructiveSteps::InstructiveSteps() {
  ResetAccumulators();
  forward0 = true;
}

// Without a Data object the language that Start loaded into ownLang_ is used, so texts still
// resolve.
const Lang& InstructiveSteps::lang() const {
  return data_ ? data_->lang : ownLang_;
}

std::string InstructiveSteps::Text(std::string_view key) const {
  return lang().getString(std::string(key));
}

engine::GameObject* InstructiveSteps::Below(std::string_view name) const {
  return FindBelow(gameObject(), name);
}

void InstructiveSteps::SpawnClick() {
  engine::Spawn(Click);
}

// The order counts: the language source comes before any text, and the slider, text fields and
// picture container are looked up before Again and SetSteps, which fill them.
void InstructiveSteps::Start() {
  if (engine::Log* log = engine::Services().log) log->Write(log->DataPath());
  Global = engine::Find(kGlobalName);
  data_ = Global ? Global->GetComponent<Data>() : nullptr;
  if (!data_) ownLang_ = solution_screen::LoadStoredLanguage();
  engine::GameObject* bar = Below("ProgressBar");
  progressBar = bar ? bar->GetComponent<engine::Slider>() : nullptr;
  InstructionsText = solution_screen::TextIn(Below("InstructionsText"));
  OrientationText = solution_screen::TextIn(Below("OrientationText"));
  pictureContainer = Below(move_pictures::kContainerName);

  InitializeMoves();
  const bool ready = Again();
  if (ready) SetSteps();
  solution_screen::SetText(engine::Find("txt_MainMenu"), Text(text_keys::kMainMenu));

  if (!ready) return;  // the tutorial explains a solution; there is none to explain
  engine::Prefs* prefs = engine::Services().prefs;
  // The tutorial opens on every visit until the flag is stored as non-zero, which finishing or
  // skipping it does.
  if (prefs && (!prefs->HasKey(pref_keys::kSolutionTutored) ||
                prefs->GetInt(pref_keys::kSolutionTutored) == 0))
    StartTutorial();
}

// Can be called again at any time to start over from the stored solution. It returns true only
// when instructions is filled and the position is back at set 0, step 0; on each failure a notice
// is already up.
bool InstructiveSteps::Again() {
  ResetAccumulators();
  Global = engine::Find(kGlobalName);
  data_ = Global ? Global->GetComponent<Data>() : nullptr;
  // Emptied before anything can fail, because Next, Previous and SetSteps take an empty
  // instructions as the sign that there is nothing to show.
  instructions.reset();
  currentStep = 0;
  currentSubStep = 0;

  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || !prefs->HasKey(pref_keys::kSolution) ||
      prefs->GetString(pref_keys::kSolution).empty()) {
    engine::LogLine("No solution is stored");
    ShowNotice(State::Missing);
    return false;
  }
  testString = prefs->GetString(pref_keys::kSolution);
  CreateSets();
  if (!Readable()) {
    engine::LogLine("The stored solution cannot be read: " + problem);
    ShowNotice(State::Unreadable);
    return false;
  }

  // Without Data, captured stays empty and StartingCube has only the steps to go by.
  bool fromCapture = false;
  std::optional<Grid> captured;
  if (data_) captured = data_->originalCube;
  Grid start = solution_cube::StartingCube(captured, Steps, &fromCapture);
  if (!fromCapture)
    engine::LogLine(
        "The entered cube does not match the stored solution; it is shown on the cube "
        "that the solution solves");
  myCube = MyCube(start);
  instructions.emplace(Steps, myCube);
  if (!instructions->readable) {
    instructions.reset();
    engine::LogLine("The stored solution cannot be read");
    ShowNotice(State::Unreadable);
    return false;
  }
  state_ = State::Solution;
  if (Notice) Notice->SetActive(false);
  // Undoes an earlier ShowNotice, which switches off this object and everything in
  // HideWithoutSolution.
  gameObject()->SetActive(true);
  for (engine::GameObject* o : HideWithoutSolution)
    if (o) o->SetActive(true);
  return true;
}

void InstructiveSteps::ShowNotice(State state) {
  state_ = state;
  for (engine::GameObject* o : HideWithoutSolution)
    if (o) o->SetActive(false);
  gameObject()->SetActive(false);
  if (!Notice) return;
  Notice->SetActive(true);
  engine::GameObject* text = FindBelow(Notice, "txt_SolutionNotice");
  // If the named text is not found, the notice object itself is tried as the place for the
  // message.
  solution_screen::SetText(
      text ? text : Notice,
      Text(state == State::Missing ? text_keys::kSolutionMissing : text_keys::kSolutionUnreadable));
}

void InstructiveSteps::SetMove(int pos, int rM, const MyCube& cube) {
  if (rM < 0) {
    // Not a move: the slot shows nothing rather than an earlier picture.
    for (int image = 0; image < move_pictures::kImagesPerSlot; ++image) ClearImage(pos, image);
    return;
  }
  // The picture is taken from rotatedCube, so the caller must have run RotateCube for the current
  // orientation and must not have made the move yet.
  static_cast<void>(DrawMove(pos, rM, cube.rotatedCube));
}

// Shows the first count slots and hides the rest: with 3, slots 0 to 2 are on. A count of 0 hides
// them all.
void InstructiveSteps::ShowSlots(int count) {
  shownSlots_ = count;
  for (int slot = 0; slot < move_pictures::kSlots; ++slot)
    if (engine::GameObject* s = Slot(slot)) s->SetActive(slot < count);
}

// Redraws everything for the current position. It can be called after a jump in either direction,
// since a step carries its own cube and no earlier move has to be undone.
void InstructiveSteps::SetSteps() {
  if (!instructions) return;
  if (currentStep < 0 || currentStep > kLastSet) return;
  if (InstructionsText)
    InstructionsText->SetText(data_ ? data_->GetStepName(currentStep)
                                    : Text(text_keys::StepKey(currentStep)));
  const Instructions::Sets& set = instructions->sets[currentStep];
  // SetButtonStatus divides by this for the progress bar, so it must be set before that call at
  // the end.
  movesLength = set.NumSteps;
  if (set.alreadySolved) {
    Clear();
    ShowSlots(0);
    if (OrientationText) OrientationText->SetText(Text(text_keys::kAlreadySolved));
  } else if (currentSubStep >= 0 && currentSubStep < static_cast<int>(set.steps.size())) {
    const Instructions::Sets::Steps& step = set.steps[currentSubStep];
    // Starts from the cube stored with the step, then plays the step's moves on it. After the loop
    // myCube is the cube behind the last picture drawn, which TestForwardReverse checks at the
    // end.
    myCube = MyCube(step.cube);
    const std::vector<std::string> pieces = plan::Split(step.rawSteps, ' ');
    int handled = 0;
    int drawn = 0;
    for (int k = 0; k < kMaxPictures && k < static_cast<int>(pieces.size()); ++k) {
      // Repeated for each piece because the Move below changes the cube. Each picture thus shows
      // the state just before its own move.
      static_cast<void>(myCube.RotateCube(step.orientation, myCube.cube));
      const std::string& piece = pieces[k];
      if (!plan::Trim(piece).empty()) {
        SetMove(k, MoveStringToInt(piece), myCube);
        if (OrientationText)
          OrientationText->SetText(data_ ? data_->GetOrientationInstructions(step.orientation)
                                         : Text(text_keys::kOrientationTop) +
                                               Text(text_keys::OrientationKey(step.orientation)));
        myCube.Move(piece, step.orientation);
        drawn = k + 1;
      }
      handled = k + 1;
    }
    // handled counts the pieces looked at, drawn ends at the last one that held a move. For "R",
    // "U" and a trailing blank, handled is 3 and drawn is 2: slots from 3 on are cleared, and
    // slots from 2 on are hidden.
    for (int slot = handled; slot < kMaxPictures; ++slot) ClearImage(slot, 21);
    ShowSlots(drawn);
  }
  SetButtonStatus();
}

// Also true without instructions, so that the Next button is disabled when there is nothing to
// step through.
bool InstructiveSteps::AtEnd() const {
  if (!instructions) return true;
  if (currentStep > kLastSet) return true;
  if (currentStep < kLastSet) return false;
  const Instructions::Sets& last = instructions->sets[kLastSet];
  return last.alreadySolved || currentSubStep == last.NumSteps - 1;
}

void InstructiveSteps::SetButtonStatus() {
  if (engine::Button* next = ButtonOf(Below("Next_Step"))) next->SetInteractable(!AtEnd());
  if (engine::Button* previous = ButtonOf(Below("Previous_Step")))
    previous->SetInteractable(currentStep != 0);

  // The flags live in Data rather than here, so stepping back and forth across these sets does not
  // bring the message up again. Without Data there is no message at all.
  if (data_) {
    if (currentStep == 8 && !data_->Layer1SolvedVisited) {
      data_->Layer1SolvedVisited = true;
      if (Blocker) Blocker->SetActive(true);
      if (AdManager::Instance) AdManager::Instance->ShowVideo();
      ShowMessage(std::string(text_keys::kLayer1Solved));
    } else if (currentStep == 12 && !data_->Layer2SolvedVisited) {
      data_->Layer2SolvedVisited = true;
      if (Blocker) Blocker->SetActive(true);
      if (AdManager::Instance) AdManager::Instance->ShowVideo();
      ShowMessage(std::string(text_keys::kLayer2Solved));
    }
  }

  if (progressBar) {
    // Whole sets count 1 each, plus the share of the current one: set 3 at its second step of 4
    // gives 3 + 2/4 = 3.5. A set with no steps counts as complete, which also avoids a division by
    // zero.
    const float value = movesLength != 0 ? static_cast<float>(currentStep) +
                                               static_cast<float>(currentSubStep + 1) /
                                                   static_cast<float>(movesLength)
                                         : static_cast<float>(currentStep + 1);
    progressBar->SetValue(value);
  }
}

// Returns whether the caller should redraw, not whether the position changed. In a set of 3 steps
// the sub-step goes 0, 1, 2, and the next call enters the following set at 0.
bool InstructiveSteps::Next() {
  SpawnClick();
  if (!instructions) return false;
  if (currentStep > kLastSet) return false;
  if (currentStep == kLastSet) {
    const Instructions::Sets& last = instructions->sets[kLastSet];
    // A solved last set has no steps to advance through: the position stays and the caller just
    // draws it again.
    if (last.alreadySolved) return true;
    if (currentSubStep == last.NumSteps - 1) return false;
  }
  const Instructions::Sets& set = instructions->sets[currentStep];
  if (!set.alreadySolved && currentSubStep < set.NumSteps - 1) {
    ++currentSubStep;
  } else {
    ++currentStep;
    currentSubStep = 0;
  }
  return true;
}

// Going back over a set boundary lands on the last step of the set before, the mirror image of
// Next; for a set of 4 steps that is sub-step 3. A solved set has a single position, 0.
bool InstructiveSteps::Previous() {
  SpawnClick();
  if (!instructions) return false;
  if (currentStep <= 0) return false;
  const Instructions::Sets& set = instructions->sets[currentStep];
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
  if (Next() && currentStep <= kLastSet) SetSteps();
}

void InstructiveSteps::PreviousStep() {
  if (Previous() && currentStep >= 0) SetSteps();
}

// msg is a language key, not the text to show.
void InstructiveSteps::ShowMessage(const std::string& msg) {
  if (Msg) Msg->SetText(Text(msg));
  if (MessageBox) MessageBox->SetActive(true);
}

// The blocker is raised only with the layer messages, so it may be off already when the box is
// closed.
void InstructiveSteps::CloseMessage() {
  SpawnClick();
  if (Blocker && Blocker->activeSelf()) Blocker->SetActive(false);
  if (MessageBox) MessageBox->SetActive(false);
}

// The first children of Tutorial must be the pages, in order. Page 0 is switched on before its
// text is looked up by name, and NextTut keeps the same order for the others.
void InstructiveSteps::StartTutorial() {
  if (!Tutorial) return;
  Tutorial->SetActive(true);
  for (int i = 0; i < text_keys::kSolutionTutPages; ++i) tuts[i] = Tutorial->child(i);
  currentTut = 0;
  if (tuts[0]) tuts[0]->SetActive(true);
  solution_screen::SetText(engine::Find("txt_Tutorial0"), Text(text_keys::SolutionTutKey(0)));
  for (int i = 1; i < text_keys::kSolutionTutPages; ++i)
    if (tuts[i]) tuts[i]->SetActive(false);
}

// A page gets its text when it is reached. On the last page the call closes the tutorial and
// stores that it was seen.
void InstructiveSteps::NextTut() {
  SpawnClick();
  constexpr int kLastPage = text_keys::kSolutionTutPages - 1;
  if (currentTut < kLastPage) {
    if (tuts[currentTut]) tuts[currentTut]->SetActive(false);
    ++currentTut;
    if (tuts[currentTut]) tuts[currentTut]->SetActive(true);
    solution_screen::SetText(engine::Find("txt_Tutorial" + std::to_string(currentTut)),
                             Text(text_keys::SolutionTutKey(currentTut)));
  } else if (currentTut == kLastPage) {
    if (tuts[kLastPage]) tuts[kLastPage]->SetActive(false);
    if (Tutorial) Tutorial->SetActive(false);
    if (engine::Prefs* prefs = engine::Services().prefs)
      prefs->SetInt(pref_keys::kSolutionTutored, 1);
  }
}

void InstructiveSteps::SkipTutotorial() {
  SpawnClick();
  if (engine::Prefs* prefs = engine::Services().prefs)
    prefs->SetInt(pref_keys::kSolutionTutored, 1);
  for (int i = 0; i < text_keys::kSolutionTutPages; ++i)
    if (tuts[i]) tuts[i]->SetActive(false);
  if (Tutorial) Tutorial->SetActive(false);
}

void InstructiveSteps::MainMenu() {
  SpawnClick();
  engine::LoadScene(scene_names::kMainMenu);
}

void InstructiveSteps::BackToCapture() {
  SpawnClick();
  engine::LoadScene(scene_names::kCapture);
}

// Makes one step per call: forward to the end, back to set 0, forward again, then the solution is
// loaded anew. Both forward passes must end with a complete cube; if one does not, testFailed
// stops all later calls.
void InstructiveSteps::TestForwardReverse() {
  if (testFailed || !instructions) return;
  if (forward0 || forward1) {
    if (currentStep > kLastSet) return;
    // Tested before Next, because SetSteps has by now played the moves of the last step on myCube
    // and the result can be judged.
    if (AtEnd()) {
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
        if (Again()) SetSteps();
      }
      return;
    }
    static_cast<void>(Next());
    SetSteps();
    return;
  }
  if (goBack) {
    if (currentStep > 0) {
      static_cast<void>(Previous());
      SetSteps();
    } else {
      // Set 0 ends the way back; the next call starts the second forward pass.
      forward1 = true;
      forward0 = false;
      goBack = false;
    }
  }
}

// ---- InstructionsStepTutorial ----

void InstructionsStepTutorial::Start() {
  Global = engine::Find(kGlobalName);
  steps = gameObject()->child(2);
}

void InstructionsStepTutorial::Update() {
  // time counts items, not seconds: it grows by 4 a second and the reveal stops after about 3.75
  // seconds. The frame that crosses 15 still runs to the end, so item 15 is reached.
  if (!steps || time >= 15.0f) return;
  time += 4.0f * engine::Time().deltaTime;
  const int reached = static_cast<int>(time);
  Data* data = Global ? Global->GetComponent<Data>() : nullptr;
  // A long frame can pass more than one item: every item up to the one
  // reached is shown, none is left out.
  for (int k = 0; k <= reached && k < steps->childCount(); ++k) {
    engine::GameObject* item = steps->child(k);
    // Items already on are skipped, so each is labelled once, when it appears.
    if (!item || item->activeSelf()) continue;
    item->SetActive(true);
    // Keys count from 1: item 0 takes the text of "1".
    if (data) solution_screen::SetText(item->child(0), data->lang.getString(std::to_string(k + 1)));
  }
}
