// Small helpers shared by the solver tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube/my_cube.h"
#include "solver/moves_test.h"

namespace solver_test {

// Applies a move string ("F R' U", any spacing) to the grid with MyCube::Move
// from the Front.
inline Grid Apply(const Grid& start, const std::string& moves) {
  MyCube model(start);
  std::istringstream in(moves);
  std::string token;
  while (in >> token) model.Move(token, "Front");
  return model.cube;
}

inline Grid Scrambled(const std::string& moves) {
  return Apply(SolvedGrid(), moves);
}

// Joins lines, each followed by "\n".
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// The text of a solved cube's sections 0 to 11, each with its empty move line.
inline std::vector<std::string> SolvedFirstTwoLayers() {
  std::vector<std::string> lines;
  for (const char* header : {"RightWhiteEdge", "BackWhiteEdge", "LeftWhiteEdge", "FrontWhiteEdge",
                             "WhiteGreenOrangeCorner", "WhiteGreenRedCorner", "WhiteRedBlueCorner",
                             "WhiteBlueOrangeCorner", "GreenOrangeEdge", "OrangeBlueEdge",
                             "BlueRedEdge", "RedGreenEdge"}) {
    lines.push_back(header);
    lines.push_back("");
  }
  return lines;
}

}  // namespace solver_test
