/*
 * Turns posed faces into SVG stickers. BlockSvg cuts the sticker to the visible part of its face,
 * picks the coordinate precision, shades the fill and adds a mark if there is room. Visibility is
 * tested in camera units, as f.visible is stored, while paths and the body pieces are in canvas
 * units, so the two must not be mixed.
 */
#include "sticker_svg.h"

#include <cmath>

#include "canvas_fit.h"

namespace picgen {
namespace {

// Points of a rounded square in face coordinates, half side `h`.
std::vector<V2> RoundedSquare(double h, int perCorner) {
  const double r = kStickerRound;
  std::vector<V2> pts;
  const V2 corners[4] = {{h, -h}, {h, h}, {-h, h}, {-h, -h}};
  const V2 dirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // edge direction entering each corner
  for (int k = 0; k < 4; ++k) {
    // Each corner is a quadratic curve from `a` to `b` with the sharp corner as control point.
    // Both ends are included, so 4 steps give 5 points per corner and 20 in all. The radius must
    // not exceed `h`, or the straight edges would run backwards.
    const V2 c = corners[k], in = dirs[k], outd = dirs[(k + 1) % 4];
    const V2 a = c - in * r, b = c + outd * r;
    for (int i = 0; i <= perCorner; ++i) {
      const double t = double(i) / perCorner;
      pts.push_back(a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t));
    }
  }
  return pts;
}

// The colour mark of a sticker, or "" for none.
std::string MarkSvg(const Face& f, const Camera& cam, int colour) {
  const Mark mark = kMarks[colour];
  if (mark == Mark::kNone) return "";
  auto at = [&](double x, double y) { return TheFit()(cam.Project(OnFace(f, {x, y}))); };
  PathData d;
  switch (mark) {
    case Mark::kCircle: {
      // The circle's image is an ellipse; take its axes from the local linear map.
      const double rho = 0.12;
      const V2 o = at(0, 0), ju = at(rho, 0) - o, jv = at(0, rho) - o;
      // These are the entries of J * J^T for the matrix J with columns ju and jv; its eigenvalues
      // are the squared half axes. For ju = (3, 0) and jv = (0, 2), mean 6.5 and half 2.5 give 9
      // and 4, so the half axes are 3 and 2.
      const double m11 = ju.x * ju.x + jv.x * jv.x, m12 = ju.x * ju.y + jv.x * jv.y,
                   m22 = ju.y * ju.y + jv.y * jv.y;
      const double mean = (m11 + m22) / 2, half = std::hypot((m11 - m22) / 2, m12);
      // Rounding can push the smaller eigenvalue of a nearly edge-on circle below zero, which
      // would make its square root NaN.
      const double l1 = mean + half, l2 = std::max(0.0, mean - half);
      const double angle = std::atan2(2 * m12, m11 - m22) / 2;
      const V2 axis{std::cos(angle) * std::sqrt(l1), std::sin(angle) * std::sqrt(l1)};
      const double deg = angle / kDeg;
      d.MoveTo(o - axis);
      // Two half arcs are needed because SVG draws nothing for an arc that ends where it starts.
      d.ArcTo(std::sqrt(l1), std::sqrt(l2), deg, false, true, o + axis);
      d.ArcTo(std::sqrt(l1), std::sqrt(l2), deg, false, true, o - axis);
      d.Close();
      break;
    }
    case Mark::kSquare:
      d.Polygon({at(-.1, -.1), at(.1, -.1), at(.1, .1), at(-.1, .1)});
      break;
    case Mark::kTriangle:
      d.Polygon({at(0, -.15), at(.14, .1), at(-.14, .1)});
      break;
    case Mark::kDiamond:
      d.Polygon({at(0, -.15), at(.12, 0), at(0, .15), at(-.12, 0)});
      break;
    case Mark::kCross:
      d.MoveTo(at(-.1, -.1));
      d.LineTo(at(.1, .1));
      d.MoveTo(at(.1, -.1));
      d.LineTo(at(-.1, .1));
      // The cross returns early because its open lines need a stroke; the other marks are filled.
      return "<path d=\"" + d.str() + "\" stroke=\"" + kMarkColours[colour] +
             "\" stroke-width=\"1.3\"/>";
    case Mark::kNone:
      break;
  }
  return "<path d=\"" + d.str() + "\" fill=\"" + kMarkColours[colour] + "\"/>";
}

// Whether the sticker's quadrilateral, rounded to whole canvas units, still
// covers its hole and stays under the body (`body`: every visible piece of the
// pose in canvas units, counter-clockwise): then whole units are exact enough.
bool WholeUnitsFit(const Face& f, const Camera& cam, const std::vector<Poly>& shape,
                   const std::vector<Poly>& body) {
  // A sticker cut into several pieces, or with none in view, keeps the finer coordinates.
  if (shape.size() != 1) return false;
  Poly rounded;
  for (V2 q : shape[0]) rounded.push_back({std::round(q.x), std::round(q.y)});
  // The area comparisons below need a positive signed area, so the winding is settled again after
  // rounding.
  rounded = Ccw(rounded);
  const Poly hole = Ccw(ToCanvas(StickerPoly(f, cam, kStickerHalf)));
  return CoveredArea(rounded, body) >= SignedArea(rounded) * 0.9999 &&
         CoveredArea(hole, {rounded}) >= SignedArea(hole) * 0.9999;
}

}  // namespace

