// What the 3D cube on screen shows, read back from its sticker objects: for
// tests and tools (window.cubeApp.facelets() in the browser), never for the
// screens themselves, which keep their own state.
//
// The read-back knows no particular model. A cube on screen is the smallest
// object whose shown subtree holds all 54 sticker objects ("Front 0" ...
// "Bottom 8", each with a MeshRenderer), however they are nested: stickers
// straight under the cube (the capture and tour cubes) or under 27 pieces (a
// player's cube). Each sticker is placed by where it is in the world, not by
// its name: its direction from the cube's centre (the mean of the six
// centre stickers) says which face of the cube in the pose shown it lies on
// and where on that face.
//
// The pose shown. Up is the world's up (+Y), towards the user is the
// direction from the cube to the main camera, level; both are first snapped
// to the cube's own face axes (the directions of its centre stickers), so a
// camera that looks down and from the side still sees the front face it
// faces most. The result is the facelet grid of the cube as held: Front (the
// face towards the user), Right, Back, Left, Top, Bottom, each read 0..8 the
// way the sticker numbering reads a face (cube/notation.h) — the grid that
// MyCube::RotateCube gives for the side facing the user when Top is up.
#pragma once

#include <optional>
#include <string>

#include "platform/engine.h"

namespace cube_model {

// The 54 colour letters (R B G Y O W, X for grey, ? for a material that is
// no sticker colour) of the first cube on screen, in scene order; nothing
// when no cube is shown (none built, hidden, or no camera) or when its
// stickers are not on the 54 places of a cube (in the middle of a turn).
std::optional<std::string> ShownFacelets(const engine::World& world);

}  // namespace cube_model
