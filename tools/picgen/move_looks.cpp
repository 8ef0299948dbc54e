/*
 * Supplies the fixed data that drawing a move starts from: a row per move, found by its token, and
 * the one camera. In each row, from and to are perpendicular to each other and to the turning
 * axis, so their cross product lies along that axis and gives the sense of the turn.
 */
#include "move_looks.h"

#include <cmath>
#include <stdexcept>

namespace picgen {

// In move-code order.
const std::array<MoveLook, 12> kLooks = {{
    {"B", 2, -1, kUp, kLeft, 0, 0, ArrowKind::kAround, -38, 38, -1.3, 1.72},
    {"B'", 2, -1, kUp, kRight, 0, 0, ArrowKind::kAround, -38, 38, -1.3, 1.72},
    {"D", 1, -1, kFront, kRight, 22, 0.45, ArrowKind::kAround, -40, 26, -0.5, 1.28},
    {"D'", 1, -1, kFront, kLeft, 22, 0.45, ArrowKind::kAround, -40, 26, -0.5, 1.28},
    {"F", 2, 1, kUp, kRight, 0, 0, ArrowKind::kCircle, -110, 110, 1.55, 1.0},
    {"F'", 2, 1, kUp, kLeft, 0, 0, ArrowKind::kCircle, -110, 110, 1.55, 1.0},
    {"L", 0, -1, kFront, kDown, 18, 0.12, ArrowKind::kAround, -60, 30, -1, 1.64},
    {"L'", 0, -1, kFront, kUp, 55, 0.12, ArrowKind::kAround, -30, 40, -1, 1.64},
    {"R", 0, 1, kFront, kUp, 55, 0.12, ArrowKind::kAround, -30, 40, 1, 1.64},
    {"R'", 0, 1, kFront, kDown, 18, 0.12, ArrowKind::kAround, -60, 30, 1, 1.64},
    {"U", 1, 1, kFront, kLeft, 22, 0.25, ArrowKind::kAround, -42, 34, 0.55, 1.64},
    {"U'", 1, 1, kFront, kRight, 22, 0.25, ArrowKind::kAround, -42, 34, 0.55, 1.64},
}};

const MoveLook& LookOf(const std::string& token) {
  for (const MoveLook& m : kLooks)
    if (token == m.token) return m;
  throw std::invalid_argument("not a move token: " + token);
}

V3 AxisDirection(int axis) {
  // A value other than 0 or 1 means z, here and in Component alike.
  return axis == 0 ? kRight : axis == 1 ? kUp : kFront;
}

double Component(V3 p, int axis) {
  return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

Camera TheCamera() {
  const double elevation = 36 * kDeg, distance = 16;
  const V3 target{0, 0.1, 0};
  // The eye stays in the plane x = 0, about 9.4 above the target and 12.9 in front of it, near (0,
  // 9.5, 12.9).
  return Camera(target + V3{0, std::sin(elevation), std::cos(elevation)} * distance, target, 1);
}

}  // namespace picgen
