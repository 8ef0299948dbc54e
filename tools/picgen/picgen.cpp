#include "picgen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <stdexcept>

#include "cube/notation.h"
#include "layout.h"
#include "solver/algorithms.h"
#include "svg.h"

namespace picgen {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

// ---- Look -----------------------------------------------------------------

constexpr double kStickerHalf = 0.41;   // half the sticker side; a cubie face is 1 x 1
constexpr double kStickerRound = 0.12;  // corner radius
constexpr double kBleed = 0.05;         // stickers reach this far under the body's edge
const char* const kBodyColour = "#1d1f24";

struct Rgb {
  double r, g, b;
};
// RED, BLUE, GREEN, YELLOW, ORANGE, WHITE.
constexpr std::array<Rgb, 6> kColours = {{{0.89, 0.20, 0.20},
                                          {0.13, 0.40, 0.85},
                                          {0.13, 0.66, 0.33},
                                          {0.98, 0.84, 0.18},
                                          {0.99, 0.55, 0.12},
                                          {0.96, 0.96, 0.94}}};

// Colour-blind aid, one small mark per colour: RED circle, BLUE square, GREEN
// triangle, YELLOW diamond, ORANGE cross, WHITE none.
enum class Mark { kCircle, kSquare, kTriangle, kDiamond, kCross, kNone };
constexpr std::array<Mark, 6> kMarks = {Mark::kCircle,  Mark::kSquare, Mark::kTriangle,
                                        Mark::kDiamond, Mark::kCross,  Mark::kNone};
constexpr std::array<const char*, 6> kMarkColours = {"#fff6", "#fff6", "#fff6",
                                                     "#0004", "#0004", ""};

// Lighter faces towards the light, upper left front.
double Shade(V3 n) {
  const V3 light = Normalized({-0.35, 1.0, 0.45});
  return std::min(1.0, 0.84 + 0.18 * std::max(0.0, Dot(n, light)));
}

// ---- Moves ----------------------------------------------------------------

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

constexpr V3 kFront{0, 0, 1}, kBack{0, 0, -1}, kRight{1, 0, 0}, kLeft{-1, 0, 0}, kUp{0, 1, 0},
    kDown{0, -1, 0};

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

// Face directions by face index: Front, Right, Back, Left, Top, Bottom, with
// the in-face axes as seen from outside (u to the right, v downwards).
struct FaceDir {
  V3 n, u, v;
};
constexpr std::array<FaceDir, 6> kFaceDirs = {{{kFront, kRight, kDown},
                                               {kRight, kBack, kDown},
                                               {kBack, kLeft, kDown},
                                               {kLeft, kFront, kDown},
                                               {kUp, kRight, kFront},
                                               {kDown, kRight, kBack}}};

Camera TheCamera() {
  const double elevation = 36 * kDeg, distance = 16;
  const V3 target{0, 0.1, 0};
  return Camera(target + V3{0, std::sin(elevation), std::cos(elevation)} * distance, target, 1);
}

// ---- A posed cube -----------------------------------------------------------

struct Face {
  V3 c, n, u, v;  // centre, outward normal, in-face axes (half side 0.5)
  int face = -1;  // cube face and sticker index when the face carries a sticker
  int sticker = -1;
  Poly screen;  // projection, counter-clockwise
  std::vector<Poly> visible;
};

struct Pose {
  std::vector<Face> faces;
  std::vector<V2> arrow;  // projected
};

struct Transform {
  V3 axis;
  double angle = 0;
  V3 shift;
  V3 Apply(V3 p) const { return Rotate(p, axis, angle) + shift; }
  V3 Turn(V3 d) const { return Rotate(d, axis, angle); }
};

double Component(V3 p, int axis) {
  return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

Transform LayerTransform(const MoveLook& m) {
  Transform t;
  t.axis = Normalized(Cross(m.from, m.to));
  t.angle = m.turn * kDeg;
  V3 out = m.axis == 0 ? kRight : m.axis == 1 ? kUp : kFront;
  t.shift = out * (m.layer * m.shift);
  return t;
}

// Points of a rounded square in face coordinates, half side `h`.
std::vector<V2> RoundedSquare(double h, int perCorner) {
  const double r = kStickerRound;
  std::vector<V2> pts;
  const V2 corners[4] = {{h, -h}, {h, h}, {-h, h}, {-h, -h}};
  const V2 dirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // edge direction entering each corner
  for (int k = 0; k < 4; ++k) {
    const V2 c = corners[k], in = dirs[k], outd = dirs[(k + 1) % 4];
    const V2 a = c - in * r, b = c + outd * r;
    for (int i = 0; i <= perCorner; ++i) {
      const double t = double(i) / perCorner;
      pts.push_back(a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t));
    }
  }
  return pts;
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
          if (!outside && moving(p) == moving(nb)) continue;  // hidden between cubies
          Face f;
          f.c = p + fd.n * 0.5;
          f.n = fd.n;
          f.u = fd.u;
          f.v = fd.v;
          if (outside) {
            f.face = d;
            f.sticker = int(std::lround(Dot(p, fd.v)) + 1) * 3 + int(std::lround(Dot(p, fd.u)) + 1);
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
      const V2 s = Centroid(common);
      if (cam.RayDepth(s, g.n, g.c) >= cam.RayDepth(s, f.n, f.c) - 1e-9) continue;
      std::vector<Poly> rest;
      for (const Poly& piece : f.visible)
        for (Poly& q : Subtract(piece, g.screen)) rest.push_back(std::move(q));
      f.visible = std::move(rest);
    }
  }
  // The arrow rides on the turning layer, just outside its surface.
  V3 axisDir = m.axis == 0 ? kRight : m.axis == 1 ? kUp : kFront;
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
      const double a = std::copysign(std::pow(std::abs(c), e), c);
      const double b = std::copysign(std::pow(std::abs(s), e), s);
      p = axisDir * m.arrowAlong + (m.from * a + m.to * b) * m.arrowRadius;
      if (m.turn != 0) p = t.Apply(p);
    }
    pose.arrow.push_back(cam.Project(p));
  }
  return pose;
}

