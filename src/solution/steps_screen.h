// InstructiveSteps: the step-by-step solution screen of the scene
// "solutionListWithDynamicImages".
//
// It shows the plan of the scene's solution model (solution_model.h) one
// step at a time: the set's name, which side to hold towards oneself, one
// picture per move in the colours of the cube just before that move, and a
// progress bar over the 16 sets. The first arrival at set 8 and at set 12 in
// a run of the app shows a layer-solved message; a full-screen advert that
// is due waits until the message is closed (never over a step's first view
// or a message). A
// five-page tutorial (the TutorialPages on this object) explains the screen
// on first use.
//
// Above the pictures a 3D player (cube3d/cube_player.h) shows the step on the
// user's cube, held as the step says, and plays its moves; the picture of the
// move the player is at is marked, and tapping a picture takes the player
// there. Next plays the next step (after turning the whole cube when the step
// is held differently); Previous shows the previous one from its start. When
// the last step has played, a finish card says so, with the number of moves
// and the time since the cube was solved on the capture screen, and leads to
// another cube or the main menu. "My cube doesn't match" reopens the capture
// screen with the cube as it should be at the start of the step shown.
//
// When there is no stored solution, or it cannot be read, the screen says so
// and offers the way back to the capture screen instead.
//
// Scene objects found by name below the component's own object (the steps
// view): "ProgressBar", "InstructionsText", "OrientationText", "Next_Step",
// "Previous_Step", "Images_GraphicalStep"; anywhere: "Global",
// "txt_MainMenu", "txt_Tutorial0" … "txt_Tutorial4".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lang.h"
#include "cube/my_cube.h"
#include "pictures/slot_pictures.h"
#include "platform/engine.h"
#include "solution/plan.h"
#include "solution/solution_model.h"

class CubePlayer;
class Data;
class TutorialPages;

class InstructiveSteps : public engine::Component {
 public:
  InstructiveSteps();

  // ---- Set in the scene ----
  engine::Prefab Click;         // click sound, spawned on every button press
  engine::Text* Msg = nullptr;  // the message box's text
  engine::GameObject* MessageBox = nullptr;
  engine::GameObject* Blocker = nullptr;  // blocks input while the message box is up
  // The tutorial: its overlay `Tutorial`, the pages `tuts` and `currentTut`,
  // StartTutorial, NextTut and SkipTutotorial.
  TutorialPages* tutorial = nullptr;
  // Shown instead of the steps when there is no readable solution; its Text
  // (or its first descendant's) says why.
  engine::GameObject* Notice = nullptr;
  // Hidden together with the steps when there is no readable solution.
  std::vector<engine::GameObject*> HideWithoutSolution;
  // Shared with the other views of the scene; made at start when not set.
  std::shared_ptr<solution::SolutionModel> model;
  std::shared_ptr<pictures::PictureSets> pictureSets;
  // The 3D player of the step shown (optional).
  CubePlayer* player = nullptr;
  // The finish card: "txt_Solved" and "txt_SolvedSummary" below it.
  engine::GameObject* FinishCard = nullptr;
  // Other overlays of the scene; while one is shown the player waits.
  std::vector<engine::GameObject*> Overlays;

  // ---- Found at start ----
  engine::GameObject* Global = nullptr;
  engine::Slider* progressBar = nullptr;
  engine::Text* InstructionsText = nullptr;
  engine::Text* OrientationText = nullptr;
  pictures::SlotPictures pictures;  // the slots of this view

  const Instructions* instructions = nullptr;  // the plan (the model's); null without one
  MyCube myCube{Grid{}};   // the cube after the plan; then the display cube of the step shown
  int currentStep = 0;     // the set shown, 0 to 15
  int currentSubStep = 0;  // the step within it; 0 for an already-solved set
  int movesLength = 0;     // NumSteps of the set shown

  // Phase flags of TestForwardReverse.
  bool testFailed = false;
  bool forward0 = true;
  bool goBack = false;
  bool forward1 = false;

