/*
 * Runs the screen on which a cube's stickers are coloured, and passes the finished cube to the
 * solver. The painted materials hold the colours: drafts, undo steps and counts are read back from
 * the stickers' textures. A colour change therefore calls Remember before it paints, and SaveDraft
 * and RefreshButtons after it. The pose is held twice, as top and front for the logic and as
 * target for the rotation FixedUpdate eases towards, and both have to change together. Start shows
 * the stored draft before it takes a waiting link, so that the link goes on top.
 */
#include "capture/capture_screen.h"

#include <cmath>
#include <utility>
#include <vector>

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/lang.h"
#include "app/solution_place.h"
#include "app/text_keys.h"
#include "app/tutorial_pages.h"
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
// The pulse blends white towards half-transparent black.
constexpr engine::Color kPulseDark{0.0f, 0.0f, 0.0f, 0.5f};

// Depth first: fn sees an object before the objects below it. The root itself is not passed to fn.
template <class Fn>
void VisitBelow(GameObject* root, const Fn& fn) {
  if (!root) return;
  for (const auto& child : root->children()) {
    fn(*child);
    VisitBelow(child.get(), fn);
  }
}

// Accepts null, so callers can pass the result of a lookup straight in and test only the renderer.
engine::MeshRenderer* RendererOf(GameObject* o) {
  return o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
}

// The quarter turns of the whole cube about the world axes.
engine::Quat TurnRotation(capture_orientation::Turn turn) {
  // Right leaves the switch and takes the return after it, so a value outside the four turns would
  // also be treated as Right. TurnName follows the same pattern, which keeps the rotation and the
  // name in step.
  switch (turn) {
    case capture_orientation::Turn::Up:
      return engine::QuatFromEuler(90.0f, 0.0f, 0.0f);
    case capture_orientation::Turn::Down:
      return engine::QuatFromEuler(-90.0f, 0.0f, 0.0f);
    case capture_orientation::Turn::Left:
      return engine::QuatFromEuler(0.0f, 90.0f, 0.0f);
    case capture_orientation::Turn::Right:
      break;
  }
  return engine::QuatFromEuler(0.0f, -90.0f, 0.0f);
}

const char* TurnName(capture_orientation::Turn turn) {
  switch (turn) {
    case capture_orientation::Turn::Up:
      return "Up";
    case capture_orientation::Turn::Down:
      return "Down";
    case capture_orientation::Turn::Left:
      return "Left";
    case capture_orientation::Turn::Right:
      break;
  }
  return "Right";
}

// The rotation of the model in a pose: the turns that lead there, made in
// order from upright.
engine::Quat PoseRotation(capture_orientation::Orientation pose) {
  engine::Quat q = engine::QuatIdentity();
  // Each turn is multiplied on the left because it is about the world axes; on the right it would
  // turn about the model's own, already turned axes. Normalising at each step keeps rounding
  // errors from building up.
  for (capture_orientation::Turn turn : capture_orientation::TurnsTo(pose))
    q = glm::normalize(TurnRotation(turn) * q);
  return q;
}

// Undo keeps this many changes; older ones are dropped.
constexpr size_t kUndoLimit = 10000;

// Outlines behind the stickers, as a share of the sticker's size: the
// selected sticker's is thick and white, a sticker to check has a thinner
// one in a colour no sticker has.
constexpr float kSelectedOutline = 1.12f;
constexpr float kCheckOutline = 1.07f;
constexpr engine::Color kSelectedOutlineColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kCheckOutlineColour{1.0f, 0.16f, 0.84f, 1.0f};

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