// ---- Canvas fit -------------------------------------------------------------

struct Fit {
  double scale = 1, cx = 0, cy = 0;
  V2 operator()(V2 s) const {
    return {kCanvas / 2 + (s.x - cx) * scale, kCanvas / 2 - (s.y - cy) * scale};
  }
};

// One frame for all moves, so the cube does not jump between pictures.
const Fit& TheFit() {
  static const Fit fit = [] {
    const Camera cam = TheCamera();
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const MoveLook& m : kLooks) {
      const Pose p = BuildPose(m, cam);
      auto add = [&](V2 q) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
      };
      for (const Face& f : p.faces)
        for (const Poly& piece : f.visible)
          for (V2 q : piece) add(q);
      for (V2 q : p.arrow) add(q);
    }
    Fit f;
    const double margin = 5;
    f.scale = (kCanvas - 2 * margin) / std::max(x1 - x0, y1 - y0);
    f.cx = (x0 + x1) / 2;
    f.cy = (y0 + y1) / 2;
    return f;
  }();
  return fit;
}

Poly ToCanvas(const Poly& p) {
  Poly out;
  for (V2 q : p) out.push_back(TheFit()(q));
  return out;
}

// ---- SVG pieces ---------------------------------------------------------------

// The rounded sticker outline of half side `h` as path data, in canvas units.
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

bool FullyVisible(const Poly& p, const std::vector<Poly>& visible) {
  return CoveredArea(p, visible) >= SignedArea(p) * 0.999;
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
      const double m11 = ju.x * ju.x + jv.x * jv.x, m12 = ju.x * ju.y + jv.x * jv.y,
                   m22 = ju.y * ju.y + jv.y * jv.y;
      const double mean = (m11 + m22) / 2, half = std::hypot((m11 - m22) / 2, m12);
      const double l1 = mean + half, l2 = std::max(0.0, mean - half);
      const double angle = std::atan2(2 * m12, m11 - m22) / 2;
      const V2 axis{std::cos(angle) * std::sqrt(l1), std::sin(angle) * std::sqrt(l1)};
      const double deg = angle / kDeg;
      d.MoveTo(o - axis);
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
      return "<path d=\"" + d.str() + "\" stroke=\"" + kMarkColours[colour] +
             "\" stroke-width=\"1.3\"/>";
    case Mark::kNone:
      break;
  }
  return "<path d=\"" + d.str() + "\" fill=\"" + kMarkColours[colour] + "\"/>";
}