  // What the screen shows.
  using State = solution::SolutionModel::Status;
  State state() const { return state_; }

  // ---- Run by the engine ----
  void Start() override;
  // Marks the picture of the player's move.
  void Update() override;

  // ---- Bound to the controls ----
  void NextStep();
  void PreviousStep();
  void CloseMessage();
  // (The tutorial's next and skip buttons call NextTut and SkipTutotorial of
  // `tutorial`.)
  void MainMenu();
  void BackToCapture();  // loads the capture screen (offered without a solution)
  // The capture screen with the cube as it should be at the start of the
  // step shown, to correct what differs and solve again.
  void CubeDoesNotMatch();
  // The capture screen, empty.
  void SolveAnother();
  // Closes the finish card (so do Escape and, through SolutionViews, back):
  // the last step stays, with the solved cube; Next there shows the card
  // again.
  void CloseFinish();
  // The player jumps to the move of picture slot `slot`.
  void JumpToPicture(int slot);
  void ShowMessage(const std::string& msg);
  // One move of a walk through the whole plan, forward, back and forward
  // again, checking that the display cube ends solved each time.
  void TestForwardReverse();

  // ---- Internal (public for tests) ----
  // Rebuilds the scene's model from the stored solution and the entered
  // cube and starts over at set 0; false (with the notice shown) when there
  // is no readable solution.
  bool Again();
  void SetSteps();
  void SetButtonStatus();
  bool Next();
  bool Previous();
  // Draws move code `rM` into slot `pos` in the colours of `view` (the cube
  // before the move as seen from the step's side).
  void SetMove(int pos, int rM, const Grid& view);
  // The end of the plan: set 15 already solved or on its last step.
  bool AtEnd() const;
  // Slots drawn for the step shown (the others are hidden).
  int shownSlots() const { return shownSlots_; }
  // The slot whose picture is marked as the player's move; -1 for none.
  int markedSlot() const { return markedSlot_; }
  // A message, the tutorial, the finish card, a full-screen advert or
  // another overlay is up.
  bool Blocked() const;
  // Nothing plays, nothing is about to, and neither a message nor the finish
  // card is up: a moment at which something else may take the screen.
  bool CalmMoment() const;
  bool FinishShown() const { return FinishCard && FinishCard->activeSelf(); }
  // The place in the walk and the player, for the automation surface:
  // `step` counts the positions of the walk from 0, `move` the moves of the
  // step played, `playing` is true while the player plays or turns.
  struct PlayerState {
    int step = 0;
    int move = 0;
    int moves = 0;
    bool playing = false;
  };
  PlayerState PlayerNow() const;

 private:
  const Lang& lang() const;
  std::string Text(std::string_view key) const;
  engine::GameObject* Below(std::string_view name) const;
  std::optional<Grid> Captured() const;
  void SpawnClick();
  // Takes the model's outcome: the first step, or the notice.
  bool Show(State state);
  void ShowNotice(State state);
  void ShowSlots(int count);
  // How the step shown was reached: the player turns and plays after Next.
  enum class Arrival { Jump, Next, Previous };
  void LoadPlayer(Arrival arrival);
  void ShowFinish();
  void MarkPicture(int slot);
  // The place reached (app/solution_place.h): gone back to at start when it
  // is a step of this plan, stored whenever a step is shown.
  void ResumePlace();
  void RememberPlace() const;

  Data* data_ = nullptr;
  Lang ownLang_;  // used when there is no global object
  State state_ = State::NotBuilt;
  int shownSlots_ = 0;
  Arrival arrival_ = Arrival::Jump;
  std::vector<int> moveOfSlot_;  // the player's move of each picture slot, -1 for none
  int markedSlot_ = -1;
  bool layerMessageShown_ = false;  // the message box shows a layer message
  bool finishReached_ = false;      // the finish card has shown for the step shown
};
