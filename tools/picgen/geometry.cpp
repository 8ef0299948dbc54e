/*
 * Does the plane and camera geometry behind the pictures. Clipping by a half-plane is the base:
 * Intersect repeats it over the edges of the second polygon, and Subtract and CoveredArea build on
 * that. Those edges must run counter-clockwise, since the left side is the one kept; Ccw gives
 * that winding.
 */
#include "geometry.h"

#include <algorithm>

namespace picgen {

V3 Rotate(V3 p, V3 axis, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return p * c + Cross(axis, p) * s + axis * (Dot(axis, p) * (1 - c));
}

double SignedArea(const Poly& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return a / 2;
}

V2 Centroid(const Poly& p) {
  V2 sum;
  for (V2 q : p) sum = sum + q;
  return p.empty() ? sum : sum * (1.0 / p.size());
}

Poly Ccw(Poly p) {
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  return p;
}

Poly ClipLeft(const Poly& p, V2 a, V2 b) {
  Poly out;
  const V2 d = b - a;
  for (size_t i = 0; i < p.size(); ++i) {
    const V2 u = p[i], v = p[(i + 1) % p.size()];
    const double su = Cross(d, u - a), sv = Cross(d, v - a);
    if (su >= 0) out.push_back(u);
    // su and sv are proportional to the signed distances from the line, so su = 2 and sv = -6 put
    // the crossing a quarter of the way from u to v.
    if ((su >= 0) != (sv >= 0)) out.push_back(u + (v - u) * (su / (su - sv)));
  }
  return out.size() < 3 ? Poly{} : out;
}

Poly Intersect(const Poly& p, const Poly& c) {
  Poly r = p;
  for (size_t i = 0; i < c.size() && !r.empty(); ++i) r = ClipLeft(r, c[i], c[(i + 1) % c.size()]);
  return r;
}

std::vector<Poly> Subtract(const Poly& p, const Poly& c) {
  constexpr double kTiny = 1e-7;
  const Poly common = Intersect(p, c);
  if (common.empty() || SignedArea(common) < kTiny) return {p};
  std::vector<Poly> out;
  Poly rest = p;
  for (size_t i = 0; i < c.size() && !rest.empty(); ++i) {
    const V2 a = c[i], b = c[(i + 1) % c.size()];
    // Takes off the part beyond this edge and goes on with the part inside it, so pieces never
    // overlap; what remains at the end is the common part, which is dropped.
    Poly outside = ClipLeft(rest, b, a);
    if (!outside.empty() && SignedArea(outside) > kTiny) out.push_back(std::move(outside));
    rest = ClipLeft(rest, a, b);
  }
  return out;
}

Poly ConvexHull(std::vector<V2> pts) {
  std::sort(pts.begin(), pts.end(),
            [](V2 a, V2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  Poly hull(2 * pts.size());
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], pts[i] - hull[k - 2]) <= 1e-12) --k;
    hull[k++] = pts[i];
  }
  // The upper chain runs back from the right; t stops it from popping the lower one. It ends on
  // the starting point again, hence the resize to k - 1.
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 1] - hull[k - 2], pts[i - 1] - hull[k - 2]) <= 1e-12) --k;
    hull[k++] = pts[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

double CoveredArea(const Poly& p, const std::vector<Poly>& pieces) {
  double a = 0;
  for (const Poly& q : pieces) {
    const Poly i = Intersect(p, q);
    if (!i.empty()) a += SignedArea(i);
  }
  return a;
}

Camera::Camera(V3 eye_, V3 target, double focal_) : eye(eye_), focal(focal_) {
  forward = Normalized(target - eye);
  right = Normalized(Cross(forward, V3{0, 1, 0}));
  up = Cross(right, forward);
}

V2 Camera::Project(V3 p) const {
  const V3 q = p - eye;
  const double z = Dot(q, forward);
  return {focal * Dot(q, right) / z, focal * Dot(q, up) / z};
}

double Camera::RayDepth(V2 s, V3 n, V3 c) const {
  // dir has length 1 along forward, so the result is a depth in that direction, comparable between
  // planes at the same s.
  const V3 dir = forward + right * (s.x / focal) + up * (s.y / focal);
  return Dot(n, c - eye) / Dot(n, dir);
}

}  // namespace picgen