// The sticker's layer shape in canvas units. The border's rounded hole gives
// the sticker its outline, so the layer only has to cover that hole: a plain
// quadrilateral reaching under the body, cut to what is in view.
std::vector<Poly> StickerShape(const Face& f, const Camera& cam, double h = kStickerHalf + kBleed) {
  const Poly quad = Ccw({cam.Project(OnFace(f, {-h, -h})), cam.Project(OnFace(f, {h, -h})),
                         cam.Project(OnFace(f, {h, h})), cam.Project(OnFace(f, {-h, h}))});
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
  const double k = Shade(f.n);
  return Hex(base.r * k, base.g * k, base.b * k);
}

// Whether the sticker's quadrilateral, rounded to whole canvas units, still
// covers its hole and stays under the body (`body`: every visible piece of the
// pose in canvas units, counter-clockwise): then whole units are exact enough.
bool WholeUnitsFit(const Face& f, const Camera& cam, const std::vector<Poly>& shape,
                   const std::vector<Poly>& body) {
  if (shape.size() != 1) return false;
  Poly rounded;
  for (V2 q : shape[0]) rounded.push_back({std::round(q.x), std::round(q.y)});
  rounded = Ccw(rounded);
  const Poly hole = Ccw(ToCanvas(StickerPoly(f, cam, kStickerHalf)));
  return CoveredArea(rounded, body) >= SignedArea(rounded) * 0.9999 &&
         CoveredArea(hole, {rounded}) >= SignedArea(hole) * 0.9999;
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

// The polyline with its points `spacing` apart along its length (ends kept).
std::vector<V2> Resample(const std::vector<V2>& line, double spacing) {
  double total = 0;
  for (size_t i = 1; i < line.size(); ++i) total += Length(line[i] - line[i - 1]);
  const int n = std::max(1, int(std::lround(total / spacing)));
  std::vector<V2> out = {line.front()};
  size_t seg = 1;
  double walked = 0;  // length up to line[seg - 1]
  for (int k = 1; k < n; ++k) {
    const double at = total * k / n;
    while (seg + 1 < line.size() && walked + Length(line[seg] - line[seg - 1]) < at) {
      walked += Length(line[seg] - line[seg - 1]);
      ++seg;
    }
    const double len = Length(line[seg] - line[seg - 1]);
    out.push_back(line[seg - 1] +
                  (line[seg] - line[seg - 1]) * (len > 0 ? (at - walked) / len : 0));
  }
  out.push_back(line.back());
  return out;
}

// The arrow: a dark halo under a light shaft with a pointed head.
std::string ArrowSvg(const std::vector<V2>& shaft) {
  const double width = 3.4, halo = 1.3, headLength = 7.5, headHalf = 5.2;
  // Walk back from the tip until the head's length is used up.
  const V2 tip = shaft.back();
  size_t i = shaft.size() - 1;
  while (i > 0 && Length(shaft[i - 1] - tip) < headLength) --i;
  const V2 base = i > 0 ? shaft[i - 1] : shaft.front();
  const V2 dir = (tip - base) * (1.0 / Length(tip - base));
  const V2 side{-dir.y, dir.x};
  const V2 headBase = tip - dir * headLength;
  PathData line;
  line.MoveTo(shaft.front());
  for (size_t k = 1; k + 1 < i; ++k) line.LineTo(shaft[k]);
  line.LineTo(headBase + dir * 0.8);
  PathData head;
  head.Polygon({tip, headBase + side * headHalf, headBase - side * headHalf});
  const std::string w = FormatTenths(std::lround(width * 10));
  const std::string hw = FormatTenths(std::lround((width + 2 * halo) * 10));
  const std::string h2 = FormatTenths(std::lround(2 * halo * 10));
  return "<g stroke-linecap=\"round\" stroke-linejoin=\"round\" stroke=\"#14151a\">"
         "<path d=\"" +
         line.str() + "\" fill=\"none\" stroke-width=\"" + hw + "\"/>" + "<path d=\"" + head.str() +
         "\" stroke-width=\"" + h2 + "\"/>" + "<path d=\"" + line.str() +
         "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"" + w + "\"/>" + "<path d=\"" +
         head.str() + "\" fill=\"#fff\" stroke=\"none\"/></g>";
}

}  // namespace

