/*
 * Turns a move's look into projected cubie faces and arrow points. BuildPose places the faces with
 * LayerTransform, drops those the camera cannot face, and projects the rest through OnFace. Hiding
 * runs only after all faces are collected, because it compares them in pairs.
 */
#include "pose.h"

#include <cmath>

namespace picgen {

Transform LayerTransform(const MoveLook& m) {
  Transform t;
  // The cross product makes a positive angle turn `from` towards `to`. Layer -1 negates the shift
  // below, so both outer layers move outwards.
  t.axis = Normalized(Cross(m.from, m.to));
  t.angle = m.turn * kDeg;
  t.shift = AxisDirection(m.axis) * (m.layer * m.shift);
  return t;
}

V3 OnFace(const Face& f, V2 q) {
  return f.c + f.u * q.x + f.v * q.y;
}

Pose BuildPose(const MoveLook& m, const Camera& cam) {
  Pose pose;
  const Transform t = LayerTransform(m);
  auto moving = [&](V3 p) { return std::lround(Component(p, m.axis)) == m.layer; };
  for (int x = -1; x <= 1; ++x)
    for (int y = -1; y <= 1; ++y)
      for (int z = -1; z <= 1; ++z) {
        const V3 p{double(x), double(y), double(z)};
        for (int d = 0; d < 6; ++d) {
          const FaceDir& fd = kFaceDirs[d];
          const V3 nb = p + fd.n;
          const bool outside = std::abs(nb.x) > 1.5 || std::abs(nb.y) > 1.5 || std::abs(nb.z) > 1.5;
          // An inner face is kept only where a moving cubie meets a resting one, since the turn
          // opens that cut to view.
          if (!outside && moving(p) == moving(nb)) continue;  // hidden between cubies
          Face f;
          f.c = p + fd.n * 0.5;
          f.n = fd.n;
          f.u = fd.u;
          f.v = fd.v;
          if (outside) {
            // Row and column come from the cubie's place at rest, before the turn: v = 1, u = -1
            // gives 2 * 3 + 0 = 6.
            f.sticker = notation::Facelet{
                d, int(std::lround(Dot(p, fd.v)) + 1) * 3 + int(std::lround(Dot(p, fd.u)) + 1)};
          }
          if (moving(p)) {
            f.c = t.Apply(f.c);
            f.n = t.Turn(f.n);
            f.u = t.Turn(f.u);
            f.v = t.Turn(f.v);
          }
          if (!cam.Faces(f.n, f.c)) continue;
          for (V2 q : {V2{-.5, -.5}, V2{.5, -.5}, V2{.5, .5}, V2{-.5, .5}})
            f.screen.push_back(cam.Project(OnFace(f, q)));
          f.screen = Ccw(f.screen);
          pose.faces.push_back(std::move(f));
        }
      }
  // Hidden surface removal: each face loses what any nearer face covers.
  for (Face& f : pose.faces) {
    f.visible = {f.screen};
    for (const Face& g : pose.faces) {
      if (&g == &f) continue;
      const Poly common = Intersect(f.screen, g.screen);
      if (common.empty() || SignedArea(common) < 1e-7) continue;
      // One sample point decides which face is nearer across the whole overlap; the 1e-9 margin
      // keeps faces at equal depth from hiding each other.
      const V2 s = Centroid(common);
      if (cam.RayDepth(s, g.n, g.c) >= cam.RayDepth(s, f.n, f.c) - 1e-9) continue;
      std::vector<Poly> rest;
      for (const Poly& piece : f.visible)
        for (Poly& q : Subtract(piece, g.screen)) rest.push_back(std::move(q));
      f.visible = std::move(rest);
    }
  }
  // The arrow rides on the turning layer, just outside its surface.
  const V3 axisDir = AxisDirection(m.axis);
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    const double phi = (m.sweep0 + (m.sweep1 - m.sweep0) * i / steps) * kDeg;
    const double c = std::cos(phi), s = std::sin(phi);
    V3 p;
    if (m.arrow == ArrowKind::kCircle) {
      p = axisDir * m.arrowAlong + (m.from * c + m.to * s) * m.arrowRadius;
    } else {
      // A rounded square (superellipse) around the turning axis.
      const double e = 2.0 / 8;
      // The power needs a non-negative base, so the sign is put back afterwards. At 45 degrees
      // 0.707 becomes about 0.917, pushing the path towards the corner.
      const double a = std::copysign(std::pow(std::abs(c), e), c);
      const double b = std::copysign(std::pow(std::abs(s), e), s);
      p = axisDir * m.arrowAlong + (m.from * a + m.to * b) * m.arrowRadius;
      if (m.turn != 0) p = t.Apply(p);
    }
    pose.arrow.push_back(cam.Project(p));
  }
  return pose;
}

}  // namespace picgen
