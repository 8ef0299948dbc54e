#include "solution/steps_screen.h"

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/text_keys.h"
#include "app/tutorial_pages.h"

namespace {

constexpr int kLastSet = plan::kNumberOfSets - 1;
constexpr int kMaxPictures = pictures::kSlots;

engine::Button* ButtonOf(engine::GameObject* o) {
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

InstructiveSteps::InstructiveSteps() {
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
  pictures.sets = pictureSets;
  pictures.container = Below(pictures::kContainerName);
  if (tutorial) tutorial->text = [this](std::string_view key) { return Text(key); };

  pictureSets->EnsureLoaded();
  const bool ready = Show(model->Ensure(Captured()));
  if (ready) SetSteps();
  engine::SetTextIn(engine::Find("txt_MainMenu"), Text(text_keys::kMainMenu));

  if (!ready) return;  // the tutorial explains a solution; there is none to explain
  if (tutorial && !tutorial->Seen()) tutorial->StartTutorial();
}

bool InstructiveSteps::Again() {
  Global = engine::Find(kGlobalName);
  data_ = Global ? Global->GetComponent<Data>() : nullptr;
  if (!model) model = std::make_shared<solution::SolutionModel>();
  return Show(model->Build(Captured()));
}

bool InstructiveSteps::Show(State state) {
  currentStep = 0;
  currentSubStep = 0;
  instructions = nullptr;
  if (state != State::Solution) {
    ShowNotice(state);
    return false;
  }
  instructions = &*model->instructions;
  myCube = MyCube(model->finish);
  state_ = State::Solution;
  if (Notice) Notice->SetActive(false);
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
  engine::GameObject* text = Notice->FindDescendant("txt_SolutionNotice");
  engine::SetTextIn(
      text ? text : Notice,
      Text(state == State::Missing ? text_keys::kSolutionMissing : text_keys::kSolutionUnreadable));
}

void InstructiveSteps::SetMove(int pos, int rM, const MyCube& cube) {
  if (rM < 0) {
    // Not a move: the slot shows nothing rather than an earlier picture.
    pictures.ClearSlot(pos);
    return;
  }
  static_cast<void>(pictures.DrawMove(pos, rM, cube.rotatedCube));
}

void InstructiveSteps::ShowSlots(int count) {
  shownSlots_ = count;
  pictures.ShowSlots(count);
}

void InstructiveSteps::SetSteps() {
  if (!instructions) return;
  if (currentStep < 0 || currentStep > kLastSet) return;
  if (InstructionsText)
    InstructionsText->SetText(data_ ? data_->GetStepName(currentStep)
                                    : Text(text_keys::StepKey(currentStep)));
  const Instructions::Sets& set = instructions->sets[currentStep];
  movesLength = set.NumSteps;
  if (set.alreadySolved) {
    pictures.Clear();
    ShowSlots(0);
    if (OrientationText) OrientationText->SetText(Text(text_keys::kAlreadySolved));
  } else if (currentSubStep >= 0 && currentSubStep < static_cast<int>(set.steps.size())) {
    const Instructions::Sets::Steps& step = set.steps[currentSubStep];
    myCube = MyCube(step.cube);
    const std::vector<std::string> pieces = plan::Split(step.rawSteps, ' ');
    int handled = 0;
    int drawn = 0;
    for (int k = 0; k < kMaxPictures && k < static_cast<int>(pieces.size()); ++k) {
      static_cast<void>(myCube.RotateCube(step.orientation, myCube.cube));
      const std::string& piece = pieces[k];
      if (!plan::Trim(piece).empty()) {
        SetMove(k, pictures::PictureSets::MoveStringToInt(piece), myCube);
        if (OrientationText)
          OrientationText->SetText(data_ ? data_->GetOrientationInstructions(step.orientation)
                                         : Text(text_keys::kOrientationTop) +
                                               Text(text_keys::OrientationKey(step.orientation)));
        myCube.Move(piece, step.orientation);
        drawn = k + 1;
      }
      handled = k + 1;
    }
    for (int slot = handled; slot < kMaxPictures; ++slot) pictures.ClearImage(slot, 21);
    ShowSlots(drawn);
  }
  SetButtonStatus();
}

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
      if (currentStep != m.set || data_->*m.visited) continue;
      data_->*m.visited = true;
      if (Blocker) Blocker->SetActive(true);
      if (AdManager::Instance) AdManager::Instance->ShowVideo();
      ShowMessage(std::string(m.key));
      break;
    }
  }

  if (progressBar) {
    const float value = movesLength != 0 ? static_cast<float>(currentStep) +
                                               static_cast<float>(currentSubStep + 1) /
                                                   static_cast<float>(movesLength)
                                         : static_cast<float>(currentStep + 1);
    progressBar->SetValue(value);
  }
}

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

void InstructiveSteps::ShowMessage(const std::string& msg) {
  if (Msg) Msg->SetText(Text(msg));
  if (MessageBox) MessageBox->SetActive(true);
}

void InstructiveSteps::CloseMessage() {
  SpawnClick();
  if (Blocker && Blocker->activeSelf()) Blocker->SetActive(false);
  if (MessageBox) MessageBox->SetActive(false);
}

void InstructiveSteps::MainMenu() {
  SpawnClick();
  engine::LoadScene(scene_names::kMainMenu);
}

void InstructiveSteps::BackToCapture() {
  SpawnClick();
  engine::LoadScene(scene_names::kCapture);
}

void InstructiveSteps::TestForwardReverse() {
  if (testFailed || !instructions) return;
  if (forward0 || forward1) {
    if (currentStep > kLastSet) return;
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
      forward1 = true;
      forward0 = false;
      goBack = false;
    }
  }
}