std::vector<Block> BlocksOf(const std::string& token) {
  LookOf(token);
  std::vector<Block> out;
  for (int k = 0; k < 9; ++k) out.push_back({0, k});
  for (int k = 0; k < 9; ++k) {
    if (token == "L'" && k % 3 == 0) continue;
    if (token == "R" && k % 3 == 2) continue;
    out.push_back({4, k});
  }
  if (token == "L'")
    for (int k : {0, 3, 6}) out.push_back({5, k});
  if (token == "R")
    for (int k : {2, 5, 8}) out.push_back({5, k});
  const std::map<std::string, std::pair<int, int>> side = {
      {"D", {3, 6}}, {"D'", {1, 6}}, {"U", {1, 0}}, {"U'", {3, 0}}};
  if (auto it = side.find(token); it != side.end())
    for (int c = 0; c < 3; ++c) out.push_back({it->second.first, it->second.second + c});
  return out;
}

std::string BlockName(Block b, int colour) {
  return std::string{char('0' + b.set), char('0' + b.index), notation::ColourLetter(colour)};
}

MoveDrawing DrawMove(const std::string& token) {
  const MoveLook& look = LookOf(token);
  const Camera cam = TheCamera();
  const Pose pose = BuildPose(look, cam);
  MoveDrawing out;
  out.token = token;
  const std::vector<Block> shown = BlocksOf(token);
  std::map<Block, const Face*> byBlock;
  for (const Face& f : pose.faces) {
    if (f.face < 0 || f.visible.empty()) continue;
    double area = 0;
    for (const Poly& p : f.visible) area += SignedArea(p);
    if (area < 1e-6) continue;
    const Block b{f.face, f.sticker};
    byBlock[b] = &f;
    const Poly sticker = StickerPoly(f, cam, kStickerHalf);
    out.visibleStickers[b] = CoveredArea(sticker, f.visible) / SignedArea(sticker);
  }
  std::vector<Poly> bodyPieces;
  for (const Face& f : pose.faces)
    for (const Poly& piece : f.visible) bodyPieces.push_back(Ccw(ToCanvas(piece)));
  for (const Block& b : shown) {
    auto it = byBlock.find(b);
    if (it == byBlock.end()) continue;  // not in view: reported through visibleStickers
    for (int colour = 0; colour < 6; ++colour) {
      out.blocks.emplace_back(BlockName(b, colour), BlockSvg(*it->second, cam, colour, bodyPieces));
      out.stickers[b].fills[colour] = StickerFill(*it->second, colour);
    }
    out.stickers[b].shape = StickerShape(*it->second, cam);
    out.stickers[b].plain = StickerShape(*it->second, cam, kStickerHalf);
  }
  // Border: the body with a hole for every drawn sticker, then the arrow.
  // Pieces that lie in one plane and together fill a convex outline are
  // written as that one outline.
  PathData body, plainBody;
  std::map<std::array<long, 4>, std::vector<Poly>> planes;
  for (const Face& f : pose.faces) {
    const std::array<long, 4> key = {std::lround(f.n.x * 1e4), std::lround(f.n.y * 1e4),
                                     std::lround(f.n.z * 1e4), std::lround(Dot(f.n, f.c) * 1e4)};
    for (const Poly& piece : f.visible) planes[key].push_back(piece);
  }
  for (const auto& [key, pieces] : planes) {
    std::vector<V2> all;
    double area = 0;
    for (const Poly& p : pieces) {
      all.insert(all.end(), p.begin(), p.end());
      area += SignedArea(p);
    }
    const Poly hull = ConvexHull(all);
    const bool convex = std::abs(SignedArea(hull) - area) < 1e-6 * std::max(1.0, area) + 1e-9;
    for (const Poly& p : convex ? std::vector<Poly>{hull} : pieces) {
      body.Polygon(ToCanvas(p));
      plainBody.Polygon(ToCanvas(p));
    }
  }
  for (const Face& f : pose.faces) {
    const bool drawn = f.face >= 0 && std::find(shown.begin(), shown.end(),
                                                Block{f.face, f.sticker}) != shown.end();
    if (!drawn) continue;
    if (FullyVisible(StickerPoly(f, cam, kStickerHalf), f.visible)) {
      StickerPath(body, f, cam, kStickerHalf);
    } else {
      for (const Poly& piece : f.visible) {
        const Poly hole = Intersect(StickerPoly(f, cam, kStickerHalf), piece);
        if (!hole.empty()) body.Polygon(ToCanvas(hole));
      }
    }
  }
  // Even spacing along the arrow keeps its rounded points from wobbling.
  std::vector<V2> dense;
  for (V2 q : pose.arrow) dense.push_back(TheFit()(q));
  out.arrow = Resample(dense, 2.5);
  out.arrowContent = ArrowSvg(out.arrow);
  out.border = Document("<path d=\"" + body.str() + "\" fill=\"" + kBodyColour +
                        "\" fill-rule=\"evenodd\" stroke=\"" + kBodyColour +
                        "\" stroke-width=\".8\" stroke-linejoin=\"round\"/>" + out.arrowContent);
  out.bodyContent = "<path d=\"" + plainBody.str() + "\" fill=\"" + kBodyColour + "\"/>";
  return out;
}

