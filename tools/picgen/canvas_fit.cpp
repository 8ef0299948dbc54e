/*
 * Finds the one scale and centre that map camera-plane points to the canvas, by posing every move
 * and taking the bounding box of all visible faces and arrows.
 */
#include "canvas_fit.h"

#include <algorithm>

#include "move_looks.h"
#include "pose.h"

namespace picgen {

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
    // The larger extent sets the scale for both axes: a 2 x 1 box gets 90 / 2 = 45.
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

}  // namespace picgen
