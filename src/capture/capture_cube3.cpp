/*
 * Lets the user colour the stickers of a 3D cube, then checks and solves the result. A swipe
 * changes the rotation target and the names in top and front together; FixedUpdate eases the cube
 * towards the target. SetColor paints selectedBlock and moves the selection along the reading
 * order that belongs to top and front. Done turns sticker textures into colour numbers in cube,
 * hands copies to Data and the solver, and either loads the solution scene or explains the failure
 * in the message box.
 */
#include "capture/capture_cube3.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/lang.h"
#include "app/text_keys.h"
#include "capture/moves_test_component.h"
#include "cube/pieces.h"

namespace {

using engine::GameObject;

// Longest tap ray, in world units.
constexpr float kRayLength = 100.0f;
// The pulse blends white towards half-transparent black.
constexpr engine::Color kPulseDark{0.0f, 0.0f, 0.0f, 0.5f};

// Splits at each space. The result has at least one word, since an empty name gives one empty
// word, so callers may read words[0] unchecked. The views point into the name, which must outlive
// them.
std::vector<std::string_view> Words(std::string_view name) {
  std::vector<std::string_view> out;
  size_t pos = 0;
  while (pos <= name.size()) {
    size_t space = name.find(' ', pos);
    if (space == std::string_view::npos) space = name.size();
    out.push_back(name.substr(pos, space - pos));
    pos = space + 1;
  }
  return out;
}

bool IsFaceName(std::string_view word) {
  for (const char* face : pieces::kFaceNames)
    if (word == face) return true;
  return false;
}

std::optional<int> StickerIndex(std::string_view word) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be a number: "3x" fails because parsing ends before the word does, and
  // "9" fails the range check.
  if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > 8)
    return std::nullopt;
  return value;
}

std::string_view Opposite(std::string_view face) {
  if (face == "Front") return "Back";
  if (face == "Back") return "Front";
  if (face == "Left") return "Right";
  if (face == "Right") return "Left";
  if (face == "Top") return "Bottom";
  if (face == "Bottom") return "Top";
  return face;
}

// The faces that pass in front of the user, in the order of a right turn,
// for each face that can be on top.
struct FrontCycle {
  std::string_view top;
  std::array<std::string_view, 4> cycle;
};
// Opposite faces stand two places apart in each row, and the rows of two opposite top faces run in
// opposite directions, because the cube is then upside down.
constexpr std::array<FrontCycle, 6> kFrontCycles = {{
    {"Top", {"Front", "Left", "Back", "Right"}},
    {"Bottom", {"Front", "Right", "Back", "Left"}},
    {"Left", {"Front", "Bottom", "Back", "Top"}},
    {"Right", {"Front", "Top", "Back", "Bottom"}},
    {"Front", {"Right", "Bottom", "Left", "Top"}},
    {"Back", {"Right", "Top", "Left", "Bottom"}},
}};

// Calls fn for all descendants, a parent before its children, but not for root itself.
template <class Fn>
void VisitBelow(GameObject* root, const Fn& fn) {
  if (!root) return;
  for (const auto& child : root->children()) {
    fn(*child);
    VisitBelow(child.get(), fn);
  }
}

