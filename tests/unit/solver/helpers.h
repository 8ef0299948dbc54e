// Small helpers shared by the solver tests.
#pragma once

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube/my_cube.h"
#include "solver/solver.h"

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

namespace solver_test {

// Runs one first- or middle-layer step as the frame does: executes
// `solution`, moves it into the text, clears it.
inline void Finish(MovesTest& solver) {
  solver.ExecuteSolution();
  solver.completeSolution += solver.solution;
  solver.solution.clear();
}

// The flat cell (face * 9 + sticker) that shows `colour` among `cells`, or -1.
template <size_t N>
int CellShowing(const Grid& g, const std::array<std::pair<int, int>, N>& cells, int32_t colour) {
  for (auto [f, s] : cells)
    if (g[f][s] == colour) return f * 9 + s;
  return -1;
}

// All edge pieces and corner pieces of the cube as their stickers.
inline const std::vector<std::array<std::pair<int, int>, 2>>& EdgeCells() {
  static const std::vector<std::array<std::pair<int, int>, 2>> edges = {
      {{{FRONT, 1}, {TOP, 7}}},    {{{FRONT, 3}, {LEFT, 5}}},  {{{FRONT, 5}, {RIGHT, 3}}},
      {{{FRONT, 7}, {BOTTOM, 1}}}, {{{BACK, 1}, {TOP, 1}}},    {{{BACK, 3}, {RIGHT, 5}}},
      {{{BACK, 5}, {LEFT, 3}}},    {{{BACK, 7}, {BOTTOM, 7}}}, {{{TOP, 3}, {LEFT, 1}}},
      {{{TOP, 5}, {RIGHT, 1}}},    {{{BOTTOM, 3}, {LEFT, 7}}}, {{{BOTTOM, 5}, {RIGHT, 7}}}};
  return edges;
}
inline const std::vector<std::array<std::pair<int, int>, 3>>& CornerCells() {
  static const std::vector<std::array<std::pair<int, int>, 3>> corners = {
      {{{FRONT, 0}, {TOP, 6}, {LEFT, 2}}},    {{{FRONT, 2}, {TOP, 8}, {RIGHT, 0}}},
      {{{FRONT, 6}, {BOTTOM, 0}, {LEFT, 8}}}, {{{FRONT, 8}, {BOTTOM, 2}, {RIGHT, 6}}},
      {{{BACK, 0}, {TOP, 2}, {RIGHT, 2}}},    {{{BACK, 2}, {TOP, 0}, {LEFT, 0}}},
      {{{BACK, 6}, {BOTTOM, 8}, {RIGHT, 8}}}, {{{BACK, 8}, {BOTTOM, 6}, {LEFT, 6}}}};
  return corners;
}

// Where the piece with exactly these colours sits: the cell showing
// `colours[0]`, or -1 when no piece has them.
template <size_t N, typename Pieces>
int Locate(const Grid& g, const Pieces& pieces, const std::array<int32_t, N>& colours) {
  for (const auto& piece : pieces) {
    std::array<int32_t, N> shown{}, wanted = colours;
    for (size_t i = 0; i < N; ++i) shown[i] = g[piece[i].first][piece[i].second];
    std::sort(shown.begin(), shown.end());
    std::sort(wanted.begin(), wanted.end());
    if (shown == wanted) return CellShowing(g, piece, colours[0]);
  }
  return -1;
}

}  // namespace solver_test
