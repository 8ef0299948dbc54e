// Middle-layer edges, one per call. The insertion and extraction sequences
// are written for the front-right slot as seen from the front; the other
// slots are reached by writing them as seen from another side and converting
// them into the cube's frame.
#include <string_view>

#include "cube/notation.h"
#include "solver/moves_test.h"

namespace {

using notation::Facelet;

// Top slots: side sticker, top sticker.
constexpr Facelet kTopSlots[4][2] = {
    {{FRONT, 1}, {TOP, 7}},
    {{RIGHT, 1}, {TOP, 5}},
    {{BACK, 1}, {TOP, 1}},
    {{LEFT, 1}, {TOP, 3}},
};

// Middle slots front-right, back-right, back-left, front-left; the first
// sticker shows fSide's colour and the second rSide's when the slot's own
// piece is solved.
constexpr Facelet kMiddleSlots[4][2] = {
    {{FRONT, 5}, {RIGHT, 3}},
    {{RIGHT, 5}, {BACK, 3}},
    {{BACK, 5}, {LEFT, 3}},
    {{LEFT, 5}, {FRONT, 3}},
};

// Viewing side from which a middle slot is the front-right one ("" for none).
constexpr std::string_view kSlotSide[4] = {"", "Right", "Back", "Left"};

constexpr std::string_view kExtraction = " R U' R' U' F' U F";

// A top-layer case: viewing side ("" for none) and the moves as seen from it.
struct TopCase {
  std::string_view side, moves;
};

// Per target: the four top slots with fSide's colour on the side sticker,
// then the four with rSide's colour there.
constexpr TopCase kTopCases[4][8] = {
    {
        // GREEN, ORANGE
        {"", " U R U' R' U' F' U F"},
        {"", " U U R U' R' U' F' U F"},
        {"", " U' R U' R' U' F' U F"},
        {"", " R U' R' U' F' U F"},
        {"Right", " U U L' U L U F U' F'"},
        {"Right", " U' L' U L U F U' F'"},
        {"Right", " L' U L U F U' F'"},
        {"Right", " U L' U L U F U' F'"},
    },
    {
        // ORANGE, BLUE
        {"Right", " R U' R' U' F' U F"},
        {"Right", " U R U' R' U' F' U F"},
        {"Right", " U U R U' R' U' F' U F"},
        {"Right", " U' R U' R' U' F' U F"},
        {"Back", " U L' U L U F U' F'"},
        {"Back", " U U L' U L U F U' F'"},
        {"Back", " U' L' U L U F U' F'"},
        {"Back", " L' U L U F U' F'"},
    },
    {
        // BLUE, RED
        {"Back", " U' R U' R' U' F' U F"},
        {"Back", " R U' R' U' F' U F"},
        {"Back", " U R U' R' U' F' U F"},
        {"Back", " U U R U' R' U' F' U F"},
        {"Left", " L' U L U F U' F'"},
        {"Left", " U L' U L U F U' F'"},
        {"Left", " U U L' U L U F U' F'"},
        {"Left", " U' L' U L U F U' F'"},
    },
    {
        // RED, GREEN
        {"Left", " U U R U' R' U' F' U F"},
        {"Left", " U' R U' R' U' F' U F"},
        {"Left", " R U' R' U' F' U F"},
        {"Left", " U R U' R' U' F' U F"},
        {"", " U' L' U L U F U' F'"},
        {"", " L' U L U F U' F'"},
        {"", " U L' U L U F U' F'"},
        {"", " U U L' U L U F U' F'"},
    },
};

}  // namespace

const std::string& MovesTest::ConvertSolution(std::string_view side) {
  completeSolution += "Turn ";
  completeSolution += side;
  completeSolution += '\n';
  Split(solution);
  solution.clear();
  if (steps.size() < 2) return solution;
  // Quarter turns about the vertical axis from the front to the viewing side.
  const int shift = notation::FaceOfName(side);
  if (shift > FRONT && shift <= LEFT) {
    for (size_t i = 1; i < steps.size(); ++i) {
      std::string& token = steps[i];
      if (notation::ParseToken(token)) token[0] = notation::LetterSeenFrom(token[0], shift);
    }
  }
  for (size_t i = 1; i < steps.size(); ++i) {
    solution += ' ';
    solution += steps[i];
  }
  return solution;
}

void MovesTest::SetLayer2Edge(int fSide, int rSide) {
  int target;
  if (fSide == GREEN && rSide == ORANGE) {
    target = 0;
  } else if (fSide == ORANGE && rSide == BLUE) {
    target = 1;
  } else if (fSide == BLUE && rSide == RED) {
    target = 2;
  } else if (fSide == RED && rSide == GREEN) {
    target = 3;
  } else {
    return;
  }
  // A real cube needs at most one extraction; the bound also keeps a grid
  // with repeated pieces from cycling.
  for (int extractions = 0;; ++extractions) {
    for (int colourOnSide = 0; colourOnSide < 2; ++colourOnSide) {
      const int32_t sideColour = colourOnSide == 0 ? fSide : rSide;
      const int32_t topColour = colourOnSide == 0 ? rSide : fSide;
      for (int slot = 0; slot < 4; ++slot) {
        const Facelet& s = kTopSlots[slot][0];
        const Facelet& t = kTopSlots[slot][1];
        if (At(cube, s) == sideColour && At(cube, t) == topColour) {
          const TopCase& c = kTopCases[target][colourOnSide * 4 + slot];
          solution += c.moves;
          if (!c.side.empty()) ConvertSolution(c.side);
          return;
        }
      }
    }
    if (extractions > 0) return;
    // Middle layer: the target's home slot and the slots after it in the
    // frame's order; the slots before it hold the pieces of earlier calls.
    int found = -1;
    for (int slot = target; slot < 4 && found < 0; ++slot) {
      const int32_t a = At(cube, kMiddleSlots[slot][0]);
      const int32_t b = At(cube, kMiddleSlots[slot][1]);
      if (slot == target && a == fSide && b == rSide) return;  // solved
      if ((a == fSide && b == rSide) || (a == rSide && b == fSide)) found = slot;
    }
    if (found < 0) return;
    solution += kExtraction;
    if (!kSlotSide[found].empty()) ConvertSolution(kSlotSide[found]);
    completeSolution += solution;
    completeSolution += '\n';
    ExecuteSolution();
    solution.clear();
  }
}