// A character of a link as it can be shown: control characters by number.
std::string Showable(const std::string& character) {
  if (character.size() == 1) {
    // Unsigned, because a byte of 0x80 or more could be negative as a plain char, would pass the
    // test for control characters and would then index kHex below zero.
    const auto c = static_cast<unsigned char>(character[0]);
    if (c < 0x20 || c == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      // The high four bits pick the first digit and the low four the second: a tab, 0x09, gives
      // "U+0009", and 0x7F gives "U+007F".
      return std::string("U+00") + kHex[c >> 4] + kHex[c & 15];
    }
  }
  return character;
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
        if (!inputLocked) TurnLeft();
      },
      [this] {
        if (!inputLocked) TurnRight();
      }));
  StartRoutine(touch1->CheckVerticalSwipes(
      [this] {
        if (!inputLocked) TurnDown();
      },
      [this] {
        if (!inputLocked) TurnUp();
      }));

  target = engine::QuatIdentity();

  Global = engine::Find(kGlobalName);
  SetText();

  // Looked up before the first call of Sticker, which searches below Cube when it is set.
  Cube = engine::Find("Torvic's cube");
  if (Cube) Cube->SetActive(true);
  if (MessageBox) MessageBox->SetActive(false);

  // Starting values for selection and pose. A stored draft replaces them in ShowDraft; without one
  // they stand, and PaintGray picks the focus from this pose.
  selectedBlock = Sticker(FRONT, 0);
  lerp = true;
  top = TOP;
  front = FRONT;

  if (tutorial) {
    tutorial->text = [this](std::string_view key) { return TextOf(key); };
    // Closing the tutorial greys an empty cube; a restored one is kept.
    tutorial->onClosed = [this] {
      // PaintGray makes the click sound itself, so only the branch that keeps the cube has to call
      // SpawnClick.
      if (CurrentDraft().HasEntries())
        SpawnClick();
      else
        PaintGray();
    };
    if (tutorial->Tutorial) tutorial->Tutorial->SetActive(false);
  }
  if (ConfirmBox) ConfirmBox->SetActive(false);
  undoHistory.clear();
  if (const std::optional<capture_draft::Draft> draft = capture_draft::Load())
    ShowDraft(*draft);
  else
    PaintGray();
  // Neither ShowDraft nor PaintGray updates the buttons, counts or hint, so this brings them in
  // line with the stickers just painted.
  RefreshButtons();
  // A link the app was opened with (or that arrived meanwhile) is entered
  // over what was restored, as a change Undo takes back; so is one that
  // arrives while the screen is up (Update).
  linkOpener_ = Global ? Global->GetComponent<LinkOpener>() : nullptr;
  TakeLink();
  if (tutorial && !tutorial->Seen()) tutorial->StartTutorial();
}

void CaptureCube3::TakeLink() {
  if (!linkOpener_) return;
  if (const std::optional<cube_link::Reading> link = linkOpener_->TakePending()) OpenLink(*link);
}

void CaptureCube3::Update() {
  // (While a scan drives the model no sticker is selected for entry.)
  if (lerp && selectedBlock && !inputLocked) {
    if (auto* renderer = RendererOf(selectedBlock)) {
      const float t = engine::Time().time;
      // A triangle wave with a period of one second: p is 0 at t = 0, 0.25 at 0.25, 0.5 at 0.5 and
      // 0.25 again at 0.75. As p stays at or below 0.5, the tint goes at most halfway to
      // kPulseDark.
      const float p = 0.5f - std::fabs(std::fmod(t, 1.0f) - 0.5f);
      renderer->material().color = engine::Lerp(engine::kWhite, kPulseDark, p);
    }
  }

  TakeLink();
  // Called before the test of inputLocked below, because Escape has to work while input is locked;
  // HandleKeys tests the lock itself for the other keys.
  HandleKeys();
  // Catches changes made without a call to RefreshOutlines, such as inputLocked being set
  // elsewhere. A tap handled further down changes selectedBlock after this test, so its outline
  // moves on the next frame.
  if (selectedBlock != outlinedSelection_ || inputLocked != outlinedLocked_) RefreshOutlines();

  const engine::InputState& input = engine::Input();
  if (inputLocked) return;
  // Only the frame in which the first finger lands counts, so holding or dragging it does not
  // select again. The count is tested first because GetTouch(0) needs a touch.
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
  // Has to come before selectedBlock changes: the pulse tints only the current selection, so the
  // old sticker would otherwise stay at whatever shade it had reached.
  Unhighlight();
  selectedBlock = hit->gameObject;
  // The selection is part of the draft and is saved with it. No colour changed, so no undo step is
  // made.
  SaveDraft();
}

void CaptureCube3::FixedUpdate() {
  if (!TorvicsCube) return;
  if (cam) cam->LookAt(*TorvicsCube);
  // Each step covers a share of the turn that is left, so the model slows down as it nears target.
  // A step of 0.02 s covers 0.04 of the rest; from 0.5 s on the clamp gives 1 and the model
  // arrives at once.
  const float blend = engine::Clamp01(2.0f * engine::Time().deltaTime);
  TorvicsCube->SetRotation(engine::QuatLerp(TorvicsCube->rotation(), target, blend));
}

