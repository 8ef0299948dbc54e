// How each move is drawn: the layer it turns and how far, which way the turn
// carries the stickers, the arrow, the face frames of the cube and the camera
// every picture shares. The cube is a 3 x 3 x 3 block of unit cubies centred
// on the origin: x to the Right, y to the Top, z to the Front.
#pragma once

#include <array>
#include <string>

#include "cube/whole_cube.h"
#include "geometry.h"

namespace picgen {

enum class ArrowKind { kAround, kCircle };

// How a move is drawn: the layer it turns (`axis` 0 x, 1 y, 2 z and `layer`
// -1 or +1), where the turn carries the stickers (`from` -> `to`), how far the
// layer is shown turned and pushed out, and the arrow's sweep in degrees.
struct MoveLook {
  const char* token;
  int axis;
  int layer;
  V3 from, to;
  double turn;   // degrees the layer is drawn turned
  double shift;  // how far the layer is pushed out along its axis
  ArrowKind arrow;
  double sweep0, sweep1;
  double arrowAlong;   // where the arrow's plane cuts the turning axis
  double arrowRadius;  // half side of the arrow's rounded square (or circle radius)
};

inline constexpr V3 kFront{0, 0, 1}, kBack{0, 0, -1}, kRight{1, 0, 0}, kLeft{-1, 0, 0},
    kUp{0, 1, 0}, kDown{0, -1, 0};

// The looks of the twelve moves, in move-code order.
extern const std::array<MoveLook, 12> kLooks;

// The look of a move token; throws std::invalid_argument for anything else.
const MoveLook& LookOf(const std::string& token);

// The unit direction of axis 0 (x), 1 (y) or 2 (z), and a point's coordinate on it.
V3 AxisDirection(int axis);
double Component(V3 p, int axis);

// Face directions by face index: the cube's face frames (cube/whole_cube.h),
// normal n and the in-face axes as seen from outside (u to the right, v
// downwards).
struct FaceDir {
  V3 n, u, v;
};
inline constexpr std::array<FaceDir, 6> kFaceDirs = [] {
  const auto v3 = [](const whole_cube::Vector& v) {
    return V3{double(v[0]), double(v[1]), double(v[2])};
  };
  std::array<FaceDir, 6> dirs{};
  for (size_t face = 0; face < 6; ++face) {
    const whole_cube::FaceFrame& frame = whole_cube::kFaceFrames[face];
    dirs[face] = {v3(frame.normal), v3(frame.right), v3(frame.down)};
  }
  return dirs;
}();

// The camera of every picture: from the front and above.
Camera TheCamera();

}  // namespace picgen
