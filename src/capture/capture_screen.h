// CaptureCube3: the colour capture screen of the scene "GetCubeV2".
//
// The user taps a sticker of the 3D cube and presses a colour button; the
// selection then moves on by itself through the face in front, in the
// reading order that matches how the cube is turned (app/capture_orientation.h).
// Swipes (capture/touch_gesture.h) turn the whole cube a quarter turn; while
// the finger moves the cube turns with it, up to a quarter, and on release
// it goes on to the quarter turn or springs back. Done takes the colours
// into a facelet grid, checks the colour set, copies
// the grid into the global object and the solver (a MovesTestComponent on
// this object), solves it and opens the solution scene. A six-page tutorial
// (the TutorialPages on this object) shows on first use.
//
// The state lives in a CaptureModel (capture/capture_model.h): the colours,
// the selection, the pose, Undo and the guidance. The screen passes the
// user's taps, colour presses, swipes and keys to it and draws it after every
// change (capture/capture_cube_view.h); Done reads the colours from it.
//
// Nothing entered is lost: after every change of the entry (a colour, a
// selection, a turn, Clear, Undo) the screen writes its capture draft
// (app/capture_draft.h; never over another tab's change unasked, see
// capture/draft_keeper.h), and when it opens it restores the stored draft
// instead of starting grey. A solved cube removes the draft; Done refusing
// the colours keeps it. Undo takes back sticker changes (and Clear) one at a
// time, back to when the screen opened. Clear and Start again ask first
// (the confirmation box); Start again empties the draft and turns the cube
// upright.
//
// Other ways in, beside the taps: a camera scan or photos (CubeScanner), a
// typed scramble (ScrambleDialog) and a share link (LinkOpener). Each ends
// in the model as one change that Undo takes back, with the stickers to
// check outlined; the scan and the dialog reach the model, not this screen.
// The keyboard does what the controls do: the arrow keys turn the cube as
// the swipes do, W Y G B R O colour the selected sticker, Backspace greys
// it, Escape closes a dialog. While colours are entered each colour button
// counts its stickers ("7/9"), a hint names the swipe to the next face once
// the face in front is in, and the selected sticker wears a thick outline.
//
// Stickers are the objects "<face> <index>" under `Cube`.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "capture/capture_cube_view.h"
#include "capture/capture_model.h"
#include "capture/draft_keeper.h"
#include "capture/touch_gesture.h"
#include "cube/grid.h"
#include "cube/validation.h"
#include "platform/engine.h"

class CubeScanner;
class Lang;
class LinkOpener;
class MovesTestComponent;
class ScrambleDialog;
class TutorialPages;
namespace cube_link {
struct Reading;
}