// ---------------------------------------------------------------- colours

void CaptureCube3::SetColor(int c) {
  SpawnClick();
  if (!selectedBlock) return;
  const std::optional<notation::Facelet> selected =
      notation::ParseStickerName(selectedBlock->name());
  if (!selected) return;
  // Colour codes index Materials directly, so a code outside it is dropped before anything is
  // remembered or painted.
  if (c < 0 || c >= static_cast<int>(Materials.size())) return;
  if (auto* renderer = RendererOf(selectedBlock)) {
    // Has to run before SetMaterial, since Remember reads the colours from the materials on show.
    // Entering the colour a sticker already has adds no undo step, so Undo does not appear to do
    // nothing.
    if (ColourAt(selected->face, selected->sticker) != c) Remember();
    renderer->SetMaterial(Materials[c]);
    renderer->material().color = engine::kWhite;
  }
  // The mark was set for the colour just replaced. Clearing notice_ as well lets RefreshGuidance
  // go back to its own hint, which a notice would hide.
  checkMarks[selected->face][selected->sticker] = false;
  notice_.clear();
  // The next cell follows from the old cell's number but is taken on the front face. After a
  // sticker on another visible face is coloured, entry therefore goes on at the front. The old
  // sticker was set to white above, so no Unhighlight is needed.
  selectedBlock = Sticker(front, GetNextBlock(selected->sticker));
  SaveDraft();
  RefreshButtons();
}

void CaptureCube3::PaintGray() {
  SpawnClick();
  if (TutorialShowing()) return;
  GreyAll();
}

// Does not add an undo step, save or refresh the buttons; callers that need these do them around
// it. The pose is kept, and the focus goes to the first sticker of the entry order for that pose.
void CaptureCube3::GreyAll() {
  Grid grey{};
  for (auto& face : grey) face.fill(notation::kNoColour);
  PaintColours(grey);
  checkMarks = {};
  notice_.clear();
  SetDefaultFocus();
}

void CaptureCube3::ClearSelected() {
  SpawnClick();
  if (TutorialShowing() || !selectedBlock) return;
  const std::optional<notation::Facelet> selected =
      notation::ParseStickerName(selectedBlock->name());
  // Centres and stickers that are already grey return before Remember, so that undo history holds
  // only real changes. Unlike SetColor, clearing leaves the selection where it is.
  if (!selected || selected->sticker == 4) return;
  if (ColourAt(selected->face, selected->sticker) == notation::kNoColour) return;
  Remember();
  if (auto* renderer = RendererOf(selectedBlock)) renderer->SetMaterial(Gray);
  checkMarks[selected->face][selected->sticker] = false;
  notice_.clear();
  SaveDraft();
  RefreshButtons();
}

void CaptureCube3::AskClear() {
  if (TutorialShowing()) {
    SpawnClick();
    return;
  }
  // HasEntries looks at colours only, so a turned cube without entries is greyed without a
  // question. It is still saved, because PaintGray may have moved the selection.
  if (!CurrentDraft().HasEntries()) {
    PaintGray();  // nothing to lose: no question
    SaveDraft();
    return;
  }
  SpawnClick();
  Ask(Pending::Clear, text_keys::kConfirmClear, text_keys::kClear);
}

void CaptureCube3::AskStartAgain() {
  SpawnClick();
  if (TutorialShowing()) return;
  // Compares the whole draft, pose and selection included. A cube with no colours that has been
  // turned, or has another sticker selected, still gets the question, unlike in AskClear.
  if (CurrentDraft() == capture_draft::Draft::Empty()) return;  // nothing to empty
  Ask(Pending::StartAgain, text_keys::kConfirmStartAgain, text_keys::kStartAgain);
}

void CaptureCube3::StartAgain() {
  // Not an undo step: the history is emptied along with the stored draft. RefreshButtons comes
  // last because it reads the stickers and the history as they now are.
  capture_draft::Discard();
  undoHistory.clear();
  ShowDraft(capture_draft::Draft::Empty());
  RefreshButtons();
}

