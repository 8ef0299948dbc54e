/*
 * Shows a capture model on a cube in the scene: sticker colours, outlines for the selected sticker
 * and those to check, and a pulse on the selected one. Bind must come first, as it finds the
 * sticker objects that Draw paints. Draw also remembers the selected sticker, and Pulse then
 * animates that one until the next Draw or Bind. The functions at the end turn orientation steps
 * into rotations.
 */
#include "capture/capture_cube_view.h"

#include <cmath>

namespace {

// The pulse blends white towards half-transparent black.
constexpr engine::Color kPulseDark{0.0f, 0.0f, 0.0f, 0.5f};

// Outlines behind the stickers, as a share of the sticker's size: the
// selected sticker's is thick and white, a sticker to check has a thinner
// one in a colour no sticker has.
constexpr float kSelectedOutline = 1.12f;
constexpr float kCheckOutline = 1.07f;
constexpr engine::Color kSelectedOutlineColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kCheckOutlineColour{1.0f, 0.16f, 0.84f, 1.0f};

engine::MeshRenderer* RendererOf(engine::GameObject* o) {
  return o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

void CaptureCubeView::Bind(engine::GameObject* cube, const std::array<engine::Material, 6>& colours,
                           const engine::Material& gray,
                           const std::array<std::array<engine::GameObject*, 9>, 6>& outlines) {
  materials_ = {colours, gray};
  outlines_ = outlines;
  // The old pointer belongs to the previous cube, so Pulse does nothing until the next Draw.
  pulsing_ = nullptr;
  cube_ = {};
  cube_.root = cube;
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) {
      const std::string name = notation::StickerName({f, i});
      // Without a cube the names are searched in the whole scene instead of below one object.
      cube_.stickers[f][i] = cube ? cube->FindDescendant(name) : engine::Find(name);
    }
}

engine::GameObject* CaptureCubeView::Sticker(int face, int index) const {
  if (face < 0 || face >= 6 || index < 0 || index >= 9) return nullptr;
  return cube_.stickers[face][index];
}

engine::GameObject* CaptureCubeView::Sticker(std::optional<notation::Facelet> at) const {
  return at ? Sticker(at->face, at->sticker) : nullptr;
}

void CaptureCubeView::Draw(const CaptureModel& model) {
  cube_model::Paint(cube_, materials_, model.shownColours());
  const std::optional<notation::Facelet> selected = model.shownSelection();
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) {
      engine::GameObject* outline = outlines_[f][i];
      if (!outline) continue;
      const bool isSelected = selected && *selected == notation::Facelet{f, i};
      // Index 4, the centre, never gets a check outline, but it can still be outlined as selected.
      const bool check = model.checks()[f][i] && i != 4;
      outline->SetActive(isSelected || check);
      if (!isSelected && !check) continue;
      const float size = isSelected ? kSelectedOutline : kCheckOutline;
      outline->SetLocalScale(engine::Vec3(size, size, 1.0f));
      if (auto* renderer = RendererOf(outline))
        renderer->material().color = isSelected ? kSelectedOutlineColour : kCheckOutlineColour;
    }
  pulsing_ = Sticker(selected);
}

void CaptureCubeView::Pulse(float seconds, bool on) {
  auto* renderer = RendererOf(pulsing_);
  if (!renderer) return;
  if (!on) {
    renderer->material().color = engine::kWhite;
    return;
  }
  // A triangle wave with a period of one second: 0 at 0.0 s, 0.25 at 0.25 s, 0.5 at 0.5 s, 0.25 at
  // 0.75 s. The blend therefore goes at most halfway to kPulseDark.
  const float p = 0.5f - std::fabs(std::fmod(seconds, 1.0f) - 0.5f);
  renderer->material().color = engine::Lerp(engine::kWhite, kPulseDark, p);
}

namespace capture_cube_view {

engine::Quat TurnRotation(capture_orientation::Turn turn) {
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

engine::Quat PoseRotation(capture_orientation::Orientation pose) {
  engine::Quat q = engine::QuatIdentity();
  // Each turn is multiplied on the left, so it acts after the earlier ones and about the fixed
  // axes: Up then Left gives Left * Up. Normalizing stops rounding errors from building up.
  for (capture_orientation::Turn turn : capture_orientation::TurnsTo(pose))
    q = glm::normalize(TurnRotation(turn) * q);
  return q;
}

}  // namespace capture_cube_view