engine::MeshRenderer* RendererOf(GameObject* o) {
  return o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

// Orders of the eight non-centre stickers of a face (next[4] is never used).
const CaptureCube3::ReadingOrder CaptureCube3::kOrderA{0, {1, 2, 3, 5, 5, 6, 7, 8, 0}};
// Visits 8 7 6 5 3 2 1 0, which is kOrderA backwards, and then starts again at 8.
const CaptureCube3::ReadingOrder CaptureCube3::kOrderB{8, {8, 0, 1, 2, 3, 3, 5, 6, 7}};
// Visits 6 3 0 7 1 8 5 2: three stickers, the two beside the centre, three stickers.
const CaptureCube3::ReadingOrder CaptureCube3::kOrderC{6, {7, 8, 6, 0, 1, 2, 3, 1, 5}};
// Visits 2 5 8 1 7 0 3 6, which is kOrderC backwards.
const CaptureCube3::ReadingOrder CaptureCube3::kOrderD{2, {3, 7, 5, 6, 7, 8, 2, 0, 1}};

// Picks the order for the way the front face is tilted. Each of the 24 real poses has one; a pair
// that no pose can show, such as the same face twice or two opposite faces, gives null.
const CaptureCube3::ReadingOrder* CaptureCube3::OrderFor(std::string_view top,
                                                         std::string_view front) {
  const bool side = front == "Front" || front == "Right" || front == "Back" || front == "Left";
  if (top == "Top") return side ? &kOrderA : nullptr;
  if (top == "Bottom") return side ? &kOrderB : nullptr;
  if (top == "Left" || top == "Right") {
    const ReadingOrder* upright = top == "Left" ? &kOrderC : &kOrderD;
    // Seen from behind, Left lies on the viewer's right, so bringing it to the top tips Back the
    // other way round than Front. The two orders therefore change places.
    const ReadingOrder* backwards = top == "Left" ? &kOrderD : &kOrderC;
    if (front == "Front" || front == "Top" || front == "Bottom") return upright;
    if (front == "Back") return backwards;
    return nullptr;
  }
  if (top == "Front") {
    if (front == "Top") return &kOrderB;
    if (front == "Bottom") return &kOrderA;
    if (front == "Left") return &kOrderD;
    if (front == "Right") return &kOrderC;
    return nullptr;
  }
  if (top == "Back") {
    if (front == "Top") return &kOrderA;
    if (front == "Bottom") return &kOrderB;
    if (front == "Left") return &kOrderC;
    if (front == "Right") return &kOrderD;
  }
  return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void CaptureCube3::Start() {
  touch1 = std::make_unique<TouchGesture>(GestureSetting);
  StartRoutine(touch1->CheckHorizontalSwipes([this] { TurnLeft(); }, [this] { TurnRight(); }));
  StartRoutine(touch1->CheckVerticalSwipes([this] { TurnDown(); }, [this] { TurnUp(); }));

  // The identity rotation belongs to top = "Top" and front = "Front" set below; the three must
  // start out in agreement, as Turn changes them in step.
  target = engine::QuatIdentity();

  // Needed before SetText, because TextOf reaches the language table through Global.
  Global = engine::Find(kGlobalName);
  SetText();

  Cube = engine::Find("Torvic's cube");
  if (Cube) Cube->SetActive(true);
  if (MessageBox) MessageBox->SetActive(false);

  Select(Sticker("Front", 0));
  lerp = true;
  top = "Top";
  front = "Front";

  // The overlay has to be hidden before PaintGray, which paints nothing while the tutorial shows.
  if (Tutorial) Tutorial->SetActive(false);
  PaintGray();

  engine::Prefs* prefs = engine::Services().prefs;
  // Without a preference store the tutorial opens on every start of this screen.
  if (!prefs || !prefs->HasKey(pref_keys::kCaptureCubeTutored) ||
      prefs->GetInt(pref_keys::kCaptureCubeTutored) == 0)
    StartTutorial();
}

void CaptureCube3::Update() {
  if (lerp && selectedBlock) {
    if (auto* renderer = RendererOf(selectedBlock)) {
      const float t = engine::Time().time;
      // A triangle wave with a period of one second: p is 0 at t = 10.0, 0.25 at 10.25, 0.5 at
      // 10.5 and back to 0 at 11.0. The tint thus goes at most halfway to kPulseDark.
      const float p = 0.5f - std::fabs(std::fmod(t, 1.0f) - 0.5f);
      renderer->material().color = engine::Lerp(engine::kWhite, kPulseDark, p);
    }
  }

  const engine::InputState& input = engine::Input();
  // Reacts just in the frame in which the first touch begins, so a finger held down or dragged
  // selects once.
  if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
  auto* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return;
  auto hit = engine::Raycast(*camera, input.GetTouch(0).position, kRayLength);
  if (!hit) return;
  const std::vector<std::string_view> words = Words(hit->gameObject->name());
  if (words.size() < 2) return;  // not a sticker
  if (words[1] == "4") {
    SpawnBadClick();  // centres keep their colour
    return;
  }
  SpawnClick();
  // Has to come before selectedBlock changes; otherwise the old sticker would keep the tint of its
  // last pulse frame.
  Unhighlight();
  selectedBlock = hit->gameObject;
}

void CaptureCube3::FixedUpdate() {
  if (!TorvicsCube) return;
  if (cam) cam->LookAt(*TorvicsCube);
  // Each step covers a share of the remaining angle, so the turn slows down as it nears the
  // target: a step of 0.02 s gives 0.04. The clamp keeps a long step from overshooting.
  const float blend = engine::Clamp01(2.0f * engine::Time().deltaTime);
  TorvicsCube->SetRotation(engine::QuatLerp(TorvicsCube->rotation(), target, blend));
}

// ---------------------------------------------------------------- colours

void CaptureCube3::SetColor(int c) {
  SpawnClick();
  if (!selectedBlock) return;
  const std::vector<std::string_view> words = Words(selectedBlock->name());
  if (!IsFaceName(words[0])) return;
  if (c < 0 || c >= static_cast<int>(Materials.size())) return;
  if (auto* renderer = RendererOf(selectedBlock)) {
    renderer->SetMaterial(Materials[c]);
    // Clears any pulse tint, so that the new colour shows plainly once the selection moves on.
    renderer->material().color = engine::kWhite;
  }
  const std::optional<int> n = words.size() >= 2 ? StickerIndex(words[1]) : std::nullopt;
  if (!n) return;
  // The next sticker is looked up on the face in front, even if the painted one was tapped on
  // another face. After the last sticker of the order the selection returns to the first.
  selectedBlock = Sticker(front, GetNextBlock(*n));
}

// Resets all stickers but the centres, whose colours are fixed, and selects the first sticker of
// the front face. While the tutorial shows, just the click is spawned.
void CaptureCube3::PaintGray() {
  SpawnClick();
  if (TutorialShowing()) return;
  for (const char* face : pieces::kFaceNames)
    for (int n = 0; n < 9; ++n) {
      if (n == 4) continue;
      if (auto* renderer = RendererOf(Sticker(face, n))) renderer->SetMaterial(Gray);
    }
  SetDefaultFocus();
}

void CaptureCube3::Done() {
  if (TutorialShowing()) return;
  for (int f = 0; f < 6; ++f) {
    for (int i = 0; i < 9; ++i) {
      auto* renderer = RendererOf(Sticker(pieces::kFaceNames[f], i));
      if (!renderer) continue;
      // Colours are told apart by texture, not by tint, so the pulse on the selected sticker does
      // not disturb the reading. The colour number is the index of the matching entry in
      // Materials, which must hold at least six.
      const engine::TexturePtr& texture = renderer->material().mainTexture;
      if (texture == Gray.mainTexture) {
        SpawnBadClick();
        ShowMessage(TextOf(text_keys::kInputAllColors));
        return;
      }
      for (int j = 0; j < 6; ++j)
        if (Materials[j].mainTexture == texture) {
          cube[f][i] = j;
          break;
        }
    }
  }

  if (!IsValid()) {
    SpawnBadClick();
    ShowMessage(TextOf(text_keys::kInvalid));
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
    // The solver works on its own copy, so Diagnose below still judges the colours as the user
    // entered them.
    CopyCube(cube, solver.cube);
    solver.GenerateSolution();
    // Both conditions count: the solver must not have given up, and its last layer must be
    // complete. Without a solver component solved stays false and the not-solvable message
    // appears.
    solved = !solver.notSolvable && solver.IsStep5Layer3Complete();
  } else {
    engine::LogLine("No solver on the capture screen");
  }

  if (solved) {
    SpawnClick();
    ShowMessage(TextOf(text_keys::kLoading));
    if (AdManager::Instance) AdManager::Instance->ShowVideo();
    engine::LoadScene(scene_names::kSolution);
  } else {
    SpawnBadClick();
    ShowMessage(NotSolvableMessage(Diagnose(cube)));
  }
}

std::string CaptureCube3::NotSolvableMessage(const Diagnosis& diagnosis) const {
  std::string msg = TextOf(text_keys::kNotSolvable);
  std::vector<std::string_view> reasons;
  // Keeps each reason once, in the order found. A twisted and a mirrored corner share one key, so
  // a cube with both faults gets a single corner sentence.
  auto add = [&reasons](std::string_view key) {
    for (std::string_view k : reasons)
      if (k == key) return;
    reasons.push_back(key);
  };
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
    // A reason without a text is left out, so it adds no blank paragraph.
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

void CaptureCube3::ShowMessage(const std::string& msg) {
  if (Msg) Msg->SetText(msg);
  if (MessageBox) MessageBox->SetActive(true);
  // The cube is hidden while the box is open; CloseMessage swaps the two back.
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

  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kLabels = {{
      {"txt_Done", text_keys::kDone},
      {"txt_Clear", text_keys::kClear},
      {"txt_BackToMenu", text_keys::kBackToMenu},
      {"txt_CloseMessage", text_keys::kOk},
      {"txt_TutorialNext", text_keys::kNext},
      {"txt_TutorialSkip", text_keys::kSkip},
      {"txt_TutorialFinish", text_keys::kDone},
  }};
  // Labels are found by object name at any depth, and the walk does not stop at a match, so
  // several objects with the same name all get the text.
  VisitBelow(gameObject(), [this](GameObject& o) {
    for (const auto& [name, key] : kLabels)
      if (o.name() == name)
        if (auto* text = o.GetComponent<engine::Text>()) text->SetText(TextOf(key));
  });
}

// ---------------------------------------------------------------- turns

void CaptureCube3::TurnUp() {
  // In these four methods the angle and the direction word describe the same turn, one for the
  // picture and one for top and front, so they must be changed together.
  Turn(90.0f, 0.0f, 0.0f, "Up");
}
void CaptureCube3::TurnDown() {
  Turn(-90.0f, 0.0f, 0.0f, "Down");
}
void CaptureCube3::TurnLeft() {
  Turn(0.0f, 90.0f, 0.0f, "Left");
}
void CaptureCube3::TurnRight() {
  Turn(0.0f, -90.0f, 0.0f, "Right");
}

void CaptureCube3::Turn(float x, float y, float z, const char* dir) {
  // Multiplying on the left turns the cube about the fixed axes, however it is held. Starting from
  // target rather than the current rotation lets quick swipes add up to whole quarter turns, and
  // normalising stops rounding errors from piling up.
  target = glm::normalize(engine::QuatFromEuler(x, y, z) * target);
  SetTopAndFront(dir);
  // Comes after SetTopAndFront, since the focus depends on the new names.
  SetDefaultFocus();
}

// Follows a turn in names. From Top up and Front in front, "Up" gives top = Front and front =
// Bottom; "Down" from there restores the start. The old name is saved first because its variable
// is overwritten before its opposite is taken.
void CaptureCube3::SetTopAndFront(const std::string& dir) {
  if (dir == "Up") {
    const std::string oldTop = top;
    top = front;
    front = std::string(Opposite(oldTop));
    return;
  }
  if (dir == "Down") {
    const std::string oldFront = front;
    front = top;
    top = std::string(Opposite(oldFront));
    return;
  }
  if (dir != "Right" && dir != "Left") return;
  for (const FrontCycle& c : kFrontCycles) {
    if (c.top != top) continue;
    for (size_t i = 0; i < c.cycle.size(); ++i) {
      if (c.cycle[i] != front) continue;
      // A step of size - 1 goes one place back without a negative index. With Top up and Front in
      // front (i = 0), "Right" gives place 1, Left, and "Left" gives (0 + 3) % 4 = 3, Right.
      const size_t step = dir == "Right" ? 1 : c.cycle.size() - 1;
      front = std::string(c.cycle[(i + step) % c.cycle.size()]);
      return;
    }
    return;
  }
}

void CaptureCube3::SetDefaultFocus() {
  Unhighlight();
  if (const ReadingOrder* order = OrderFor(top, front)) Select(Sticker(front, order->first));
}

int CaptureCube3::GetNextBlock(int current) const {
  const ReadingOrder* order = OrderFor(top, front);
  // With no order for the pose, or an index off the face, the selection number stays as it is.
  if (!order || current < 0 || current > 8) return current;
  return order->next[static_cast<size_t>(current)];
}

void CaptureCube3::CopyCube(const Grid& cubeFrom, Grid& cubeTo) {
  for (size_t f = 0; f < cubeFrom.size(); ++f)
    for (size_t i = 0; i < cubeFrom[f].size(); ++i) cubeTo[f][i] = cubeFrom[f][i];
}

// ---------------------------------------------------------------- tutorial

bool CaptureCube3::TutorialShowing() const {
  return Tutorial && Tutorial->activeSelf();
}

void CaptureCube3::StartTutorial() {
  if (!Tutorial) return;
  Tutorial->SetActive(true);
  // A page that is missing in the scene is held as null, hence the checks wherever tuts is used.
  for (int k = 0; k < 6; ++k) tuts[k] = Tutorial->child(k);
  currentTut = 0;
  if (tuts[0]) tuts[0]->SetActive(true);
  SetTutorialText(0);
  for (int k = 1; k < 6; ++k)
    if (tuts[k]) tuts[k]->SetActive(false);
}

void CaptureCube3::NextTut() {
  SpawnClick();
  if (currentTut < 5) {
    if (tuts[currentTut]) tuts[currentTut]->SetActive(false);
    ++currentTut;
    if (tuts[currentTut]) tuts[currentTut]->SetActive(true);
    SetTutorialText(currentTut);
    return;
  }
  if (tuts[5]) tuts[5]->SetActive(false);
  // The overlay must be hidden before PaintGray below, which would otherwise return early and
  // leave the stickers unpainted.
  if (Tutorial) Tutorial->SetActive(false);
  if (engine::Prefs* prefs = engine::Services().prefs)
    prefs->SetInt(pref_keys::kCaptureCubeTutored, 1);
  PaintGray();
}

void CaptureCube3::SkipTutotorial() {
  SpawnClick();
  if (engine::Prefs* prefs = engine::Services().prefs)
    prefs->SetInt(pref_keys::kCaptureCubeTutored, 1);
  for (GameObject* page : tuts)
    if (page) page->SetActive(false);
  // As in NextTut, this has to precede PaintGray.
  if (Tutorial) Tutorial->SetActive(false);
  PaintGray();
}

void CaptureCube3::SetTutorialText(int page) {
  if (GameObject* o = engine::Find("txt_Tutorial" + std::to_string(page)))
    if (auto* text = o->GetComponent<engine::Text>())
      text->SetText(TextOf(text_keys::CaptureTutKey(page)));
}

// ---------------------------------------------------------------- helpers

GameObject* CaptureCube3::Sticker(std::string_view face, int index) const {
  // Builds names such as "Front 3", the same form that Update and SetColor take apart with Words.
  // The search stays below Cube if there is one and covers the scene otherwise.
  const std::string name = std::string(face) + " " + std::to_string(index);
  if (Cube) return Cube->FindDescendant(name);
  return engine::Find(name);
}

Lang* CaptureCube3::LangTable() const {
  Data* data = Global ? Global->GetComponent<Data>() : nullptr;
  return data ? &data->lang : nullptr;
}

// Gives an empty string when Global or its Data component is absent.
std::string CaptureCube3::TextOf(std::string_view key) const {
  Lang* lang = LangTable();
  return lang ? lang->getString(std::string(key)) : std::string();
}

void CaptureCube3::SpawnClick() {
  if (Click) engine::Spawn(Click);
}

void CaptureCube3::SpawnBadClick() {
  if (BadClick) engine::Spawn(BadClick);
}

void CaptureCube3::Select(GameObject* sticker) {
  selectedBlock = sticker;
}

// Acts on the current selection, so call it before Select or any other change of selectedBlock.
void CaptureCube3::Unhighlight() {
  if (auto* renderer = RendererOf(selectedBlock)) renderer->material().color = engine::kWhite;
}

// The solver component is expected on the same object as this one.
MovesTestComponent* CaptureCube3::Solver() const {
  return gameObject() ? gameObject()->GetComponent<MovesTestComponent>() : nullptr;
}
