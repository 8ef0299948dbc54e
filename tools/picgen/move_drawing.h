// One move's picture set: the stickers it shows, one SVG layer per shown
// sticker and colour, the border (the body with a hole per sticker, and the
// arrow), and the shapes the panels draw from.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cube/notation.h"
#include "geometry.h"

namespace picgen {

// The stickers the picture of `token` shows, in drawing order: the Front
// face, the Top face (or six of it and a column of Bottom), and for turns of
// Top and Bottom the side row that moves in. Throws std::invalid_argument for
// anything that is not a move token.
std::vector<notation::Facelet> BlocksOf(const std::string& token);

// Three-character texture name: face index, sticker index, colour letter.
std::string BlockName(notation::Facelet block, int colour);

struct MoveDrawing {
  std::string token;
  std::vector<std::pair<std::string, std::string>> blocks;  // texture name, SVG text
  std::string border;                                       // SVG text of the border
  std::string arrowContent;  // the border's arrow, without the document around it
  std::string bodyContent;   // the cube body without sticker holes, to draw under stickers
  // Each drawn block's layer shape (canvas units), the same cut to the sticker's
  // own size (for drawing over a plain body), and its fill by colour code.
  struct Sticker {
    std::vector<Poly> shape, plain;
    std::array<std::string, 6> fills;
  };
  std::map<notation::Facelet, Sticker> stickers;
  // Cube stickers that face the viewer in the pose, with the share of each
  // sticker left in view by the pieces in front of it (1 when wholly seen).
  std::map<notation::Facelet, double> visibleStickers;
  std::vector<V2> arrow;  // arrow shaft, tail to head, canvas units (y down)
};

MoveDrawing DrawMove(const std::string& token);

}  // namespace picgen
