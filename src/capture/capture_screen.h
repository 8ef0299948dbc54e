// CaptureCube3: the colour capture screen of the scene "GetCubeV2".
//
// The user taps a sticker of the 3D cube and presses a colour button; the
// selection then moves on by itself through the face in front, in the
// reading order that matches how the cube is turned (app/capture_orientation.h).
// Swipes (capture/touch_gesture.h) turn the whole cube a quarter turn. Done
// reads the colours back into a facelet grid, checks the colour set, copies
// the grid into the global object and the solver (a MovesTestComponent on
// this object), solves it and opens the solution scene. A six-page tutorial
// (the TutorialPages on this object) shows on first use.
//
// Nothing entered is lost: after every change (a colour, a selection, a
// turn, Clear, Undo) the screen writes its capture draft
// (app/capture_draft.h), and when it opens it restores the stored draft
// instead of starting grey. A solved cube removes the draft; Done refusing
// the colours keeps it. Undo takes back sticker changes (and Clear) one at a
// time, back to when the screen opened. Clear and Start again ask first
// (the confirmation box); Start again empties the draft and turns the cube
// upright.
//
// Other ways in, beside the taps: a camera scan or photos (CubeScanner), a
// typed scramble (ScrambleDialog) and a share link (LinkOpener). Each ends
// here through EnterColours: one change that Undo takes back, written to
// the draft, with the stickers to check outlined. The keyboard does what
// the controls do: the arrow keys turn the cube as the swipes do, W Y G B
// R O colour the selected sticker, Backspace greys it, Escape closes a
// dialog. While colours are entered each colour button counts its
// stickers ("7/9"), a hint names the swipe to the next face once the face
// in front is in, and the selected sticker wears a thick outline.
//
// Orientation: `top` and `front` are the face indices (cube/notation.h) of
// the faces of the model that face up and towards the user. Stickers are the
// objects "<face> <index>" under `Cube`.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/capture_draft.h"
#include "app/capture_orientation.h"
#include "capture/touch_gesture.h"
#include "cube/grid.h"
#include "platform/engine.h"
#include "cube/diagnosis.h"
#include "cube/validation.h"

class LinkOpener;

