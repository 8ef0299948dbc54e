// Small vector and convex-polygon toolkit used to lay out the move pictures.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace picgen {

// One degree in radians.
inline constexpr double kDeg = std::numbers::pi / 180;

struct V2 {
  double x = 0, y = 0;
};
struct V3 {
  double x = 0, y = 0, z = 0;
};

inline V2 operator+(V2 a, V2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline V2 operator-(V2 a, V2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline V2 operator*(V2 a, double k) {
  return {a.x * k, a.y * k};
}
inline double Dot(V2 a, V2 b) {
  return a.x * b.x + a.y * b.y;
}
inline double Cross(V2 a, V2 b) {
  return a.x * b.y - a.y * b.x;
}
inline double Length(V2 a) {
  return std::sqrt(Dot(a, a));
}

inline V3 operator+(V3 a, V3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 operator-(V3 a, V3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 operator*(V3 a, double k) {
  return {a.x * k, a.y * k, a.z * k};
}
inline double Dot(V3 a, V3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline V3 Cross(V3 a, V3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline V3 Normalized(V3 a) {
  return a * (1.0 / std::sqrt(Dot(a, a)));
}

// Rotation of `p` about the unit axis `axis` (through the origin) by `angle` radians,
// right-handed.
V3 Rotate(V3 p, V3 axis, double angle);

// A convex polygon, counter-clockwise in a y-up plane.
using Poly = std::vector<V2>;

double SignedArea(const Poly& p);
V2 Centroid(const Poly& p);
// Makes the winding counter-clockwise.
Poly Ccw(Poly p);
// The part of `p` on the left of the directed line a->b.
Poly ClipLeft(const Poly& p, V2 a, V2 b);
// Intersection of `p` with the convex counter-clockwise polygon `c`.
Poly Intersect(const Poly& p, const Poly& c);
// `p` minus the convex counter-clockwise polygon `c`, as disjoint convex pieces.
std::vector<Poly> Subtract(const Poly& p, const Poly& c);
// Convex hull, counter-clockwise.
Poly ConvexHull(std::vector<V2> pts);
// Area of `p` covered by the disjoint pieces.
double CoveredArea(const Poly& p, const std::vector<Poly>& pieces);

// A pinhole camera looking at `target` from `eye` with +Y up.
struct Camera {
  Camera(V3 eye, V3 target, double focal);
  V2 Project(V3 p) const;
  // Distance along the viewing ray through screen point `s` to the plane (n, c).
  double RayDepth(V2 s, V3 n, V3 c) const;
  // Whether a face with outward normal `n` through `c` faces the eye.
  bool Faces(V3 n, V3 c) const { return Dot(n, eye - c) > 1e-9; }

  V3 eye, forward, right, up;
  double focal;
};

}  // namespace picgen
