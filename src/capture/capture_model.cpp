/*
 * Keeps the entry and, apart from it, a preview that can cover it. A method that changes the
 * entry's colours first calls Remember, while the old colours and selection are still in place,
 * unless the change is not to be undone. It then updates the fields and notifies last, because the
 * listener reads the model from inside the callback. Whole grids pass through Normalised on their
 * way in, so they can be compared with the entry directly.
 */
#include "capture/capture_model.h"

#include <utility>

CaptureModel::CaptureModel() {
  const capture_draft::Draft empty = capture_draft::Draft::Empty();
  colours_ = empty.colours;
  selected_ = empty.selected;
  pose_ = empty.pose;
  previewColours_ = colours_;
}

Grid CaptureModel::Normalised(const Grid& colours) {
  // Without this, a grid differing only in its centres would count as a change and add an undo
  // step that shows nothing.
  return capture_draft::Draft::Of(colours).colours;
}

capture_draft::Draft CaptureModel::draft() const {
  capture_draft::Draft d;
  d.colours = colours_;
  d.selected = selected_;
  d.pose = pose_;
  return d;
}

bool CaptureModel::HasEntries() const {
  return draft().HasEntries();
}

bool CaptureModel::Complete() const {
  for (const auto& face : colours_)
    for (int32_t colour : face)
      if (!notation::IsColour(colour)) return false;
  return true;
}

// ---------------------------------------------------------------- order

int CaptureModel::GetNextBlock(int current) const {
  const auto* order = capture_orientation::OrderFor(pose_);
  if (!order || current < 0 || current > 8) return current;
  return order->next[static_cast<size_t>(current)];
}

void CaptureModel::SetDefaultFocus() {
  // Reads pose_, so callers set the pose first. It also notifies, so they must not call Changed
  // again.
  if (const auto* order = capture_orientation::OrderFor(pose_))
    selected_ = notation::Facelet{pose_.front, order->first};
  Changed();
}

// ---------------------------------------------------------------- by hand

bool CaptureModel::Select(notation::Facelet sticker) {
  // Other methods index the grid with selected_ unchecked, so a bad place has to be stopped here.
  if (sticker.face < 0 || sticker.face >= 6 || sticker.sticker < 0 || sticker.sticker >= 9 ||
      sticker.sticker == 4)
    return false;
  selected_ = sticker;
  Changed();
  return true;
}

bool CaptureModel::SetColor(int32_t colour) {
  if (!selected_ || !notation::IsColour(colour)) return false;
  const notation::Facelet at = *selected_;
  // Giving a sticker the colour it already has adds no undo step, but still confirms it: its check
  // goes and the selection moves on.
  if (At(colours_, at) != colour) {
    Remember();
    At(colours_, at) = colour;
  }
  checks_[at.face][at.sticker] = false;
  notice_.clear();
  // The next sticker is always on the face in front, also when the one
  // coloured was on another face.
  selected_ = notation::Facelet{pose_.front, GetNextBlock(at.sticker)};
  Changed();
  return true;
}

bool CaptureModel::ClearSelected() {
  // Unlike SetColor, this leaves the selection where it is, ready for another colour.
  if (!selected_ || At(colours_, *selected_) == notation::kNoColour) return false;
  Remember();
  At(colours_, *selected_) = notation::kNoColour;
  checks_[selected_->face][selected_->sticker] = false;
  notice_.clear();
  Changed();
  return true;
}

void CaptureModel::Turn(capture_orientation::Turn turn) {
  pose_ = capture_orientation::Turned(pose_, turn);
  SetDefaultFocus();
}

void CaptureModel::SetTopAndFront(const std::string& dir) {
  const std::optional<capture_orientation::Turn> turn = capture_orientation::TurnOfName(dir);
  if (!turn) return;
  pose_ = capture_orientation::Turned(pose_, *turn);
  Changed();
}

void CaptureModel::Clear() {
  const Grid grey = capture_draft::Draft::Empty().colours;
  // Clearing an already grey cube adds no undo step. The pose is kept either way.
  if (colours_ != grey) Remember();
  colours_ = grey;
  checks_ = {};
  notice_.clear();
  SetDefaultFocus();
}

void CaptureModel::StartAgain() {
  // Emptied before Restore, whose notification makes the screen read CanUndo for its button.
  undo_.clear();
  Restore(capture_draft::Draft::Empty());
}

