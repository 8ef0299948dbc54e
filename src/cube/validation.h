// Colour-set validation of a captured grid: every colour exactly nine times,
// each of the twelve edge pieces and each of the eight corner pieces exactly
// once. Only colour sets are checked: orientations, centre positions and
// parities are not (see cube/diagnosis.h for those).
//
// The capture screen keeps the working results as its own fields: it either
// derives from ColourSetValidation (so `eYG`, `count`, ... are its fields and
// its `IsValid()` forwards to `ColourSetValidation::IsValid(cube)`), or holds
// one as a member and passes it by reference.
#pragma once

#include <array>
#include <cstdint>

#include "cube/grid.h"
#include "cube/pieces.h"

struct ColourSetValidation {
  // Edge flags, named by the piece's two colours (Y YELLOW, G GREEN,
  // O ORANGE, B BLUE, R RED, W WHITE).
  bool eYG = false, eYO = false, eYB = false, eYR = false;
  bool eGO = false, eOB = false, eBR = false, eRG = false;
  bool eGW = false, eOW = false, eBW = false, eRW = false;
  // Corner flags, named by the piece's three colours.
  bool cGOY = false, cOBY = false, cBRY = false, cRGY = false;
  bool cGOW = false, cOBW = false, cBRW = false, cRGW = false;
  // Number of stickers of each colour code, centres included; stickers
  // holding no colour code are not counted. Reset on every call.
  std::array<int, 6> count{};

  // Sets the twenty flags and `count` from `cube`; true when every colour
  // count is 9 and every flag is set. Writes no log line.
  bool IsValid(const Grid& cube);

  // (c0, c1, c2) is (a, b, c) in any of the six orders.
  static bool CheckCorner(int c0, int c1, int c2, int a, int b, int c);
};

namespace validation {

// Edge slots in the order the validation takes them.
inline constexpr std::array<pieces::Edge, 12> kEdgeSlots = {{
    {{{TOP, 7}, {FRONT, 1}}},
    {{{TOP, 5}, {RIGHT, 1}}},
    {{{TOP, 1}, {BACK, 1}}},
    {{{TOP, 3}, {LEFT, 1}}},
    {{{FRONT, 5}, {RIGHT, 3}}},
    {{{RIGHT, 5}, {BACK, 3}}},
    {{{BACK, 5}, {LEFT, 3}}},
    {{{LEFT, 5}, {FRONT, 3}}},
    {{{FRONT, 7}, {BOTTOM, 1}}},
    {{{RIGHT, 7}, {BOTTOM, 5}}},
    {{{BACK, 7}, {BOTTOM, 7}}},
    {{{LEFT, 7}, {BOTTOM, 3}}},
}};

// Corner slots in the order the validation takes them.
inline constexpr std::array<pieces::Corner, 8> kCornerSlots = {{
    {{{TOP, 8}, {FRONT, 2}, {RIGHT, 0}}},
    {{{TOP, 2}, {RIGHT, 2}, {BACK, 0}}},
    {{{TOP, 0}, {BACK, 2}, {LEFT, 0}}},
    {{{TOP, 6}, {LEFT, 2}, {FRONT, 0}}},
    {{{FRONT, 8}, {RIGHT, 6}, {BOTTOM, 2}}},
    {{{RIGHT, 8}, {BACK, 6}, {BOTTOM, 8}}},
    {{{BACK, 8}, {LEFT, 6}, {BOTTOM, 6}}},
    {{{LEFT, 8}, {FRONT, 6}, {BOTTOM, 0}}},
}};

// The edge classes in the order they are tried, with the name of their flag.
struct EdgeClass {
  int32_t a, b;
  const char* flag;
  bool ColourSetValidation::*field;
};
inline constexpr std::array<EdgeClass, 12> kEdgeClasses = {{
    {YELLOW, GREEN, "eYG", &ColourSetValidation::eYG},
    {YELLOW, ORANGE, "eYO", &ColourSetValidation::eYO},
    {YELLOW, BLUE, "eYB", &ColourSetValidation::eYB},
    {YELLOW, RED, "eYR", &ColourSetValidation::eYR},
    {GREEN, ORANGE, "eGO", &ColourSetValidation::eGO},
    {ORANGE, BLUE, "eOB", &ColourSetValidation::eOB},
    {BLUE, RED, "eBR", &ColourSetValidation::eBR},
    {RED, GREEN, "eRG", &ColourSetValidation::eRG},
    {GREEN, WHITE, "eGW", &ColourSetValidation::eGW},
    {ORANGE, WHITE, "eOW", &ColourSetValidation::eOW},
    {BLUE, WHITE, "eBW", &ColourSetValidation::eBW},
    {RED, WHITE, "eRW", &ColourSetValidation::eRW},
}};

// The corner classes in the order they are tried.
struct CornerClass {
  int32_t a, b, c;
  const char* flag;
  bool ColourSetValidation::*field;
};
inline constexpr std::array<CornerClass, 8> kCornerClasses = {{
    {GREEN, ORANGE, YELLOW, "cGOY", &ColourSetValidation::cGOY},
    {ORANGE, BLUE, YELLOW, "cOBY", &ColourSetValidation::cOBY},
    {BLUE, RED, YELLOW, "cBRY", &ColourSetValidation::cBRY},
    {RED, GREEN, YELLOW, "cRGY", &ColourSetValidation::cRGY},
    {GREEN, ORANGE, WHITE, "cGOW", &ColourSetValidation::cGOW},
    {ORANGE, BLUE, WHITE, "cOBW", &ColourSetValidation::cOBW},
    {BLUE, RED, WHITE, "cBRW", &ColourSetValidation::cBRW},
    {RED, GREEN, WHITE, "cRGW", &ColourSetValidation::cRGW},
}};

// Index into kEdgeClasses of the first class with colours {x, y}, or -1.
int EdgeClassOf(int32_t x, int32_t y);
// Index into kCornerClasses of the first class that CheckCorner accepts, or -1.
int CornerClassOf(int32_t c0, int32_t c1, int32_t c2);

// How often each edge and corner class occurs among the slots of `cube`, and
// which slots match no class. For explaining a rejected colour set.
struct ClassCensus {
  std::array<int, 12> edges{};
  std::array<int, 8> corners{};
  std::array<bool, 12> edgeSlotUnmatched{};
  std::array<bool, 8> cornerSlotUnmatched{};
};
ClassCensus TakeCensus(const Grid& cube);

}  // namespace validation
