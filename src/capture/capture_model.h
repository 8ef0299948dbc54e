// CaptureModel: the cube being entered on the capture screen, as plain state
// without the engine. The screen draws it (capture/capture_cube_view.h) and
// passes the user's taps, colours and swipes to it; the scan, the scramble
// dialog and links change it the same way. Nothing here knows a scene
// object or a material: Done reads the colours from here.
//
// State:
//   colours   the 54 stickers, notation::kNoColour for a sticker not entered
//             yet; the centres always in the standard scheme (the solver
//             works in it, cube/notation.h)
//   selected  the sticker the next colour goes to; never a centre
//   pose      which face of the model is up and which towards the user
//             (app/capture_orientation.h); the model starts upright
//   checks    stickers to check (least sure of a scan, or of a piece no
//             cube has); a sticker leaves the set when it is given a colour
//   notice    a word for the hint line (a text of the screen's language),
//             kept until the next change of the colours
//   undo      the changes of the colours, each with the selection before it,
//             the last one last, at most kUndoLimit
//
// The entry as a draft (app/capture_draft.h) is colours, selection and
// pose; Restore shows a stored one as it was left.
//
// Reading order. After a colour the selection moves on to the next sticker
// of the face in front in the reading order of the pose (GetNextBlock);
// after a turn, and whenever the selection is given up, it goes to the first
// sticker of that order (SetDefaultFocus).
//
// Preview. While a scan runs, the model shows what the scan has read and
// the pose that shows the face it asks for (Preview): the entry itself is
// untouched, and comes back as it was when the preview ends. The shown*
// accessors give what is on screen, the others the entry.
//
// Every change calls onChanged once, after it is made (also for a change
// that only moves the selection or the pose). restores() counts the changes
// that put the model somewhere it did not move to (Restore, the end of a
// preview): a view shows those at once instead of easing there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/capture_draft.h"
#include "app/capture_orientation.h"
#include "capture/entry_guidance.h"
#include "cube/grid.h"
#include "cube/notation.h"

class CaptureModel {
 public:
  using Marks = std::array<std::array<bool, 9>, 6>;
  // Undo keeps this many changes; older ones are dropped.
  static constexpr size_t kUndoLimit = 10000;

  // One change that Undo takes back: the colours and the selection before it.
  struct Snapshot {
    Grid colours{};
    std::optional<notation::Facelet> selected;
  };

  // Nothing entered: capture_draft::Draft::Empty().
  CaptureModel();

  // ---- The entry ----
  const Grid& colours() const { return colours_; }
  std::optional<notation::Facelet> selected() const { return selected_; }
  capture_orientation::Orientation pose() const { return pose_; }
  const Marks& checks() const { return checks_; }
  const std::string& notice() const { return notice_; }
  bool CanUndo() const { return !undo_.empty(); }
  const std::vector<Snapshot>& undoHistory() const { return undo_; }
  capture_draft::Draft draft() const;
  // Whether any sticker other than a centre has a colour.
  bool HasEntries() const;
  // Whether every sticker has a colour.
  bool Complete() const;

  // ---- What is shown: the preview while there is one, else the entry ----
  bool Previewing() const { return previewing_; }
  const Grid& shownColours() const { return previewing_ ? previewColours_ : colours_; }
  capture_orientation::Orientation shownPose() const { return previewing_ ? previewPose_ : pose_; }
  // The selection as shown: none while previewing.
  std::optional<notation::Facelet> shownSelection() const {
    return previewing_ ? std::nullopt : selected_;
  }
  uint64_t restores() const { return restores_; }

  // ---- Guidance, from the entry ----
  std::array<int, 6> ColourCounts() const { return entry_guidance::ColourCounts(colours_); }
  entry_guidance::SwipeHint Hint() const { return entry_guidance::HintFor(colours_, pose_); }

  // ---- Reading order ----
  // The sticker index after `current` in the reading order of the pose;
  // `current` itself when the pose has no order or `current` is off 0..8.
  int GetNextBlock(int current) const;
  // Selects the first sticker of the reading order of the pose (a pose with
  // no order keeps the selection).
  void SetDefaultFocus();

  // ---- Entry by hand ----
  // Selects a sticker; false (nothing changes) for a centre or a place off
  // the grid.
  bool Select(notation::Facelet sticker);
  // Gives the selected sticker colour `colour` (a change Undo takes back
  // when the colour differs), takes it off the checks, and moves the
  // selection on in the face in front. False, with nothing changed, without
  // a selection or for a value that is no colour.
  bool SetColor(int32_t colour);
  // The selected sticker grey again (a change Undo takes back); false when
  // it is grey already or nothing is selected.
  bool ClearSelected();
  // A quarter turn of the whole cube; the focus goes to the first sticker of
  // the new face in front.
  void Turn(capture_orientation::Turn turn);
  // Applies the turn named "Up", "Down", "Left" or "Right" to the pose
  // (the selection stays); any other name changes nothing.
  void SetTopAndFront(const std::string& dir);
  // Every sticker but the centres grey, the checks and the notice gone, the
  // focus on the first sticker (a change Undo takes back when colours were
  // entered).
  void Clear();
  // Nothing entered, the cube upright, "Front 0" selected, nothing to undo.
  void StartAgain();
  // Takes back the last change of the colours: its colours and the
  // selection before it; false when there is none.
  bool Undo();

  // ---- The other ways in ----
  // Shows `colours` (values outside 0..5 grey, the centres standard) as one
  // change that Undo takes back, with the stickers of `check` to check, the
  // cube turned upright and its first sticker selected. `notice` (may be
  // empty) stays until the next change of the colours.
  void EnterColours(const Grid& colours, const Marks& check = {}, std::string notice = "");
  // Shows `draft` as one change that Undo takes back: its colours (as
  // EnterColours takes them), its pose when turns give it (else upright)
  // and its selection (else the first sticker of the pose). The checks and
  // the notice go.
  void EnterDraft(const capture_draft::Draft& draft);
  // Shows a stored draft as it was left (a draft without a selection gets
  // the first sticker of its pose), the checks and notice gone. Nothing is
  // added to Undo, nothing taken from it.
  void Restore(const capture_draft::Draft& draft);
  // Marks `stickers` to check (centres are never marked).
  void MarkForCheck(const std::vector<notation::Facelet>& stickers);

  // ---- Preview ----
  // Shows `colours` in `pose` instead of the entry (a pose no turn gives
  // keeps the pose shown).
  void Preview(const Grid& colours, capture_orientation::Orientation pose);
  void PreviewColours(const Grid& colours);
  void PreviewPose(capture_orientation::Orientation pose);
  // Shows the entry again, as it was.
  void EndPreview();

  // Called after every change.
  std::function<void()> onChanged;

 private:
  void Remember();  // pushes the colours and selection onto the undo history
  void Show(const capture_draft::Draft& draft);
  void Changed();
  static Grid Normalised(const Grid& colours);

  Grid colours_{};
  std::optional<notation::Facelet> selected_;
  capture_orientation::Orientation pose_;
  Marks checks_{};
  std::string notice_;
  std::vector<Snapshot> undo_;

  bool previewing_ = false;
  Grid previewColours_{};
  capture_orientation::Orientation previewPose_;
  uint64_t restores_ = 0;
};