void CaptureCube3::Ask(Pending what, std::string_view questionKey, std::string_view confirmKey) {
  // Both questions share one box, so this records which action Confirm has to carry out. The model
  // is hidden while the box is up.
  pending = what;
  if (ConfirmText) ConfirmText->SetText(TextOf(questionKey));
  if (ConfirmLabel) ConfirmLabel->SetText(TextOf(confirmKey));
  if (ConfirmBox) ConfirmBox->SetActive(true);
  if (Cube) Cube->SetActive(false);
}

void CaptureCube3::CloseConfirm() {
  pending = Pending::None;
  if (ConfirmBox) ConfirmBox->SetActive(false);
  // The model stays hidden while a message is still open, since ShowMessage hid it too;
  // CloseMessage brings it back.
  if (Cube && !(MessageBox && MessageBox->activeSelf())) Cube->SetActive(true);
}

void CaptureCube3::Confirm() {
  SpawnClick();
  // Copied first, because CloseConfirm resets pending to None and the switch would then do
  // nothing.
  const Pending what = pending;
  CloseConfirm();
  switch (what) {
    case Pending::Clear:
      if (TutorialShowing()) return;
      Remember();
      GreyAll();
      break;
    case Pending::StartAgain:
      StartAgain();
      // Returns past the SaveDraft below, which would store an empty draft straight after
      // StartAgain had discarded the old one.
      return;
    case Pending::None:
      return;
  }
  SaveDraft();
  RefreshButtons();
}

void CaptureCube3::CancelConfirm() {
  SpawnClick();
  CloseConfirm();
}

void CaptureCube3::Undo() {
  SpawnClick();
  if (TutorialShowing() || undoHistory.empty()) return;
  // A copy, not a reference, since pop_back destroys the entry and its colours are used further
  // down.
  const Snapshot last = undoHistory.back();
  undoHistory.pop_back();
  // Read before PaintColours so that the old and restored colours can be compared. Only stickers
  // whose colour changes lose their check mark; the others are still as they were when marked.
  const Grid before = ShownColours();
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      if (before[f][i] != last.colours[f][i]) checkMarks[f][i] = false;
  notice_.clear();
  PaintColours(last.colours);
  // Colours and selection go back, but the pose does not: the model stays turned the way the user
  // has it now.
  Select(last.selected);
  SaveDraft();
  RefreshButtons();
}

// ---------------------------------------------------------------- draft

int32_t CaptureCube3::ColourAt(int face, int index) const {
  const auto* renderer = RendererOf(Sticker(face, index));
  if (!renderer) return notation::kNoColour;
  const engine::TexturePtr& texture = renderer->material().mainTexture;
  // Materials is ordered by colour code, so the index of the matching texture is the colour. Gray,
  // or a texture that is not among the six, falls through to kNoColour.
  for (int j = 0; j < 6; ++j)
    if (Materials[j].mainTexture == texture) return j;
  return notation::kNoColour;
}

void CaptureCube3::PaintColours(const Grid& colours) {
  for (int face = 0; face < 6; ++face)
    for (int n = 0; n < 9; ++n) {
      if (n == 4) continue;  // the centres keep the scene's colours
      auto* renderer = RendererOf(Sticker(face, n));
      if (!renderer) continue;
      const int32_t c = colours[face][n];
      // Values that are not a colour, kNoColour among them, are painted grey, so they never index
      // Materials.
      renderer->SetMaterial(notation::IsColour(c) ? Materials[c] : Gray);
      renderer->material().color = engine::kWhite;
    }
}

void CaptureCube3::Select(std::optional<notation::Facelet> sticker) {
  // No sticker asked for and a sticker missing from the scene end alike, with the default focus
  // for the current pose.
  GameObject* chosen = sticker ? Sticker(sticker->face, sticker->sticker) : nullptr;
  if (!chosen) {
    SetDefaultFocus();
    return;
  }
  Unhighlight();
  selectedBlock = chosen;
}

capture_draft::Draft CaptureCube3::CurrentDraft() const {
  capture_draft::Draft draft;
  // The centres are read from the scene like the other stickers. PaintColours does not touch them,
  // so the scene has to show the standard scheme for Store to accept the draft.
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) draft.colours[f][i] = ColourAt(f, i);
  if (selectedBlock) draft.selected = notation::ParseStickerName(selectedBlock->name());
  draft.pose = orientation();
  return draft;
}

