/*
 * Runs a paged tour of the 3D cube, where moving on swaps the text, repaints the stickers and
 * gives the camera a new height. Next advances currentStep, which PaintPage turns into colours at
 * once and FixedUpdate turns into a gradual camera glide. The arrow keys follow a separate path:
 * they change target, and FixedUpdate eases the model towards it. Texts come through Global, so
 * Start has to find that object before it asks for the first one.
 */
#include "learn/tour_screen.h"

#include <cmath>

#include <algorithm>
#include <string_view>

#include "app/data.h"
#include "app/text_keys.h"
#include "cube/notation.h"

namespace {

constexpr std::array<int, 4> kSides{FRONT, RIGHT, BACK, LEFT};

}  // namespace

// Pages 0 to 17 index the table, so page 5 gives -5 and page 6 gives 5; a page outside that range
// gives 0 instead of reading past the end.
float KnowYourCube::CameraHeight(int page) {
  static constexpr std::array<float, kLastPage> heights{
      0, -5, 0, 5, 0,  -5, 5,  // edges and corners
      5, -5, 0, 5,             // centres
      0, -5, 0, 5, -5, 0,  5,  // layers
  };
  return page >= 0 && page < kLastPage ? heights[page] : 0.0f;
}

void KnowYourCube::Start() {
  target = engine::QuatIdentity();
  Global = engine::Find(kGlobalName);
  engine::SetTextIn(engine::Find("txt_Next"), Text(std::string(text_keys::kNext)));
  engine::SetTextIn(engine::Find("txt_MainMenu"), Text(std::string(text_keys::kMainMenu)));
  // The message box is hidden until the last page.
  engine::SetTextIn(MessageBox ? MessageBox->FindDescendant("txt_OK") : nullptr,
                    Text(std::string(text_keys::kOk)));
  // PaintEdges leaves the stickers it doesn't name untouched, so the grey coat has to come first.
  PaintGray();
  PaintEdges();
  currentStep = 0;
  engine::SetTextIn(engine::Find("instruction_text"), Text(text_keys::TourKey(0)));
}

void KnowYourCube::Update() {
  const engine::InputState& input = engine::Input();
  if (input.GetKeyDown(engine::Key::UpArrow)) TurnDown();
  if (input.GetKeyDown(engine::Key::DownArrow)) TurnUp();
  if (input.GetKeyDown(engine::Key::LeftArrow)) TurnRight();
  if (input.GetKeyDown(engine::Key::RightArrow)) TurnLeft();
}

void KnowYourCube::FixedUpdate() {
  const float dt = engine::Time().deltaTime;
  if (cam && TorvicsCube) cam->LookAt(*TorvicsCube);
  if (TorvicsCube) {
    if (!rotate) {
      // Covers a fraction of the remaining angle per step: with dt at 0.02 the factor is 0.04, so
      // the turn slows as it nears target.
      TorvicsCube->SetRotation(engine::QuatLerp(TorvicsCube->rotation(), target, 2.0f * dt));
    } else {
      // The spin about the vertical carries the pose the keys turn to, so
      // that a key shows while the model keeps spinning.
      spinDegrees = std::fmod(spinDegrees + 30.0f * dt, 360.0f);
      // Easing held rather than the model's own rotation keeps the spin out of the interpolation;
      // the spin is then multiplied on the left, about the world vertical.
      held = engine::QuatLerp(held, target, 2.0f * dt);
      TorvicsCube->SetRotation(engine::AngleAxis(spinDegrees, engine::kUp) * held);
    }
  }
  if (cam && currentStep < kLastPage) {
    const engine::Vec3 goal(0.0f, CameraHeight(currentStep), kCameraZ);
    cam->SetPosition(engine::Lerp(cam->position(), goal, 3.0f * dt));
  }
}

void KnowYourCube::Next() {
  engine::Spawn(Click);
  // Clamped, so 17 becomes 18 and a further press stays at 18.
  currentStep = std::min(currentStep + 1, kLastPage);
  engine::GameObject* instruction = engine::Find("instruction_text");
  engine::SetTextIn(instruction, Text(text_keys::TourKey(currentStep)));
  PaintPage(currentStep);
  // The last page's text moves to the message box, and the instruction line set above is emptied
  // so it doesn't appear twice.
  if (currentStep == kLastPage) {
    if (MessageBox) {
      MessageBox->SetActive(true);
      engine::SetTextIn(MessageBox->child(0), Text(text_keys::TourKey(kLastPage)));
    }
    engine::SetTextIn(instruction, "");
  }
}

void KnowYourCube::OK() {
  engine::Spawn(Click);
  if (MessageBox) MessageBox->SetActive(false);
  if (btnNext) btnNext->SetActive(false);
}

// Returns true in both cases, so the gesture counts as handled here. OK and MainMenu spawn the
// click themselves.
bool KnowYourCube::OnBack() {
  if (MessageBox && MessageBox->activeSelf())
    OK();
  else
    MainMenu();
  return true;
}