Grid SolvedGrid() {
  Grid g;
  const int centre[6] = {2, 4, 1, 0, 3, 5};  // GREEN, ORANGE, BLUE, RED, YELLOW, WHITE
  for (int f = 0; f < 6; ++f) g[f].fill(centre[f]);
  return g;
}

void Turn(Grid& grid, const std::string& token) {
  const MoveLook* look = nullptr;
  for (const MoveLook& m : kLooks)
    if (token == m.token) look = &m;
  if (!look) return;
  // A quarter turn carries every sticker of the layer the way the picture's
  // arrow points; the positions come from the same face frames as the drawing.
  const V3 axis = Normalized(Cross(look->from, look->to));
  auto round3 = [](V3 p) {
    return V3{double(std::lround(p.x)), double(std::lround(p.y)), double(std::lround(p.z))};
  };
  Grid out = grid;
  for (int d = 0; d < 6; ++d)
    for (int i = 0; i < 9; ++i) {
      const FaceDir& fd = kFaceDirs[d];
      const V3 p = fd.n + fd.u * double(i % 3 - 1) + fd.v * double(i / 3 - 1);
      if (std::lround(Component(p, look->axis)) != look->layer) continue;
      const V3 q = round3(Rotate(p, axis, std::numbers::pi / 2));
      const V3 n = round3(Rotate(fd.n, axis, std::numbers::pi / 2));
      for (int e = 0; e < 6; ++e) {
        const FaceDir& to = kFaceDirs[e];
        if (Dot(to.n, n) < 0.5) continue;
        const int j = int(std::lround(Dot(q, to.v)) + 1) * 3 + int(std::lround(Dot(q, to.u)) + 1);
        out[e][j] = grid[d][i];
      }
    }
  grid = out;
}

const std::vector<Panel>& Panels() {
  static const std::vector<Panel> panels = {
      {"MiddleRight", algorithms::kMiddleRight},
      {"MiddleLeft", algorithms::kMiddleLeft},
      {"TopCross", algorithms::kTopCross},
      {"TopCrossTurn", algorithms::kTopCrossTurn},
      {"TopCornersTwist", algorithms::kTopCornersTwist},
      {"TopCornersSwap", algorithms::kTopCornersSwap},
      {"TopEdges", algorithms::kTopEdges},
  };
  return panels;
}

