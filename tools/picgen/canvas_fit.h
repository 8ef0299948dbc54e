// The frame that maps the camera's view onto the shared canvas: one frame for
// all moves, so the cube does not jump between pictures.
#pragma once

#include "geometry.h"
#include "layout.h"

namespace picgen {

struct Fit {
  double scale = 1, cx = 0, cy = 0;
  V2 operator()(V2 s) const {
    return {kCanvas / 2 + (s.x - cx) * scale, kCanvas / 2 - (s.y - cy) * scale};
  }
};

// The frame that fits every move's pose, arrow included, with a margin.
const Fit& TheFit();

// `p` in canvas units.
Poly ToCanvas(const Poly& p);

}  // namespace picgen