void CaptureCube3::ShowDraft(const capture_draft::Draft& draft) {
  PaintColours(draft.colours);
  // The pose is set before Select, whose fallback chooses a sticker by pose. The rotation is
  // applied at once as well as set as target, so a restored cube appears in place instead of
  // turning there.
  top = draft.pose.top;
  front = draft.pose.front;
  target = PoseRotation(draft.pose);
  if (TorvicsCube) TorvicsCube->SetRotation(target);
  Select(draft.selected);
}

void CaptureCube3::SaveDraft() {
  // The result is dropped on purpose: entry goes on without storage, and Store logs a refused
  // draft itself.
  static_cast<void>(capture_draft::Store(CurrentDraft()));
}

// Has to be called before the change it is meant to undo, because it reads the colours from the
// stickers as they are shown.
void CaptureCube3::Remember() {
  Snapshot snapshot;
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) snapshot.colours[f][i] = ColourAt(f, i);
  if (selectedBlock) snapshot.selected = notation::ParseStickerName(selectedBlock->name());
  // The oldest entry goes before the new one is added, so the history never grows beyond
  // kUndoLimit.
  if (undoHistory.size() >= kUndoLimit) undoHistory.erase(undoHistory.begin());
  undoHistory.push_back(snapshot);
}

void CaptureCube3::RefreshButtons() {
  if (UndoButton) UndoButton->SetInteractable(!undoHistory.empty());
  if (StartAgainButton)
    StartAgainButton->SetInteractable(!(CurrentDraft() == capture_draft::Draft::Empty()));
  RefreshGuidance();
}

Grid CaptureCube3::ShownColours() const {
  Grid colours{};
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) colours[f][i] = ColourAt(f, i);
  return colours;
}

void CaptureCube3::RefreshGuidance() {
  const Grid colours = ShownColours();
  const std::array<int, 6> counts = entry_guidance::ColourCounts(colours);
  // Here k is a colour code, and the counts, their labels and the colour buttons are all indexed
  // by it.
  for (int k = 0; k < 6; ++k) {
    if (CountTexts[k]) CountTexts[k]->SetText(entry_guidance::CountLabel(counts[k]));
    if (GameObject* button = ColourButtons[k]) {
      static constexpr std::string_view kOver = " over";
      std::string role = button->role();
      // The size test comes first because the subtraction would wrap round for a role shorter than
      // the suffix. Knowing whether the suffix is there keeps it from being added again at each
      // refresh: "key" becomes "key over" once, and goes back to "key" when the count drops to
      // kPerColour.
      const bool marked = role.size() >= kOver.size() &&
                          role.compare(role.size() - kOver.size(), kOver.size(), kOver) == 0;
      const bool over = counts[k] > entry_guidance::kPerColour;
      if (over && !marked) button->SetRole(role + std::string(kOver));
      if (!over && marked) button->SetRole(role.substr(0, role.size() - kOver.size()));
    }
  }
  if (Hint) {
    // A notice takes precedence over the computed hint. When there is no notice and HintFor asks
    // for neither text, the hint stays empty and the old one is wiped.
    std::string hint = notice_;
    if (hint.empty()) {
      const entry_guidance::SwipeHint next = entry_guidance::HintFor(colours, orientation());
      if (next.kind == entry_guidance::SwipeHint::Kind::kSwipe)
        hint = TextOf(SwipeHintKey(next.turn));
      else if (next.kind == entry_guidance::SwipeHint::Kind::kAllDone)
        hint = TextOf(text_keys::kAllEntered);
    }
    Hint->SetText(hint);
  }
  RefreshOutlines();
}

void CaptureCube3::RefreshOutlines() {
  // Notes what the outlines are drawn for; Update compares against these two to decide whether to
  // draw again.
  outlinedSelection_ = selectedBlock;
  outlinedLocked_ = inputLocked;
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) {
      GameObject* outline = Outlines[f][i];
      if (!outline) continue;
      const bool selected = selectedBlock && !inputLocked && selectedBlock == Sticker(f, i);
      const bool check = checkMarks[f][i] && i != 4;
      outline->SetActive(selected || check);
      if (!selected && !check) continue;
      // A sticker that is both selected and marked shows the selection's outline. Its mark is kept
      // and shows once the selection moves on.
      const float size = selected ? kSelectedOutline : kCheckOutline;
      outline->SetLocalScale(engine::Vec3(size, size, 1.0f));
      if (auto* renderer = RendererOf(outline))
        renderer->material().color = selected ? kSelectedOutlineColour : kCheckOutlineColour;
    }
}