class CaptureCube3 : public engine::Component,
                     public ColourSetValidation,
                     public engine::BackHandler {
 public:
  // ---- Fields; the scene sets cam, TorvicsCube, Click, BadClick, Materials,
  // Gray, Msg, MessageBox, GestureSetting and tutorial ----
  engine::GameObject* cam = nullptr;          // camera: renders the cube, casts the tap ray
  engine::GameObject* Cube = nullptr;         // found at start: "Torvic's cube"
  engine::GameObject* TorvicsCube = nullptr;  // turned towards `target`; the camera looks at it
  engine::Prefab Click;                       // tap feedback
  engine::Prefab BadClick;                    // error feedback
  std::array<engine::Material, 6> Materials;  // index = colour code
  engine::Material Gray;                      // a sticker not entered yet
  bool lerp = false;                          // the selected sticker pulses
  Grid cube{};                                // the colours Done hands to the solver
  // (`count` and the flags `eYG` … `cRGW` come from ColourSetValidation.)
  engine::Quat target = engine::QuatIdentity();
  engine::Text* Msg = nullptr;  // the message box's text
  engine::GameObject* Global = nullptr;
  engine::GameObject* MessageBox = nullptr;
  TouchGesture::GestureSettings GestureSetting;
  std::unique_ptr<TouchGesture> touch1;
  // The tutorial: its overlay `Tutorial`, the pages `tuts` and `currentTut`,
  // StartTutorial, NextTut and SkipTutotorial.
  TutorialPages* tutorial = nullptr;
  // The confirmation box (hidden until Clear or Start again asks), its text
  // and the label of its confirming button.
  engine::GameObject* ConfirmBox = nullptr;
  engine::Text* ConfirmText = nullptr;
  engine::Text* ConfirmLabel = nullptr;
  engine::Text* CancelLabel = nullptr;         // the label of its other button
  engine::Button* UndoButton = nullptr;        // off while there is nothing to undo
  engine::Button* StartAgainButton = nullptr;  // off while there is nothing to empty
  // What the confirmation box asks for.
  enum class Pending { None, Clear, StartAgain, Link, TheirDraft };
  Pending pending = Pending::None;

  // Guidance: the count on each colour button (by colour code), the hint
  // under the instruction, and one outline object behind every sticker.
  std::array<engine::Text*, 6> CountTexts{};
  std::array<engine::GameObject*, 6> ColourButtons{};  // marked "over" past nine
  engine::Text* Hint = nullptr;
  std::array<std::array<engine::GameObject*, 9>, 6> Outlines{};
  // The other ways in, when the scene has them.
  ScrambleDialog* scrambleDialog = nullptr;
  CubeScanner* scanner = nullptr;

  // The cube being entered; the scene hands it to the other ways in.
  CaptureModel model;

  // ---- Run by the engine ----
  void Start() override;
  // The selected sticker's pulse, tap selection, keys and links.
  void Update() override;
  // Camera look-at and the cube's easing towards `target`.
  void FixedUpdate() override;

  // ---- Bound to the controls ----
  void SetColor(int c);
  // Greys every sticker but the centres (no question asked; the start-up,
  // the tutorial's end and Clear with nothing entered use it).
  void PaintGray();
  // The Clear button: asks first when something is entered; a confirmed
  // Clear can be undone.
  void AskClear();
  // The Start again button: asks, then StartAgain.
  void AskStartAgain();
  // Empties the draft: every sticker but the centres grey, the cube upright,
  // "Front 0" selected, nothing left to undo.
  void StartAgain();
  // The confirmation box's buttons.
  void Confirm();
  void CancelConfirm();
  // Takes back the last sticker change (or Clear): its colours and the
  // selection before it.
  void Undo();
  void Done();
  void LoadMainMenu();
  // The back gesture: closes the confirmation box, the message box or the
  // scramble dialog when one is open, ends a scan, else does what the menu
  // button does (LoadMainMenu).
  bool OnBack() override;
  // Backspace: the selected sticker grey again (a change Undo takes back).
  void ClearSelected();
  void ShowMessage(const std::string& msg);
  void CloseMessage();
  void TurnUp();
  void TurnDown();
  void TurnLeft();
  void TurnRight();
  // (The tutorial's next and skip buttons call NextTut and SkipTutotorial of
  // `tutorial`.)

  // ---- Internal (public for tests) ----
  // The instruction text, and the labels of the buttons (objects under this
  // one named "txt_Done", "txt_Clear", "txt_BackToMenu", "txt_CloseMessage",
  // "txt_TutorialNext", "txt_TutorialSkip", shown or not).
  void SetText();
  // The colour-set validation of `cube`.
  bool IsValid() { return ColourSetValidation::IsValid(cube); }
  bool TutorialShowing() const;
  bool ConfirmShowing() const { return ConfirmBox && ConfirmBox->activeSelf(); }
  // A dialog or overlay is open over the cube, or a scan runs.
  bool DialogShowing() const;
  // The sticker object of this cube (shown or not), or null.
  engine::GameObject* Sticker(int face, int index) const { return view_.Sticker(face, index); }

  // ---- The other ways in ----
  // The model's EnterColours: `colours` as one change that Undo takes back.
  void EnterColours(const Grid& colours, const CaptureModel::Marks& check = {},
                    const std::string& notice = "");
  // A link opened into the app: its cube entered as one change that Undo
  // takes back; when `ask` and stickers have been entered, only once the
  // confirmation box has been answered yes. A bad link changes nothing: the
  // message box says what is wrong with it.
  void OpenLink(const cube_link::Reading& reading, bool ask = false);
  // The screen's texts and feedback, for the dialogs of this screen.
  std::string TextOf(std::string_view key) const;
  void SpawnClick();
  void SpawnBadClick();

 private:
  Lang* LangTable() const;
  void HandleKeys();
  // Turns the cube part of the way with a swipe under way.
  void FollowSwipe();
  void Turn(capture_orientation::Turn turn);
  // Draws the model and stores the entry after a change.
  void ModelChanged();
  void SaveDraft();
  void RefreshButtons();
  void RefreshGuidance();
  void Ask(Pending what, std::string_view questionKey, std::string_view confirmKey,
           std::string_view cancelKey);
  void CloseConfirm();
  MovesTestComponent* Solver() const;
  // Enters the cube the solution screen handed over to correct, if any,
  // and says what to do with it.
  void TakeCubeToCorrect();
  bool correcting_ = false;  // the cube came from a step of a solution
  // The stored draft, shared with other tabs, and an offer of the other
  // tab's cube waiting for the dialogs to close.
  DraftKeeper draftKeeper_;
  bool theirsWaiting_ = false;
  // Asks which cube to go on with: the one here or the other tab's.
  void OfferTheirDraft();
  void KeepThisDraft();
  // Opens the link LinkOpener holds, if any; it waits there while a dialog
  // or a scan is up. `ask`: the screen was up when it came.
  void TakeLink(bool ask);
  std::optional<Grid> linkCube_;  // the cube of a link the confirmation box asks about

  CaptureCubeView view_;
  uint64_t restoresShown_ = 0;  // the model's restores() when the pose was last shown
  bool poseAtOnce_ = false;     // the next drawing shows the pose at once
  bool dragging_ = false;       // a swipe under way turns the cube
  bool started_ = false;
  LinkOpener* linkOpener_ = nullptr;  // the global object's, when it has one
};
