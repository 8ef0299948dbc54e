// InstructiveSteps: the step-by-step solution screen of the scene
// "solutionListWithDynamicImages".
//
// It reads the stored solution, builds the plan (solution/plan.h) on the
// cube the user entered and shows one step at a time: the set's name, which
// side to hold towards oneself, one picture per move in the colours of the
// cube just before that move, and a progress bar over the 16 sets. The first
// arrival at set 8 and at set 12 in a run of the app shows a layer-solved
// message with a full-screen advert. A five-page tutorial explains the
// screen on first use.
//
// When there is no stored solution, or it cannot be read, the screen says so
// and offers the way back to the capture screen instead.
//
// Scene objects found by name below the component's own object (the steps
// view): "ProgressBar", "InstructionsText", "OrientationText", "Next_Step",
// "Previous_Step", "Images_GraphicalStep"; anywhere: "Global",
// "txt_MainMenu", "txt_Tutorial0" … "txt_Tutorial4".
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/lang.h"
#include "cube/my_cube.h"
#include "platform/engine.h"
#include "solution/move_pictures.h"
#include "solution/plan.h"
#include "solution/plan_text.h"

class Data;

class InstructiveSteps : public engine::Component, public SolutionSets, public MovePictures {
 public:
  InstructiveSteps();

  // ---- Set in the scene ----
  engine::Prefab Click;         // click sound, spawned on every button press
  engine::Text* Msg = nullptr;  // the message box's text
  engine::GameObject* MessageBox = nullptr;
  engine::GameObject* Blocker = nullptr;   // blocks input while the message box is up
  engine::GameObject* Tutorial = nullptr;  // its first five children are the pages
  // Shown instead of the steps when there is no readable solution; its Text
  // (or its first descendant's) says why.
  engine::GameObject* Notice = nullptr;
  // Hidden together with the steps when there is no readable solution.
  std::vector<engine::GameObject*> HideWithoutSolution;

  // ---- Found at start ----
  engine::GameObject* Global = nullptr;
  engine::Slider* progressBar = nullptr;
  engine::Text* InstructionsText = nullptr;
  engine::Text* OrientationText = nullptr;

  std::array<engine::GameObject*, 7> tuts{};  // tutorial pages; 0 to 4 are used
  int currentTut = 0;

  std::optional<Instructions> instructions;  // the plan
  MyCube myCube{Grid{}};                     // working cube while building; then the display cube
  int currentStep = 0;                       // the set shown, 0 to 15
  int currentSubStep = 0;                    // the step within it; 0 for an already-solved set
  int movesLength = 0;                       // NumSteps of the set shown

  // Phase flags of TestForwardReverse.
  bool testFailed = false;
  bool forward0 = true;
  bool goBack = false;
  bool forward1 = false;

  // What the screen shows.
  enum class State { Solution, Missing, Unreadable };
  State state() const { return state_; }

  // ---- Run by the engine ----
  void Start() override;

  // ---- Bound to the controls ----
  void NextStep();
  void PreviousStep();
  void CloseMessage();
  void NextTut();
  void SkipTutotorial();
  void MainMenu();
  void BackToCapture();  // loads the capture screen (offered without a solution)
  void ShowMessage(const std::string& msg);
  // One move of a walk through the whole plan, forward, back and forward
  // again, checking that the display cube ends solved each time.
  void TestForwardReverse();

  // ---- Internal (public for tests) ----
  // Builds the plan from the stored solution and the entered cube; false
  // (with the notice shown) when there is no readable solution.
  bool Again();
  void SetSteps();
  void SetButtonStatus();
  bool Next();
  bool Previous();
  void StartTutorial();
  // Draws move code `rM` into slot `pos` in the colours of `cube`'s view.
  void SetMove(int pos, int rM, const MyCube& cube);
  // The end of the plan: set 15 already solved or on its last step.
  bool AtEnd() const;
  // Slots drawn for the step shown (the others are hidden).
  int shownSlots() const { return shownSlots_; }

 private:
  const Lang& lang() const;
  std::string Text(std::string_view key) const;
  engine::GameObject* Below(std::string_view name) const;
  void SpawnClick();
  void ShowNotice(State state);
  void ShowSlots(int count);

  Data* data_ = nullptr;
  Lang ownLang_;  // used when there is no global object
  State state_ = State::Solution;
  int shownSlots_ = 0;
};

// Reveals the items of a numbered list one after another, four a second:
// children 0 to 15 of the third child of its object, each labelled (its
// first child's Text) from the key "1", "2", … of the language pack.
class InstructionsStepTutorial : public engine::Component {
 public:
  float time = 0.0f;
  engine::GameObject* steps = nullptr;
  engine::GameObject* Global = nullptr;

  void Start() override;
  void Update() override;
};
