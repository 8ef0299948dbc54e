// A posed cube: every cubie face that the camera sees, with the turning
// layer of a move drawn part-way through its turn, each face cut to what is
// left in view by the faces in front of it; and the move's arrow.
#pragma once

#include <optional>
#include <vector>

#include "cube/notation.h"
#include "geometry.h"
#include "move_looks.h"

namespace picgen {

// One cubie face turned towards the camera.
struct Face {
  V3 c, n, u, v;                             // centre, outward normal, in-face axes (half side 0.5)
  std::optional<notation::Facelet> sticker;  // the cube sticker it carries, if any
  Poly screen;                               // projection, counter-clockwise
  std::vector<Poly> visible;
};

// The faces in view and the arrow, in camera units (y up).
struct Pose {
  std::vector<Face> faces;
  std::vector<V2> arrow;  // projected
};

// A rotation about an axis through the origin, then a shift.
struct Transform {
  V3 axis;
  double angle = 0;
  V3 shift;
  V3 Apply(V3 p) const { return Rotate(p, axis, angle) + shift; }
  V3 Turn(V3 d) const { return Rotate(d, axis, angle); }
};

// The turn and push-out of the turning layer of `m`.
Transform LayerTransform(const MoveLook& m);

// Face coordinates `q` (half side 0.5, u to the right, v down) in space.
V3 OnFace(const Face& f, V2 q);

// The cube as `cam` sees it in the pose of move `m`.
Pose BuildPose(const MoveLook& m, const Camera& cam);

}  // namespace picgen