class CubeScanner;
class Lang;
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
  engine::GameObject* selectedBlock = nullptr;
  engine::Prefab Click;                       // tap feedback
  engine::Prefab BadClick;                    // error feedback
  std::array<engine::Material, 6> Materials;  // index = colour code
  engine::Material Gray;                      // a sticker not entered yet
  bool lerp = false;                          // the selected sticker pulses
  Grid cube{};                                // the captured colours
  // (`count` and the flags `eYG` … `cRGW` come from ColourSetValidation.)
  engine::Quat target = engine::QuatIdentity();
  engine::Text* Msg = nullptr;  // the message box's text
  engine::GameObject* Global = nullptr;
  engine::GameObject* MessageBox = nullptr;
  TouchGesture::GestureSettings GestureSetting;
  std::unique_ptr<TouchGesture> touch1;
  int top = TOP;
  int front = FRONT;
  // The tutorial: its overlay `Tutorial`, the pages `tuts` and `currentTut`,
  // StartTutorial, NextTut and SkipTutotorial.
  TutorialPages* tutorial = nullptr;
  // The confirmation box (hidden until Clear or Start again asks), its text
  // and the label of its confirming button.
  engine::GameObject* ConfirmBox = nullptr;
  engine::Text* ConfirmText = nullptr;
  engine::Text* ConfirmLabel = nullptr;
  engine::Button* UndoButton = nullptr;        // off while there is nothing to undo
  engine::Button* StartAgainButton = nullptr;  // off while there is nothing to empty

  // One change that Undo takes back: the colours and the selection before it.
  struct Snapshot {
    Grid colours{};
    std::optional<notation::Facelet> selected;
  };
  std::vector<Snapshot> undoHistory;  // the last change last
  // What the confirmation box asks for.
  enum class Pending { None, Clear, StartAgain };
  Pending pending = Pending::None;

  // Guidance: the count on each colour button (by colour code), the hint
  // under the instruction, and one outline object behind every sticker
  // (its MeshRenderer tinted as below).
  std::array<engine::Text*, 6> CountTexts{};
  std::array<engine::GameObject*, 6> ColourButtons{};  // marked "over" past nine
  engine::Text* Hint = nullptr;
  std::array<std::array<engine::GameObject*, 9>, 6> Outlines{};
  // Stickers to check: least sure of a scan, or of a piece no cube has.
  // A sticker leaves the set when it is given a colour.
  std::array<std::array<bool, 9>, 6> checkMarks{};
  // The other ways in, when the scene has them.
  ScrambleDialog* scrambleDialog = nullptr;
  CubeScanner* scanner = nullptr;

  // ---- Run by the engine ----
  void Start() override;
  // The selected sticker's pulse and tap selection.
  void Update() override;
  // Camera look-at and the cube's easing towards `target`.
  void FixedUpdate() override;

  // ---- Bound to the controls ----
  void SetColor(int c);
  // Greys every sticker but the centres (no question asked; the start-up,
  // the tutorial's end and a confirmed Clear use it).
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
  // Applies the turn named `dir` ("Up", "Down", "Left", "Right") to `top`
  // and `front`; any other name changes nothing.
  void SetTopAndFront(const std::string& dir);
  void SetDefaultFocus();
  // (The tutorial's next and skip buttons call NextTut and SkipTutotorial of
  // `tutorial`.)

  // ---- Internal (public for tests) ----
  // The sticker index after `current` in the reading order of (`top`,
  // `front`); `current` itself when the pair has no order.
  int GetNextBlock(int current) const;
  static void CopyCube(const Grid& cubeFrom, Grid& cubeTo);
  // The instruction text, and the labels of the buttons (objects under this
  // one named "txt_Done", "txt_Clear", "txt_BackToMenu", "txt_CloseMessage",
  // "txt_TutorialNext", "txt_TutorialSkip", shown or not).
  void SetText();
  // The colour-set validation of `cube`.
  bool IsValid() { return ColourSetValidation::IsValid(cube); }
  bool TutorialShowing() const;
  // The sticker object of this cube (shown or not), or null.
  engine::GameObject* Sticker(int face, int index) const;
  // What the screen shows, as a draft; and the screen made to show a draft
  // (colours, selection, the cube turned to its pose at once).
  capture_draft::Draft CurrentDraft() const;
  void ShowDraft(const capture_draft::Draft& draft);
  bool ConfirmShowing() const { return ConfirmBox && ConfirmBox->activeSelf(); }
  // The message shown when valid colours could not be solved: the general
  // text, then what seems to be wrong with the grid.
  std::string NotSolvableMessage(const Diagnosis& diagnosis) const;
  // The message shown when the colours are no possible set: the general
  // text, the colours whose count is off, and a word on the outlined pieces.
  std::string InvalidMessage(const Grid& colours) const;

  // ---- The other ways in ----
  // Shows `colours` (values outside 0..5 grey) as one change that Undo takes
  // back, with the stickers of `check` outlined, the cube upright and its
  // first sticker selected, and writes the draft. `notice` (may be empty)
  // shows in the hint line until the next change.
  void EnterColours(const Grid& colours, const std::array<std::array<bool, 9>, 6>& check = {},
                    const std::string& notice = "");
  // A link opened into the app: its cube entered, or, for a bad link, the
  // message saying what is wrong over an empty cube (Undo brings back what
  // was there).
  void OpenLink(const cube_link::Reading& reading);
  // For a scan in progress: the model shows `colours` and turns to `pose`,
  // nothing written to the draft (ShowDraft brings the entry back).
  void PreviewColours(const Grid& colours);
  void PreviewPose(capture_orientation::Orientation pose);
  // Taps, swipes and keys leave the model alone (a scan drives it).
  bool inputLocked = false;
  // A dialog or overlay is open over the cube.
  bool DialogShowing() const;
  // What the colour counts, the hint and the outlines show now.
  void RefreshGuidance();
  // The screen's texts and feedback, for the dialogs of this screen.
  std::string TextOf(std::string_view key) const;
  void SpawnClick();
  void SpawnBadClick();

 private:
  Lang* LangTable() const;
  capture_orientation::Orientation orientation() const { return {top, front}; }
  void Unhighlight();
  void HandleKeys();
  void Turn(capture_orientation::Turn turn);
  // Reads every sticker's colour into `cube`, face by face; the first grey
  // sticker stops it (false).
  bool ReadStickers();
  // The colour code a sticker shows; notation::kNoColour for grey (or
  // a sticker that is missing).
  int32_t ColourAt(int face, int index) const;
  void PaintColours(const Grid& colours);
  void GreyAll();  // every sticker but the centres grey, the focus on its first sticker
  void Select(std::optional<notation::Facelet> sticker);
  void SaveDraft();
  void Remember();  // pushes the state before a change onto undoHistory
  void RefreshButtons();
  void Ask(Pending what, std::string_view questionKey, std::string_view confirmKey);
  void CloseConfirm();
  MovesTestComponent* Solver() const;
  Grid ShownColours() const;
  void RefreshOutlines();

  std::string notice_;                               // shown in the hint line until the next change
  engine::GameObject* outlinedSelection_ = nullptr;  // the sticker outlined as selected
  bool outlinedLocked_ = false;
  LinkOpener* linkOpener_ = nullptr;  // the global object's, when it has one
  void TakeLink();                    // enters the link LinkOpener holds, if any
};
