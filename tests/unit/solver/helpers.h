// Small helpers shared by the solver tests.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube/pieces.h"
#include "grids.h"
#include "solver/solver.h"

namespace solver_test {

using grids::Apply;
using grids::Scrambled;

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

namespace solver_test {

// Runs one first- or middle-layer step as the frame does: executes
// `solution`, moves it into the text, clears it.
inline void Finish(MovesTest& solver) {
  solver.ExecuteSolution();
  solver.completeSolution += solver.solution;
  solver.solution.clear();
}

// The cell (CellIndex) that shows `colour` among a piece's stickers, or -1.
template <size_t N>
int CellShowing(const Grid& g, const std::array<notation::Facelet, N>& piece, int32_t colour) {
  for (const notation::Facelet& f : piece)
    if (At(g, f) == colour) return CellIndex(f);
  return -1;
}

// Where the piece with exactly these colours sits among `pieces` (the piece
// table of cube/pieces.h): the cell showing `colours[0]`, or -1 when no
// piece has them.
template <size_t N, size_t M>
int Locate(const Grid& g, const std::array<std::array<notation::Facelet, N>, M>& pieces,
           const std::array<int32_t, N>& colours) {
  std::array<int32_t, N> wanted = colours;
  std::sort(wanted.begin(), wanted.end());
  for (const auto& piece : pieces) {
    std::array<int32_t, N> shown = pieces::ColoursAt(g, piece);
    std::sort(shown.begin(), shown.end());
    if (shown == wanted) return CellShowing(g, piece, colours[0]);
  }
  return -1;
}

}  // namespace solver_test