// Adds the outline to `d` without clearing it, so one path can collect several stickers. It traces
// the same rounded square as RoundedSquare, but keeps the corners as curves where StickerPoly
// flattens them for area tests.
void StickerPath(PathData& d, const Face& f, const Camera& cam, double h) {
  const double r = kStickerRound;
  auto at = [&](double x, double y) { return TheFit()(cam.Project(OnFace(f, {x, y}))); };
  d.MoveTo(at(-h + r, -h));
  d.LineTo(at(h - r, -h));
  d.QuadTo(at(h, -h), at(h, -h + r));
  d.LineTo(at(h, h - r));
  d.QuadTo(at(h, h), at(h - r, h));
  d.LineTo(at(-h + r, h));
  d.QuadTo(at(-h, h), at(-h, h - r));
  d.LineTo(at(-h, -h + r));
  d.QuadTo(at(-h, -h), at(-h + r, -h));
  d.Close();
}

Poly StickerPoly(const Face& f, const Camera& cam, double h) {
  Poly p;
  for (V2 q : RoundedSquare(h, 4)) p.push_back(cam.Project(OnFace(f, q)));
  return Ccw(p);
}

// `p` must be counter-clockwise and in the same units as `visible`: a negative area would make the
// threshold negative too and let a hidden polygon pass. The 0.1% slack absorbs clipping errors.
bool FullyVisible(const Poly& p, const std::vector<Poly>& visible) {
  return CoveredArea(p, visible) >= SignedArea(p) * 0.999;
}

std::vector<Poly> StickerShape(const Face& f, const Camera& cam, double h) {
  const Poly quad = Ccw({cam.Project(OnFace(f, {-h, -h})), cam.Project(OnFace(f, {h, -h})),
                         cam.Project(OnFace(f, {h, h})), cam.Project(OnFace(f, {-h, h}))});
  // f.visible may be split into pieces even where this sticker is untouched, so an uncovered
  // sticker is returned as one whole quadrilateral, which also lets WholeUnitsFit consider it.
  if (FullyVisible(quad, f.visible)) return {ToCanvas(quad)};
  std::vector<Poly> parts;
  for (const Poly& piece : f.visible) {
    const Poly part = Intersect(quad, piece);
    if (!part.empty()) parts.push_back(ToCanvas(part));
  }
  return parts;
}

std::string StickerFill(const Face& f, int colour) {
  const Rgb base = kColours[colour];
  // The normal is already turned with its layer, so a sticker on the turning layer takes the shade
  // of its tilted position.
  const double k = Shade(f.n);
  return Hex(base.r * k, base.g * k, base.b * k);
}

std::string BlockSvg(const Face& f, const Camera& cam, int colour,
                     const std::vector<Poly>& bodyPieces) {
  const std::vector<Poly> shape = StickerShape(f, cam);
  PathData d(WholeUnitsFit(f, cam, shape, bodyPieces));
  for (const Poly& p : shape) d.Polygon(p);
  std::string body = "<path d=\"" + d.str() + "\" fill=\"" + StickerFill(f, colour) + "\"/>";
  // The mark is left out when the sticker's middle is partly hidden.
  if (FullyVisible(StickerPoly(f, cam, 0.2), f.visible)) body += MarkSvg(f, cam, colour);
  return Document(body);
}

}  // namespace picgen