bool CaptureCube3::ReadStickers() {
  // A sticker's colour is told by its material's main texture: each renderer
  // holds its own copy of the material, the textures are shared.
  for (int f = 0; f < 6; ++f) {
    for (int i = 0; i < 9; ++i) {
      auto* renderer = RendererOf(Sticker(f, i));
      if (!renderer) continue;
      const engine::TexturePtr& texture = renderer->material().mainTexture;
      // Stops at the first grey sticker, which leaves cube filled only in part, so its contents
      // are not to be used after false.
      if (texture == Gray.mainTexture) return false;
      for (int j = 0; j < 6; ++j)
        if (Materials[j].mainTexture == texture) {
          cube[f][i] = j;
          break;
        }
    }
  }
  return true;
}

void CaptureCube3::Done() {
  if (TutorialShowing()) return;
  if (!ReadStickers()) {
    SpawnBadClick();
    ShowMessage(TextOf(text_keys::kInputAllColors));
    return;
  }

  if (!IsValid()) {
    SpawnBadClick();
    // The marks are added to those already set; each goes when its sticker's colour is changed or
    // the marks are replaced as a whole.
    for (const notation::Facelet& f : entry_guidance::ImpossiblePieceStickers(cube))
      checkMarks[f.face][f.sticker] = true;
    RefreshOutlines();
    ShowMessage(InvalidMessage(cube));
    engine::LogLine("Invalid");
    return;
  }
  engine::LogLine("Valid");

  if (Data* data = Global ? Global->GetComponent<Data>() : nullptr) {
    CopyCube(cube, data->cube);
    CopyCube(cube, data->originalCube);
  }
  MovesTestComponent* solverComponent = Solver();
  bool solved = false;
  if (solverComponent) {
    MovesTest& solver = solverComponent->solver;
    // The solver works on its own copy, so cube still holds the entered colours for the marks and
    // the diagnosis below.
    CopyCube(cube, solver.cube);
    solver.GenerateSolution();
    // Both are required: the solver must not have given up, and its last step must be complete on
    // its copy.
    solved = !solver.notSolvable && solver.IsStep5Layer3Complete();
  } else {
    engine::LogLine("No solver on the capture screen");
  }

  if (solved) {
    capture_draft::Discard();  // this cube is done with
    if (Data* data = Global ? Global->GetComponent<Data>() : nullptr)
      data->solvedAt = engine::Time().time;
    SpawnClick();
    ShowMessage(TextOf(text_keys::kLoading));
    // Loaded now; the solution screen shows it at a calm moment, not over
    // its first step.
    if (AdManager::Instance) AdManager::Instance->LoadVideo();
    solution_place::Discard();  // a new solution starts at its first step
    engine::LoadScene(scene_names::kSolution);
  } else {
    SpawnBadClick();
    for (const notation::Facelet& f : entry_guidance::ImpossiblePieceStickers(cube))
      checkMarks[f.face][f.sticker] = true;
    RefreshOutlines();
    ShowMessage(NotSolvableMessage(Diagnose(cube)));
  }
}

std::string CaptureCube3::InvalidMessage(const Grid& colours) const {
  std::string msg = TextOf(text_keys::kInvalid);
  // Puts a blank line between parts and drops empty ones, so a text missing from the language
  // table leaves no gap.
  const auto add = [&msg](const std::string& part) {
    if (part.empty()) return;
    if (!msg.empty()) msg += "\n\n";
    msg += part;
  };
  const std::string off =
      entry_guidance::OffCounts(entry_guidance::ColourCounts(colours), [this](int32_t colour) {
        return TextOf(text_keys::kColourKeys[static_cast<size_t>(colour)]);
      });
  if (!off.empty()) add(Lang::ReplaceAll(TextOf(text_keys::kCountsOff), "{counts}", off));
  if (!entry_guidance::ImpossiblePieceStickers(colours).empty())
    add(TextOf(text_keys::kImpossiblePieces));
  return msg;
}