bool CaptureModel::Undo() {
  if (undo_.empty()) return false;
  // Moved out first, since pop_back destroys the element.
  const Snapshot last = std::move(undo_.back());
  undo_.pop_back();
  // Has to run before colours_ is overwritten. Only stickers whose colour changes back lose their
  // check.
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      if (colours_[f][i] != last.colours[f][i]) checks_[f][i] = false;
  notice_.clear();
  colours_ = last.colours;
  // A snapshot holds no pose, so the cube stays as it is turned and the selection may return to a
  // face not in front.
  if (last.selected) {
    selected_ = last.selected;
    Changed();
  } else {
    SetDefaultFocus();
  }
  return true;
}

// ---------------------------------------------------------------- ways in

void CaptureModel::EnterColours(const Grid& colours, const Marks& check, std::string notice) {
  const Grid shown = Normalised(colours);
  if (shown != colours_) Remember();
  colours_ = shown;
  checks_ = check;
  // Normalised covers the colours only, so marks on centres are dropped here.
  for (auto& face : checks_) face[4] = false;
  pose_ = capture_orientation::Orientation{};
  notice_ = std::move(notice);
  SetDefaultFocus();
}

void CaptureModel::EnterDraft(const capture_draft::Draft& draft) {
  // Compared before Show overwrites colours_. A draft that differs only in pose or selection adds
  // no undo step.
  if (Normalised(draft.colours) != colours_) Remember();
  Show(draft);
}

void CaptureModel::Restore(const capture_draft::Draft& draft) {
  // Counted before Show notifies: the screen compares restores() in that callback to decide
  // whether to snap the cube into its pose.
  ++restores_;
  Show(draft);
}

void CaptureModel::Show(const capture_draft::Draft& draft) {
  colours_ = Normalised(draft.colours);
  pose_ = capture_orientation::Valid(draft.pose) ? draft.pose : capture_orientation::Orientation{};
  checks_ = {};
  notice_.clear();
  // A draft's selection may be off the grid or on a centre; it then falls back to the first
  // sticker of the pose set above.
  if (draft.selected && draft.selected->sticker >= 0 && draft.selected->sticker < 9 &&
      draft.selected->sticker != 4 && draft.selected->face >= 0 && draft.selected->face < 6) {
    selected_ = draft.selected;
    Changed();
  } else {
    SetDefaultFocus();
  }
}

void CaptureModel::MarkForCheck(const std::vector<notation::Facelet>& stickers) {
  // Adds to the marks already there; places off the grid are skipped.
  for (const notation::Facelet& f : stickers)
    if (f.face >= 0 && f.face < 6 && f.sticker >= 0 && f.sticker < 9 && f.sticker != 4)
      checks_[f.face][f.sticker] = true;
  Changed();
}

// ---------------------------------------------------------------- preview

void CaptureModel::Preview(const Grid& colours, capture_orientation::Orientation pose) {
  // A new preview starts from the entry's pose, so an invalid `pose` keeps what is on screen
  // instead of an earlier preview's pose.
  if (!previewing_) previewPose_ = pose_;
  previewing_ = true;
  previewColours_ = Normalised(colours);
  if (capture_orientation::Valid(pose)) previewPose_ = pose;
  Changed();
}

void CaptureModel::PreviewColours(const Grid& colours) {
  Preview(colours, previewing_ ? previewPose_ : pose_);
}

void CaptureModel::PreviewPose(capture_orientation::Orientation pose) {
  // With no preview yet, the entry's own colours are shown in the new pose.
  Preview(previewing_ ? previewColours_ : colours_, pose);
}

void CaptureModel::EndPreview() {
  // Ending twice neither notifies nor counts as a restore, which would make the view snap.
  if (!previewing_) return;
  previewing_ = false;
  ++restores_;
  Changed();
}

// ---------------------------------------------------------------- helpers

void CaptureModel::Remember() {
  // At 10000 snapshots the oldest goes before the new one is added, so the size never passes the
  // limit.
  if (undo_.size() >= kUndoLimit) undo_.erase(undo_.begin());
  undo_.push_back({colours_, selected_});
}

void CaptureModel::Changed() {
  // Calling an empty std::function throws, and there may be no listener yet.
  if (onChanged) onChanged();
}
