// The algorithm panels: a named move sequence drawn as one strip of move
// pictures, the cube starting solved and turned move by move.
#pragma once

#include <string>
#include <vector>

namespace picgen {

struct Panel {
  const char* name;
  const char* moves;  // move tokens separated by single spaces
};

// The panels, in manifest order.
const std::vector<Panel>& Panels();

// The panel's picture. Throws std::invalid_argument for a move that is not a
// move token.
std::string PanelSvg(const Panel& panel);

}  // namespace picgen