// ---------------------------------------------------------------- ways in

void CaptureCube3::EnterColours(const Grid& colours,
                                const std::array<std::array<bool, 9>, 6>& check,
                                const std::string& notice) {
  // Cleaned up in the same way as Draft::Of does it, with values that are no colour made grey and
  // the centres fixed, so that the comparison with ShownColours is like with like.
  Grid shown{};
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      shown[f][i] = notation::IsColour(colours[f][i]) ? colours[f][i] : notation::kNoColour;
  for (int f = 0; f < 6; ++f) shown[f][4] = kSolvedFaceColours[f];
  // An undo step is made only if the new cube differs from the one shown, and before it is painted
  // over.
  if (shown != ShownColours()) Remember();
  PaintColours(shown);
  checkMarks = check;
  for (auto& face : checkMarks) face[4] = false;
  // Upright, eased there from where the model is.
  top = TOP;
  // Both faces have to be set before SetDefaultFocus, which picks the sticker by pose. Unlike
  // ShowDraft, this leaves the model's rotation to FixedUpdate.
  front = FRONT;
  target = engine::QuatIdentity();
  SetDefaultFocus();
  SaveDraft();
  // Set before RefreshButtons, which puts it in place of the usual hint.
  notice_ = notice;
  RefreshButtons();
}

void CaptureCube3::OpenLink(const cube_link::Reading& reading) {
  if (reading.cube) {
    EnterColours(*reading.cube);
    return;
  }
  // Text that is no link at all leaves the cube as it is. The other faults go on to empty it
  // below, which Undo can take back because EnterColours remembers the old colours.
  if (reading.fault == cube_link::Fault::kNotALink) return;
  Grid empty{};
  for (auto& face : empty) face.fill(notation::kNoColour);
  EnterColours(empty);
  std::string msg;
  switch (reading.fault) {
    case cube_link::Fault::kLetter:
      msg =
          Lang::ReplaceAll(TextOf(text_keys::kLinkLetter), "{n}", std::to_string(reading.position));
      msg = Lang::ReplaceAll(std::move(msg), "{char}",
                             engine::LiteralText(Showable(reading.character)));
      break;
    case cube_link::Fault::kLength:
      msg =
          Lang::ReplaceAll(TextOf(text_keys::kLinkLength), "{n}", std::to_string(reading.letters));
      break;
    case cube_link::Fault::kCentres:
      msg = TextOf(text_keys::kLinkCentres);
      break;
    case cube_link::Fault::kCounts:
      msg = Lang::ReplaceAll(TextOf(text_keys::kLinkCounts), "{counts}",
                             entry_guidance::OffCounts(reading.counts, [this](int32_t colour) {
                               return TextOf(text_keys::kColourKeys[static_cast<size_t>(colour)]);
                             }));
      break;
    case cube_link::Fault::kNone:
    case cube_link::Fault::kNotALink:
      break;
  }
  engine::LogLine("Link refused: " + engine::PlainText(msg));
  SpawnBadClick();
  ShowMessage(msg);
}

// Paints and nothing more: no undo step, no save and no new counts, so a preview does not reach
// the stored draft by itself.
void CaptureCube3::PreviewColours(const Grid& colours) {
  PaintColours(colours);
}

void CaptureCube3::PreviewPose(capture_orientation::Orientation pose) {
  // An impossible pose is ignored, so top, front and target keep describing the same valid pose.
  // Like PreviewColours, this saves nothing.
  if (!capture_orientation::Valid(pose)) return;
  top = pose.top;
  front = pose.front;
  target = PoseRotation(pose);
  Select(std::nullopt);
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
    // Escape ends the key handling for this frame, so a key pressed together with it cannot change
    // the cube behind the dialog.
    return;
  }
  if (DialogShowing() || inputLocked) return;
  // Turns are handled before colours. If an arrow and W go down in the same frame, the cube turns
  // first and white lands on the first sticker of the new front face.
  for (const auto& [key, turn] : kTurnKeys)
    if (input.GetKeyDown(key)) Turn(turn);
  for (const auto& [key, colour] : kColourKeys)
    if (input.GetKeyDown(key)) SetColor(colour);
  if (input.GetKeyDown(engine::Key::Backspace)) ClearSelected();
}

