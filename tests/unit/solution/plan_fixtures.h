// Texts and grids shared by the plan tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "cube/grid.h"
#include "solver/solution.h"

namespace plan_test {

// The solver's text for the solved cube turned by kFullRunScramble.
inline const std::string kFullRunText =
    "RightWhiteEdge\n L' U' L F R' F'\n"
    "BackWhiteEdge\n U' B B\n"
    "LeftWhiteEdge\n F' U L L\n"
    "FrontWhiteEdge\n D' L' D\n"
    "WhiteGreenOrangeCorner\n U R U' R'\n"
    "WhiteGreenRedCorner\n U L' U L F U U F'\n"
    "WhiteRedBlueCorner\n B U B B U U B\n"
    "WhiteBlueOrangeCorner\n B U' B'\n"
    "GreenOrangeEdge\nTurn Back\n L U' L' U' B' U B\nTurn Right\n U U F' U F U R U' R'\n"
    "OrangeBlueEdge\nTurn Left\n F U' F' U' L' U L\nTurn Back\n U U R' U R U B U' B'\n"
    "BlueRedEdge\nTurn Left\n F U' F' U' L' U L\nTurn Left\n U B' U B U L U' L'\n"
    "RedGreenEdge\nTurn Left\n U F U' F' U' L' U L\n"
    "TopYellowPlus\n F U R U' R' F'\n"
    "TopYellowCorner\n R U R' U R U U R'\n U U R U R' U R U U R'\n R U R' U R U U R'\n"
    " U U R U R' U R U U R'\n"
    "TopCorners\n U' R' F R' B B R F' R' B B R R U'\n\n"
    "TopEdges\n F F U L R' F F L' R U F F\n U U F F U' L R' F F L' R U' F F U U\n";

// Quarter turns applied from left to right to a solved cube, each named in the cube's own frame
// because the plan test plays them with orientation "Front". The order matters, and repeats are
// deliberate input: the opening F F F leaves the front face where a single F' would, and D D is a
// half turn. kFullRunText solves exactly the cube these 25 moves produce, so changing one move
// here without replacing that text leaves the replay on an unsolved cube and breaks the chain of
// snapshots the test checks.
inline constexpr const char* kFullRunScramble[] = {"F", "F", "F", "B", "R", "D", "D", "B", "B",
                                                   "U", "R", "U", "F", "U", "D", "R", "L", "D",
                                                   "L", "D", "U", "B", "U", "L", "U"};

// The text the solver writes for an already solved cube.
inline const std::string kSolvedText =
    "RightWhiteEdge\n\nBackWhiteEdge\n\nLeftWhiteEdge\n\nFrontWhiteEdge\n\n"
    "WhiteGreenOrangeCorner\n\nWhiteGreenRedCorner\n\nWhiteRedBlueCorner\n\n"
    "WhiteBlueOrangeCorner\n\nGreenOrangeEdge\n\nOrangeBlueEdge\n\nBlueRedEdge\n\n"
    "RedGreenEdge\n\nTopYellowPlus\nTopYellowCorner\nTopCorners\nTopEdges\n";

// A solution text with the given set texts; the other sets hold no move
// (the first eight an empty line, as the solver writes them).
inline std::string TextWith(const std::vector<std::pair<int, std::string>>& sets) {
  std::string text;
  for (int i = 0; i < 16; ++i) {
    text += std::string(method::kSetNames[static_cast<size_t>(i)]) + "\n";
    std::string body = i < 8 ? "\n" : "";
    for (const auto& [set, given] : sets)
      if (set == i) body = given;
    text += body;
  }
  return text;
}

}  // namespace plan_test
