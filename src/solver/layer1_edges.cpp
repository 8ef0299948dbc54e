// First-layer edges: the white cross on Bottom, one edge per call, by a case
// table of slot and orientation.
#include <string_view>

#include "cube/notation.h"
#include "platform/services.h"
#include "solver/solver.h"

namespace {

// Edge slots in the order they are searched: first sticker, second sticker.
struct EdgeSlot {
  notation::Facelet first, second;
};
constexpr EdgeSlot kEdgeSlots[12] = {
    {{RIGHT, 1}, {TOP, 5}},    {{FRONT, 1}, {TOP, 7}},   {{LEFT, 1}, {TOP, 3}},
    {{BACK, 1}, {TOP, 1}},     {{RIGHT, 3}, {FRONT, 5}}, {{FRONT, 3}, {LEFT, 5}},
    {{LEFT, 3}, {BACK, 5}},    {{BACK, 3}, {RIGHT, 5}},  {{RIGHT, 7}, {BOTTOM, 5}},
    {{FRONT, 7}, {BOTTOM, 1}}, {{LEFT, 7}, {BOTTOM, 3}}, {{BACK, 7}, {BOTTOM, 7}},
};

// Moves for one slot: side colour on the first sticker and WHITE on the
// second, or WHITE first and the side colour second. "" adds nothing.
struct EdgeCase {
  std::string_view colourFirst, whiteFirst;
};
using EdgeTable = EdgeCase[12];

constexpr EdgeTable kOrange = {
    {" R R", " U F R' F'"},
    {" U' R R", " F R' F'"},
    {" U U R R", " U' F R' F'"},
    {" U R R", " B' R B"},
    {" R'", " R U F R' F'"},
    {" L' U' L F R' F'", " F F R' F' F'"},
    {" B B R B' B'", " L U' L' F R' F'"},
    {" R' U F R' F'", " R"},
    {"", " R R U F R' F'"},
    {" F F U' R' R'", " F' R'"},
    {" L' L' U' U' R' R'", " L' L' U' F R' F'"},
    {" B B U R R", " B R"},
};

constexpr EdgeTable kBlue = {
    {" U' B B", " R B' R'"},
    {" U U B B", " U' R B' R'"},
    {" U B B", " L' B"},
    {" B B", " U' L' B"},
    {" R U' B B R'", " R R B' R R"},
    {" L L B", " L' U B B"},
    {" L U B B", " B"},
    {" B'", " B U' L' B"},
    {" R R U' B B", " R' B'"},
    {" F F U U B B", " F F U L' B"},
    {" L L U B B", " L B"},
    {"", " B B U' L' B"},
};

constexpr EdgeTable kRed = {
    {" U U L L", " U F' L"},
    {" U L L", " F' L"},
    {" L L", " U' F' L"},
    {" U' L L", " B L' B'"},
    {" F F L", " F' U L L"},
    {" F U L L", "  L"},
    {" L'", " L U' F' L"},
    {" B U' B' L L", " B B L' B' B'"},
    {" R R U U L L", " R R U F' L"},
    {" F F U L L", " F L"},
    {"", " L' F U L L"},
    {" B B U' L L", " B' L'"},
};

// The other bottom slots hold their own pieces by the time GREEN is placed.
constexpr EdgeTable kGreen = {
    {" U F F", " R' F R"},
    {" F F", " U L F' L'"},
    {" U' F F", " L F' L'"},
    {" U U F F", " U' L F' L'"},
    {" R U R' F F", " F"},
    {" F'", " D' L D"},
    {" D' L' D", " D D B D D"},
    {" D D B' D D", " D R D'"},
    {"", ""},
    {"", " F F U L F' L'"},
    {"", ""},
    {"", ""},
};

}  // namespace

void MovesTest::SetEdge(int Mat) {
  const EdgeCase* table;
  std::string_view notFound = "Error";
  switch (Mat) {
    case ORANGE:
      Header(0);
      table = kOrange;
      break;
    case BLUE:
      Header(1, true);
      table = kBlue;
      break;
    case RED:
      Header(2, true);
      table = kRed;
      notFound = "Error: Could not find Red White edge";
      break;
    case GREEN:
      Header(3, true);
      table = kGreen;
      break;
    default:
      return;
  }
  for (int i = 0; i < 12; ++i) {
    const int32_t first = At(cube, kEdgeSlots[i].first);
    const int32_t second = At(cube, kEdgeSlots[i].second);
    if (first == Mat && second == WHITE) {
      solution += table[i].colourFirst;
      return;
    }
    if (first == WHITE && second == Mat) {
      solution += table[i].whiteFirst;
      return;
    }
  }
  solution += notFound;
  if (Mat == GREEN) engine::LogLine("Error: Could not find Green White Edge");
}