std::string CaptureCube3::NotSolvableMessage(const Diagnosis& diagnosis) const {
  std::string msg = TextOf(text_keys::kNotSolvable);
  std::vector<std::string_view> reasons;
  // Keeps each reason once: a twisted and a mirrored corner share one text, which would otherwise
  // appear twice when both are found.
  auto add = [&reasons](std::string_view key) {
    for (std::string_view k : reasons)
      if (k == key) return;
    reasons.push_back(key);
  };
  // Without valid colours there is no reason to give, and the message stays at its general
  // sentence.
  if (diagnosis.validColours) {
    if (!diagnosis.centresStandard) {
      // Every other judgement assumes the standard centres.
      add(text_keys::kNotSolvableCentres);
    } else {
      for (Invariant broken : diagnosis.broken) switch (broken) {
          case Invariant::kFlippedEdge:
            add(text_keys::kNotSolvableEdgeFlip);
            break;
          case Invariant::kTwistedCorner:
          case Invariant::kMirroredCorner:
            add(text_keys::kNotSolvableCornerTwist);
            break;
          case Invariant::kSwappedPieces:
            add(text_keys::kNotSolvableSwap);
            break;
        }
    }
  }
  for (std::string_view key : reasons) {
    std::string reason = TextOf(key);
    if (reason.empty()) continue;
    if (!msg.empty()) msg += "\n\n";
    msg += reason;
  }
  return msg;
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
  // Applied to target, not to the rotation on show, so a second turn made while the model is still
  // moving adds up to exact quarter turns. No undo step is made, as no colour changes.
  target = glm::normalize(TurnRotation(turn) * target);
  SetTopAndFront(TurnName(turn));
  // Comes after the pose has changed, because the focus goes to the first sticker of the new front
  // face.
  SetDefaultFocus();
  SaveDraft();
  RefreshButtons();
}

void CaptureCube3::SetTopAndFront(const std::string& dir) {
  const std::optional<capture_orientation::Turn> turn = capture_orientation::TurnOfName(dir);
  // An unknown name leaves the pose alone; Turn passes names from TurnName, which are to match
  // those TurnOfName reads.
  if (!turn) return;
  const capture_orientation::Orientation turned = capture_orientation::Turned(orientation(), *turn);
  top = turned.top;
  front = turned.front;
}

void CaptureCube3::SetDefaultFocus() {
  // Runs while selectedBlock is still the old sticker, to take the pulse off it. If the pose has
  // no entry order, the selection stays.
  Unhighlight();
  if (const auto* order = capture_orientation::OrderFor(orientation()))
    selectedBlock = Sticker(front, order->first);
}

int CaptureCube3::GetNextBlock(int current) const {
  const auto* order = capture_orientation::OrderFor(orientation());
  // Without an order, or for a cell outside 0..8, the selection stays on the same cell number and
  // next is not read.
  if (!order || current < 0 || current > 8) return current;
  return order->next[static_cast<size_t>(current)];
}

void CaptureCube3::CopyCube(const Grid& cubeFrom, Grid& cubeTo) {
  for (size_t f = 0; f < cubeFrom.size(); ++f)
    for (size_t i = 0; i < cubeFrom[f].size(); ++i) cubeTo[f][i] = cubeFrom[f][i];
}

// ---------------------------------------------------------------- tutorial

bool CaptureCube3::TutorialShowing() const {
  return tutorial && tutorial->Showing();
}

// ---------------------------------------------------------------- helpers

GameObject* CaptureCube3::Sticker(int face, int index) const {
  const std::string name = notation::StickerName({face, index});
  // A face and cell without a name give null instead of a search for an empty name. Callers have
  // to allow for null, also for a sticker missing from the scene.
  if (name.empty()) return nullptr;
  if (Cube) return Cube->FindDescendant(name);
  return engine::Find(name);
}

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

void CaptureCube3::Unhighlight() {
  // RendererOf takes null, so this can be called when nothing is selected.
  if (auto* renderer = RendererOf(selectedBlock)) renderer->material().color = engine::kWhite;
}

MovesTestComponent* CaptureCube3::Solver() const {
  // The solver is expected on the same object as this component; Done logs its absence.
  return gameObject() ? gameObject()->GetComponent<MovesTestComponent>() : nullptr;
}
