// First-layer corners: the white corners of the Bottom layer, one per call,
// by a case table of slot and orientation.
#include <array>
#include <string_view>

#include "cube/notation.h"
#include "solver/solver.h"

namespace {

using notation::Facelet;

// Corner slots, stickers in cyclic order, Top or Bottom sticker first.
constexpr Facelet kCornerSlots[8][3] = {
    {{TOP, 8}, {FRONT, 2}, {RIGHT, 0}},     // top front-right
    {{TOP, 6}, {LEFT, 2}, {FRONT, 0}},      // top front-left
    {{TOP, 0}, {BACK, 2}, {LEFT, 0}},       // top back-left
    {{TOP, 2}, {RIGHT, 2}, {BACK, 0}},      // top back-right
    {{BOTTOM, 2}, {RIGHT, 6}, {FRONT, 8}},  // bottom front-right
    {{BOTTOM, 0}, {FRONT, 6}, {LEFT, 8}},   // bottom front-left
    {{BOTTOM, 6}, {LEFT, 6}, {BACK, 8}},    // bottom back-left
    {{BOTTOM, 8}, {BACK, 6}, {RIGHT, 8}},   // bottom back-right
};

// The cases in the order they are tested, each named by the sticker that
// shows WHITE.
constexpr Facelet kCaseOrder[23] = {
    {TOP, 8},    {TOP, 6},    {TOP, 0},    {TOP, 2},   {FRONT, 2}, {FRONT, 0},
    {BACK, 2},   {BACK, 0},   {RIGHT, 2},  {RIGHT, 0}, {LEFT, 0},  {LEFT, 2},
    {LEFT, 8},   {LEFT, 6},   {RIGHT, 6},  {RIGHT, 8}, {FRONT, 8}, {FRONT, 6},
    {BOTTOM, 8}, {BOTTOM, 6}, {BOTTOM, 0}, {BACK, 6},  {BACK, 8},
};

struct CaseAt {
  int slot, white;  // slot index and position (0..2) of the WHITE sticker in it
};

constexpr CaseAt Locate(Facelet s) {
  for (int slot = 0; slot < 8; ++slot)
    for (int k = 0; k < 3; ++k)
      if (kCornerSlots[slot][k] == s) return {slot, k};
  return {-1, -1};
}

constexpr auto MakeCases() {
  std::array<CaseAt, 23> cases{};
  for (int i = 0; i < 23; ++i) cases[i] = Locate(kCaseOrder[i]);
  return cases;
}
constexpr auto kCases = MakeCases();

// Moves by slot and by the position of WHITE in it (1st, 2nd, 3rd). "" adds
// nothing: the piece is solved, or the slot belongs to an earlier corner.
using CornerTable = std::string_view[8][3];

constexpr CornerTable kGreenOrange = {
    {" F' U F R U' U' R'", " U R U' R'", " U' F' U F"},
    {" U' F' U F R U' U' R'", " R U' R'", " U F' U U F"},
    {" U U R U' R' F' U U F", " R U U R'", " F' U U F"},
    {" R' U R R U' R'", " U' R U U R'", " F' U F"},
    {"", " F' U F U' F' U F", " F' U' F U' R  U U R'"},
    {" L' U' L U' F' U F", " F U F' F' U U F", " F U' F' R U' R'"},
    {" L  U L' U' R U U R'", " L U L' F' U F", " B' U' B U R U U R'"},
    {" R' U' R F' U U F", " B U B' U' F' U F", " R' U' R R U U R'"},
};

constexpr CornerTable kGreenRed = {
    {" U L' U L F U U F'", " U' F U U F'", " L' U L"},
    {" L' U L F U U F'", " L' U' L", " U' L' U L"},
    {" U' L' U L F U U F'", " F U' F'", " U L' U U L"},
    {" U U L' U L F U U F'", " F U U F'", " L' U U L"},
    {"", "", ""},
    {"", " F U U F' L' U U L", " L' U' U' L F U U F'"},
    {" L U L' F U U F'", " L U L L U U L", " B' F U' B F'"},
    {" R' L' U U L R", " B L' U U L B'", " R' F U U F' R"},
};

constexpr CornerTable kBlueRed = {
    {" U U L U' L' B' U U B", " L U U L'", " B' U U B"},
    {" U L U' L' B' U U B", " U' L U U L'", " B' U B"},
    {" L U' L' B' U U B", " U L U' L'", " U' B' U B"},
    {" U' L U' L' B' U U B", " L U' L'", " U B' U U B"},
    {"", "", ""},
    {"", "", ""},
    {"", " L U U L' B' U U B", " B' U U B L U U L'"},
    {" B L U' L L B' L", " B U B B U U B", " R' L U' L' R"},
};

constexpr CornerTable kOrangeBlue = {
    {" U' B U' B' R' U U R", " B U' B'", " U R' U U R"},
    {" U U B U' B' R' U U R", " B U U B'", " R' U U R"},
    {" U B U' B' R' U U R", " U' B U U B'", " R' U R"},
    {" B U' B' R' U U R", " U B U' B'", " U' R' U R"},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", " B U U B' R' U U R", " R' U U R B U U B'"},
};

}  // namespace

void MovesTest::SetCorner(int fSide, int rSide) {
  const std::string_view(*table)[3];
  int32_t x, y;  // cyclic colour order of the piece: WHITE, x, y
  if (fSide == GREEN && rSide == ORANGE) {
    Header(4, true);
    table = kGreenOrange;
    x = ORANGE;
    y = GREEN;
  } else if (fSide == GREEN && rSide == RED) {
    Header(5, true);
    table = kGreenRed;
    x = GREEN;
    y = RED;
  } else if (fSide == BLUE && rSide == RED) {
    Header(6, true);
    table = kBlueRed;
    x = RED;
    y = BLUE;
  } else if (fSide == ORANGE && rSide == BLUE) {
    Header(7, true);
    table = kOrangeBlue;
    x = BLUE;
    y = ORANGE;
  } else {
    return;
  }
  for (const CaseAt& c : kCases) {
    const Facelet* slot = kCornerSlots[c.slot];
    const Facelet& w = slot[c.white];
    const Facelet& sx = slot[(c.white + 1) % 3];
    const Facelet& sy = slot[(c.white + 2) % 3];
    if (At(cube, w) == WHITE && At(cube, sx) == x && At(cube, sy) == y) {
      solution += table[c.slot][c.white];
      return;
    }
  }
}
