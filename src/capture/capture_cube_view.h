// CaptureCubeView: draws a CaptureModel (capture/capture_model.h) on the
// capture screen's 3D cube, as the player draws its grid: the model holds
// the state, the stickers only show it.
//
// Draw gives every sticker the material of its colour as shown (grey for
// none), outlines the stickers to check (thin, in a colour no sticker has)
// and the selected one (thick, white), and keeps the selected sticker
// pulsing: Pulse, once a frame, tints it along a triangle wave of period
// 1 s from white to (0.5, 0.5, 0.5, 0.75) and back. While the model shows a
// preview nothing is selected, so nothing pulses or wears the thick outline.
//
// The pose shown is a rotation of the cube object: PoseRotation gives it,
// and the screen eases the cube towards it.
#pragma once

#include <array>
#include <optional>

#include "app/capture_orientation.h"
#include "capture/capture_model.h"
#include "cube3d/cube_model.h"
#include "platform/engine.h"

class CaptureCubeView {
 public:
  // The sticker objects "<face> <index>" below `cube` (or anywhere, without
  // a cube), the materials by colour code and the grey one, and one outline
  // object behind each sticker (may be null).
  void Bind(engine::GameObject* cube, const std::array<engine::Material, 6>& colours,
            const engine::Material& gray,
            const std::array<std::array<engine::GameObject*, 9>, 6>& outlines);

  // Shows `model` as it is now.
  void Draw(const CaptureModel& model);
  // The selected sticker's pulse at `seconds`; `on` false leaves it white.
  void Pulse(float seconds, bool on);

  // The sticker object of a place, or null.
  engine::GameObject* Sticker(int face, int index) const;
  engine::GameObject* Sticker(std::optional<notation::Facelet> at) const;

 private:
  cube_model::CubeModel cube_;  // its stickers
  cube_model::StickerMaterials materials_;
  std::array<std::array<engine::GameObject*, 9>, 6> outlines_{};
  engine::GameObject* pulsing_ = nullptr;
};

namespace capture_cube_view {

// The rotation of the cube object in `pose`: the turns that lead there,
// made in order from upright.
engine::Quat PoseRotation(capture_orientation::Orientation pose);
// The rotation of one quarter turn of the whole cube about the world axes.
engine::Quat TurnRotation(capture_orientation::Turn turn);

}  // namespace capture_cube_view
