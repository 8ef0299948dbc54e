#include "move_drawing.h"

#include <algorithm>
#include <cmath>

#include "arrow_svg.h"
#include "canvas_fit.h"
#include "look.h"
#include "move_looks.h"
#include "pose.h"
#include "sticker_svg.h"
#include "svg.h"

namespace picgen {
namespace {

using notation::Facelet;

// The body of the pose: every visible piece, and where pieces lie in one
// plane and together fill a convex outline, that one outline instead.
// Written into both `body` and `plainBody`.
void AddBody(const Pose& pose, PathData& body, PathData& plainBody) {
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
}

// A rounded hole in `body` for every sticker of `shown`, cut to what is in view.
void AddStickerHoles(const Pose& pose, const Camera& cam, const std::vector<Facelet>& shown,
                     PathData& body) {
  for (const Face& f : pose.faces) {
    const bool drawn =
        f.sticker && std::find(shown.begin(), shown.end(), *f.sticker) != shown.end();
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
}

}  // namespace

std::vector<Facelet> BlocksOf(const std::string& token) {
  LookOf(token);
  std::vector<Facelet> out;
  for (int k = 0; k < 9; ++k) out.push_back({FRONT, k});
  for (int k = 0; k < 9; ++k) {
    if (token == "L'" && k % 3 == 0) continue;
    if (token == "R" && k % 3 == 2) continue;
    out.push_back({TOP, k});
  }
  if (token == "L'")
    for (int k : {0, 3, 6}) out.push_back({BOTTOM, k});
  if (token == "R")
    for (int k : {2, 5, 8}) out.push_back({BOTTOM, k});
  // The side row that a turn of Top or Bottom brings in: face, first sticker.
  const std::map<std::string, Facelet> side = {
      {"D", {LEFT, 6}}, {"D'", {RIGHT, 6}}, {"U", {RIGHT, 0}}, {"U'", {LEFT, 0}}};
  if (auto it = side.find(token); it != side.end())
    for (int c = 0; c < 3; ++c) out.push_back({it->second.face, it->second.sticker + c});
  return out;
}

std::string BlockName(Facelet block, int colour) {
  return std::string{char('0' + block.face), char('0' + block.sticker),
                     notation::ColourLetter(colour)};
}

MoveDrawing DrawMove(const std::string& token) {
  const MoveLook& look = LookOf(token);
  const Camera cam = TheCamera();
  const Pose pose = BuildPose(look, cam);
  MoveDrawing out;
  out.token = token;
  const std::vector<Facelet> shown = BlocksOf(token);
  std::map<Facelet, const Face*> byBlock;
  for (const Face& f : pose.faces) {
    if (!f.sticker || f.visible.empty()) continue;
    double area = 0;
    for (const Poly& p : f.visible) area += SignedArea(p);
    if (area < 1e-6) continue;
    byBlock[*f.sticker] = &f;
    const Poly sticker = StickerPoly(f, cam, kStickerHalf);
    out.visibleStickers[*f.sticker] = CoveredArea(sticker, f.visible) / SignedArea(sticker);
  }
  std::vector<Poly> bodyPieces;
  for (const Face& f : pose.faces)
    for (const Poly& piece : f.visible) bodyPieces.push_back(Ccw(ToCanvas(piece)));
  for (const Facelet& b : shown) {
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
  PathData body, plainBody;
  AddBody(pose, body, plainBody);
  AddStickerHoles(pose, cam, shown, body);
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

}  // namespace picgen