std::string PanelSvg(const Panel& panel) {
  std::vector<std::string> moves;
  for (size_t start = 0;;) {
    const size_t end = std::string(panel.moves).find(' ', start);
    moves.push_back(std::string(panel.moves).substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  Grid grid = SolvedGrid();
  std::map<std::string, PathData> byFill;  // stickers of one fill share one path, in whole units
  std::string defs, bodies, arrows, labels;
  std::map<std::string, MoveDrawing> drawings;
  for (size_t k = 0; k < moves.size(); ++k) {
    const std::string& token = moves[k];
    const int code = notation::MoveCode(token);
    if (code < 0) throw std::invalid_argument("panel move: " + token);
    if (!drawings.count(token)) {
      drawings[token] = DrawMove(token);
      const std::string id = std::to_string(code);
      defs += "<g id=\"b" + id + "\">" + drawings[token].bodyContent + "</g><g id=\"a" + id +
              "\">" + drawings[token].arrowContent + "</g>";
    }
    const double dx = kCanvas * k;
    for (const auto& [block, sticker] : drawings[token].stickers) {
      PathData& d =
          byFill.try_emplace(sticker.fills[grid[block.set][block.index]], true).first->second;
      for (Poly p : sticker.plain) {
        for (V2& q : p) q.x += dx;
        d.Polygon(p);
      }
    }
    const std::string x = FormatTenths(std::lround(dx * 10));
    bodies += "<use href=\"#b" + std::to_string(code) + "\" x=\"" + x + "\"/>";
    arrows += "<use href=\"#a" + std::to_string(code) + "\" x=\"" + x + "\"/>";
    labels += "<text x=\"" + FormatTenths(std::lround((dx + kCanvas / 2) * 10)) + "\" y=\"104\">" +
              token + "</text>";
    Turn(grid, token);
  }
  std::string stickers;
  for (const auto& [fill, d] : byFill)
    stickers += "<path d=\"" + d.str() + "\" fill=\"" + fill + "\"/>";
  const std::string width = FormatTenths(std::lround(kCanvas * moves.size() * 10));
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + " 108\"><defs>" +
         defs + "</defs>" + bodies + stickers + arrows +
         "<g font-family=\"sans-serif\" font-size=\"14\" font-weight=\"bold\" "
         "text-anchor=\"middle\" fill=\"#333\">" +
         labels + "</g></svg>";
}

std::vector<File> GenerateAll() {
  std::vector<File> files;
  std::string manifest = "{\"viewBox\":\"" + std::string(kViewBox) + "\",\"folders\":{";
  bool firstFolder = true;
  for (std::string_view code : notation::kMoveTokens) {
    const std::string token(code);
    const MoveDrawing d = DrawMove(token);
    const std::string folder = "Images/" + token;
    manifest += std::string(firstFolder ? "" : ",") + "\"" + folder + "\":[";
    firstFolder = false;
    bool first = true;
    auto add = [&](const std::string& name, const std::string& text) {
      files.push_back({folder + "/" + name + ".svg", text});
      manifest += std::string(first ? "" : ",") + "\"" + name + ".svg\"";
      first = false;
    };
    for (const auto& [name, text] : d.blocks) add(name, text);
    add(token, d.border);
    manifest += "]";
  }
  manifest += ",\"Images/Panels\":[";
  std::string panelMoves;
  for (const Panel& p : Panels()) {
    const bool first = &p == &Panels().front();
    files.push_back({std::string("Images/Panels/") + p.name + ".svg", PanelSvg(p)});
    manifest += std::string(first ? "" : ",") + "\"" + p.name + ".svg\"";
    panelMoves += std::string(first ? "" : ",") + "\"" + p.name + "\":\"" + p.moves + "\"";
  }
  manifest += "]},\"panels\":{" + panelMoves + "}}\n";
  files.push_back({"Images/manifest.json", manifest});
  return files;
}

bool WriteAll(const std::string& assetsDir, const std::vector<File>& files, std::string* error) {
  namespace fs = std::filesystem;
  for (const File& f : files) {
    const fs::path path = fs::path(assetsDir) / f.path;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
      *error = "cannot create " + path.parent_path().string() + ": " + ec.message();
      return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << f.text;
    if (!out.flush()) {
      *error = "cannot write " + path.string();
      return false;
    }
  }
  // A folder is read as "all textures of the folder", so pictures left over
  // from an earlier run (a renamed block, say) must go.
  std::set<fs::path> written, folders;
  for (const File& f : files) {
    written.insert(fs::path(assetsDir) / f.path);
    folders.insert((fs::path(assetsDir) / f.path).parent_path());
  }
  for (const fs::path& folder : folders) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
      if (e.is_regular_file() && e.path().extension() == ".svg" && !written.count(e.path()))
        fs::remove(e.path(), ec);
    }
  }
  return true;
}

}  // namespace picgen
