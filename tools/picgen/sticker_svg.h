// The stickers of a posed cube as SVG: outlines, the layer shapes that fill
// them, their shaded colours and colour-blind marks, and a whole block layer.
#pragma once

#include <string>
#include <vector>

#include "geometry.h"
#include "look.h"
#include "pose.h"
#include "svg.h"

namespace picgen {

// The rounded sticker outline of half side `h` as path data, in canvas units.
void StickerPath(PathData& d, const Face& f, const Camera& cam, double h);

// The rounded sticker of half side `h` as a polygon, in camera units.
Poly StickerPoly(const Face& f, const Camera& cam, double h);

// The visible pieces cover all of `p`.
bool FullyVisible(const Poly& p, const std::vector<Poly>& visible);

// The sticker's layer shape in canvas units. The border's rounded hole gives
// the sticker its outline, so the layer only has to cover that hole: a plain
// quadrilateral reaching under the body, cut to what is in view.
std::vector<Poly> StickerShape(const Face& f, const Camera& cam, double h = kStickerHalf + kBleed);

// The shaded fill of colour code `colour` on the face.
std::string StickerFill(const Face& f, int colour);

// The block layer of the sticker in colour code `colour` (`bodyPieces`: every
// visible piece of the pose in canvas units, counter-clockwise).
std::string BlockSvg(const Face& f, const Camera& cam, int colour,
                     const std::vector<Poly>& bodyPieces);

}  // namespace picgen
