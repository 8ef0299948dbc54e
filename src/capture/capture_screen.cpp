#include "capture/capture_screen.h"

#include <cmath>
#include <utility>
#include <vector>

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/lang.h"
#include "app/text_keys.h"
#include "app/tutorial_pages.h"
#include "capture/solver_component.h"
#include "cube/notation.h"

namespace {

using engine::GameObject;

// Longest tap ray, in world units.
constexpr float kRayLength = 100.0f;
// The pulse blends white towards half-transparent black.
constexpr engine::Color kPulseDark{0.0f, 0.0f, 0.0f, 0.5f};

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

// ---------------------------------------------------------------- lifecycle

void CaptureCube3::Start() {
  touch1 = std::make_unique<TouchGesture>(GestureSetting);
  StartRoutine(touch1->CheckHorizontalSwipes([this] { TurnLeft(); }, [this] { TurnRight(); }));
  StartRoutine(touch1->CheckVerticalSwipes([this] { TurnDown(); }, [this] { TurnUp(); }));

  target = engine::QuatIdentity();

  Global = engine::Find(kGlobalName);
  SetText();

  Cube = engine::Find("Torvic's cube");
  if (Cube) Cube->SetActive(true);
  if (MessageBox) MessageBox->SetActive(false);

  selectedBlock = Sticker(FRONT, 0);
  lerp = true;
  top = TOP;
  front = FRONT;

  if (tutorial) {
    tutorial->text = [this](std::string_view key) { return TextOf(key); };
    tutorial->onClosed = [this] { PaintGray(); };
    if (tutorial->Tutorial) tutorial->Tutorial->SetActive(false);
  }
  PaintGray();
  if (tutorial && !tutorial->Seen()) tutorial->StartTutorial();
}

void CaptureCube3::Update() {
  if (lerp && selectedBlock) {
    if (auto* renderer = RendererOf(selectedBlock)) {
      const float t = engine::Time().time;
      const float p = 0.5f - std::fabs(std::fmod(t, 1.0f) - 0.5f);
      renderer->material().color = engine::Lerp(engine::kWhite, kPulseDark, p);
    }
  }

  const engine::InputState& input = engine::Input();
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
  Unhighlight();
  selectedBlock = hit->gameObject;
}

void CaptureCube3::FixedUpdate() {
  if (!TorvicsCube) return;
  if (cam) cam->LookAt(*TorvicsCube);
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
  if (c < 0 || c >= static_cast<int>(Materials.size())) return;
  if (auto* renderer = RendererOf(selectedBlock)) {
    renderer->SetMaterial(Materials[c]);
    renderer->material().color = engine::kWhite;
  }
  selectedBlock = Sticker(front, GetNextBlock(selected->sticker));
}

void CaptureCube3::PaintGray() {
  SpawnClick();
  if (TutorialShowing()) return;
  for (int face = 0; face < 6; ++face)
    for (int n = 0; n < 9; ++n) {
      if (n == 4) continue;
      if (auto* renderer = RendererOf(Sticker(face, n))) renderer->SetMaterial(Gray);
    }
  SetDefaultFocus();
}

bool CaptureCube3::ReadStickers() {
  // A sticker's colour is told by its material's main texture: each renderer
  // holds its own copy of the material, the textures are shared.
  for (int f = 0; f < 6; ++f) {
    for (int i = 0; i < 9; ++i) {
      auto* renderer = RendererOf(Sticker(f, i));
      if (!renderer) continue;
      const engine::TexturePtr& texture = renderer->material().mainTexture;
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
    CopyCube(cube, solver.cube);
    solver.GenerateSolution();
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
  VisitBelow(gameObject(), [this](GameObject& o) {
    for (const auto& [name, key] : kLabels)
      if (o.name() == name)
        if (auto* text = o.GetComponent<engine::Text>()) text->SetText(TextOf(key));
  });
}

// ---------------------------------------------------------------- turns

void CaptureCube3::TurnUp() {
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
  target = glm::normalize(engine::QuatFromEuler(x, y, z) * target);
  SetTopAndFront(dir);
  SetDefaultFocus();
}

void CaptureCube3::SetTopAndFront(const std::string& dir) {
  const std::optional<capture_orientation::Turn> turn = capture_orientation::TurnOfName(dir);
  if (!turn) return;
  const capture_orientation::Orientation turned = capture_orientation::Turned(orientation(), *turn);
  top = turned.top;
  front = turned.front;
}

void CaptureCube3::SetDefaultFocus() {
  Unhighlight();
  if (const auto* order = capture_orientation::OrderFor(orientation()))
    selectedBlock = Sticker(front, order->first);
}

int CaptureCube3::GetNextBlock(int current) const {
  const auto* order = capture_orientation::OrderFor(orientation());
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
  return lang ? lang->getString(std::string(key)) : std::string();
}

void CaptureCube3::SpawnClick() {
  if (Click) engine::Spawn(Click);
}

void CaptureCube3::SpawnBadClick() {
  if (BadClick) engine::Spawn(BadClick);
}

void CaptureCube3::Unhighlight() {
  if (auto* renderer = RendererOf(selectedBlock)) renderer->material().color = engine::kWhite;
}

MovesTestComponent* CaptureCube3::Solver() const {
  return gameObject() ? gameObject()->GetComponent<MovesTestComponent>() : nullptr;
}
