// Compact SVG text: coordinates in tenths of a unit, relative path commands.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "geometry.h"

namespace picgen {

// Writes `tenths` / 10 in the shortest form ("12", "1.5", ".5", "-.5").
std::string FormatTenths(long tenths);

// Builds a path's "d" text. Every point is rounded to a tenth first and each
// command is written relative to the rounded current point, so no error adds up.
class PathData {
 public:
  // `wholeUnits` rounds every point to whole units instead of tenths.
  explicit PathData(bool wholeUnits = false) : step_(wholeUnits ? 10 : 1) {}
  void MoveTo(V2 p);
  void LineTo(V2 p);
  void QuadTo(V2 c, V2 p);
  // Elliptical arc to `p` (radii, x-axis rotation in degrees, flags).
  void ArcTo(double rx, double ry, double rotation, bool large, bool sweep, V2 p);
  void Close();
  // A closed polygon.
  void Polygon(const Poly& p);
  const std::string& str() const { return d_; }
  bool empty() const { return d_.empty(); }

 private:
  long Snap(double v) const { return std::lround(v * 10 / step_) * step_; }
  void Command(char c);
  void Number(long tenths);
  void Delta(V2 p);
  long step_;
  char last_ = 0;
  bool lastHasDot_ = false;
  long cx_ = 0, cy_ = 0, sx_ = 0, sy_ = 0;
  std::string d_;
};

// "#rrggbb" (or "#rgb" when exact) of 0..1 channel values.
std::string Hex(double r, double g, double b);

// A whole document with the shared header around `body`.
std::string Document(const std::string& body);

}  // namespace picgen
