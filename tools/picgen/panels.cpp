/*
 * Draws a move sequence as one SVG strip with a 100-unit cell per move. A running grid, solved at
 * first, supplies the sticker colours; each cell shows the cube before its move, and the grid is
 * turned only afterwards. Each distinct move is drawn once, its body and arrow placed by
 * reference, while stickers are gathered by fill across the whole strip.
 */
#include "panels.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"
#include "cube/turns.h"
#include "layout.h"
#include "move_drawing.h"
#include "solver/algorithms.h"
#include "svg.h"

namespace picgen {

const std::vector<Panel>& Panels() {
  // Static, so every call returns the same vector; GenerateAll finds the first panel by comparing
  // addresses and relies on this.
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
    // For the last move end is npos, and the oversized length makes substr take the rest: "R U"
    // gives "R" from 0 to 1, then "U" from 2 on.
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
      // The grid gives the colour now at this place, and the fill is that colour as shaded for
      // this face. The flag for whole units counts only when the fill is first met.
      PathData& d = byFill.try_emplace(sticker.fills[At(grid, block)], true).first->second;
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
    turns::TurnToken(grid, token);
  }
  std::string stickers;
  for (const auto& [fill, d] : byFill)
    stickers += "<path d=\"" + d.str() + "\" fill=\"" + fill + "\"/>";
  const std::string width = FormatTenths(std::lround(kCanvas * moves.size() * 10));
  // Later parts paint over earlier ones: the bodies have no sticker holes, so stickers must follow
  // them, and arrows come on top. Eight moves give a strip 800 by 108, the extra 8 leaving room
  // for the labels.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + width + " 108\"><defs>" +
         defs + "</defs>" + bodies + stickers + arrows +
         "<g font-family=\"sans-serif\" font-size=\"14\" font-weight=\"bold\" "
         "text-anchor=\"middle\" fill=\"#333\">" +
         labels + "</g></svg>";
}

}  // namespace picgen