void KnowYourCube::MainMenu() {
  engine::Spawn(Click);
  engine::LoadScene(scene_names::kMainMenu);
}

// Multiplying on the left turns about the fixed axes, not the model's own, so a key keeps its
// direction whatever the pose. Quick presses add up in target.
void KnowYourCube::TurnUp() {
  target = engine::QuatFromEuler(90.0f, 0.0f, 0.0f) * target;
}
void KnowYourCube::TurnDown() {
  target = engine::QuatFromEuler(-90.0f, 0.0f, 0.0f) * target;
}
void KnowYourCube::TurnLeft() {
  target = engine::QuatFromEuler(0.0f, 90.0f, 0.0f) * target;
}
void KnowYourCube::TurnRight() {
  target = engine::QuatFromEuler(0.0f, -90.0f, 0.0f) * target;
}

void KnowYourCube::PaintGray() {
  for (int face = 0; face < 6; ++face)
    for (int index = 0; index < 9; ++index) SetSticker(face, index, Gray);
}

void KnowYourCube::PaintEdges() {
  // With stickers numbered in rows of three, the odd indices are the edges, the even ones the
  // corners, and 4 the centre.
  for (int face = 0; face < 6; ++face) Colour(face, {1, 3, 5, 7});
}

void KnowYourCube::Paint() {
  for (int face = 0; face < 6; ++face) Colour(face, {0, 1, 2, 3, 5, 6, 7, 8});
}

void KnowYourCube::PaintPage(int page) {
  if (page >= kLastPage) return;  // the message page keeps the last colouring
  // Clears the previous page's colours, since the cases below only add colour.
  PaintGray();
  switch (page) {
    case 0:
      PaintEdges();
      break;
    case 1:
      for (int f : kSides) Colour(f, {7});
      Colour(BOTTOM, {1, 5, 7, 3});
      break;
    case 2:
      for (int f : kSides) Colour(f, {5, 3});
      break;
    case 3:
      for (int f : kSides) Colour(f, {1});
      for (int i : {1, 5, 7, 3}) SetSticker(TOP, i, Materials[WHITE]);
      break;
    case 4:
      for (int f = 0; f < 6; ++f) Colour(f, {0, 2, 6, 8});
      break;
    case 5:
      // Two stickers on four sides plus four on the bottom make 12, three for each of the four
      // lower corners.
      for (int f : {FRONT, RIGHT, BACK, LEFT, BOTTOM}) Colour(f, {6, 8});
      Colour(BOTTOM, {0, 2});
      break;
    case 6:
      for (int f : {FRONT, RIGHT, BACK, LEFT, TOP}) Colour(f, {0, 2});
      Colour(TOP, {6, 8});
      break;
    case 7:
    case 8:
    case 9:
    case 10:
      // These four pages share one colouring and differ in text and camera height.
      for (int f = 0; f < 6; ++f) Colour(f, {4});
      break;
    case 11:
    case 17:
      for (int f = 0; f < 6; ++f) Colour(f, {0, 1, 2, 3, 4, 5, 6, 7, 8});
      break;
    case 12:
      for (int f : kSides) Colour(f, {6, 7, 8});
      Colour(BOTTOM, {0, 1, 2, 3, 4, 5, 6, 7, 8});
      break;
    case 13:
      for (int f : kSides) Colour(f, {3, 4, 5});
      break;
    case 14:
      for (int f : kSides) Colour(f, {0, 1, 2});
      Colour(TOP, {0, 1, 2, 3, 4, 5, 6, 7, 8});
      break;
    case 15:
      for (int f : kSides) Colour(f, {6, 7, 8, 4});
      Colour(BOTTOM, {0, 1, 2, 3, 4, 5, 6, 7, 8});
      break;
    case 16:
      for (int f : kSides) Colour(f, {3, 4, 5, 6, 7, 8});
      Colour(BOTTOM, {0, 1, 2, 3, 4, 5, 6, 7, 8});
      break;
    default:
      break;
  }
}

// Gives an empty string when the global object or its Data is absent, so callers need no check.
std::string KnowYourCube::Text(const std::string& key) const {
  Data* data = Global ? Global->GetComponent<Data>() : nullptr;
  return data ? data->lang.getString(key) : std::string();
}

// Finds the sticker by its scene name on every call; one that is missing or has no renderer is
// skipped.
void KnowYourCube::SetSticker(int face, int index, const engine::Material& material) {
  engine::GameObject* sticker = engine::Find(notation::StickerName({face, index}));
  if (!sticker) return;
  if (auto* renderer = sticker->GetComponent<engine::MeshRenderer>())
    renderer->SetMaterial(material);
}

void KnowYourCube::Colour(int face, std::initializer_list<int> indices) {
  // The face gives a colour code, and that code, not the face number, indexes Materials.
  for (int index : indices) SetSticker(face, index, Materials[kSolvedFaceColours[face]]);
}
