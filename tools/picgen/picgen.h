// Generator of the move pictures.
//
// For every move token m, folder "Images/<m>/" holds one SVG layer per block
// position and sticker colour, named by three characters (block set code =
// face index 0/1/3/4/5, sticker index 0..8, colour letter R B G Y O W), plus the
// border "<m>.svg". All layers share the canvas kViewBox with a transparent
// background, so stacking a slot's images gives the whole picture:
//  - a block layer is a plain quadrilateral of its colour (reaching a little
//    under the body) with a small colour-blind mark: RED circle, BLUE square,
//    GREEN triangle, YELLOW diamond, ORANGE cross, WHITE none;
//  - the border, drawn above the blocks, carries the cube body with a rounded
//    hole per sticker (which gives the stickers their outline) and the arrow.
// The cube is drawn from the front and above; the turning layer of D, D', U,
// U', L, L', R and R' is shown part-way through its turn, the others at rest.
// "Images/Panels/" holds algorithm strips; "Images/manifest.json" lists every
// folder's files and the panels' move sequences.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "geometry.h"

namespace picgen {

// A block of a picture: block set code (the face index: 0 front, 1 right,
// 3 left, 4 top, 5 bottom) and the sticker index on that face (0..8).
struct Block {
  int set = 0;
  int index = 0;
  bool operator==(const Block&) const = default;
  auto operator<=>(const Block&) const = default;
};

// The blocks the picture of `token` shows, in drawing order.
std::vector<Block> BlocksOf(const std::string& token);
// Three-character texture name: set code, block index, colour letter.
std::string BlockName(Block b, int colour);

// One move's picture set.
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
  std::map<Block, Sticker> stickers;
  // Cube stickers that face the viewer in the pose, with the share of each
  // sticker left in view by the pieces in front of it (1 when wholly seen).
  std::map<Block, double> visibleStickers;
  std::vector<V2> arrow;  // arrow shaft, tail to head, canvas units (y down)
};

MoveDrawing DrawMove(const std::string& token);

// A facelet grid: colour code by face index and sticker index.
using Grid = std::array<std::array<int, 9>, 6>;
Grid SolvedGrid();
// Performs one move token on the grid; anything else leaves it as it was.
void Turn(Grid& grid, const std::string& token);

// An algorithm panel: a named move sequence drawn as a strip of move pictures.
struct Panel {
  const char* name;
  const char* moves;  // move tokens separated by single spaces
};
const std::vector<Panel>& Panels();
// The panel's picture, the cube starting solved.
std::string PanelSvg(const Panel& panel);

// A generated file: path relative to the assets folder, and its text.
struct File {
  std::string path;
  std::string text;
};

// Every picture folder, the panel pictures and "Images/manifest.json".
std::vector<File> GenerateAll();

// Writes the files under `assetsDir`; returns false (with `error` set) on failure.
bool WriteAll(const std::string& assetsDir, const std::vector<File>& files, std::string* error);

}  // namespace picgen
