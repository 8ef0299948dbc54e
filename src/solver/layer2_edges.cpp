// Middle-layer edges, one per call. The insertions (solver/algorithms.h)
// are written as seen from the side whose front-right or front-left slot the
// edge goes into; the other slots are reached by writing them as seen from
// another side and converting them into the cube's frame. A slot, a top
// position and a viewing side share one index: the face index of the side
// face (0 Front, 1 Right, 2 Back, 3 Left), the slot being the one at that
// face's right.
#include <string_view>

#include "cube/move.h"
#include "cube/notation.h"
#include "solver/algorithms.h"
#include "solver/solver.h"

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

}  // namespace

const std::string& MovesTest::ConvertSolution(std::string_view side) {
  completeSolution += "Turn ";
  completeSolution += side;
  completeSolution += '\n';
  Split(solution);
  solution.clear();
  if (steps.size() < 2) return solution;
  // Tokens written as seen from the viewing side, into the cube's frame.
  const int seenFrom = notation::FaceOfName(side);
  if (seenFrom > FRONT && seenFrom <= LEFT) {
    const notation::Hold hold = notation::SideHold(seenFrom);
    for (size_t i = 1; i < steps.size(); ++i) {
      std::string& token = steps[i];
      // Only the letter changes: the prime stays.
      if (const std::optional<notation::Move> move = notation::ParseToken(token))
        token[0] = notation::kFaceLetters[static_cast<size_t>(notation::FaceIn(hold, move->face))];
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
          // The edge goes right (its side sticker shows fSide's colour) as
          // seen from the target's own side, or left as seen from the next.
          const bool right = colourOnSide == 0;
          const int side = right ? target : (target + 1) % 4;
          // Where the edge is as seen from that side: that many turns of Top
          // bring it to the front, where the taught sequence starts with its
          // own turn of Top; the turns are written as one.
          const int atSide = (slot - side + 4) % 4;
          if (right) {
            algorithms::AppendMoves(solution, atSide + algorithms::kMiddleRightFirstTurns,
                                    algorithms::kInsertRight);
          } else {
            algorithms::AppendMoves(solution, atSide + algorithms::kMiddleLeftFirstTurns,
                                    algorithms::kInsertLeft);
          }
          if (side != FRONT) ConvertSolution(notation::kFaceNames[side]);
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
    // The right insertion, run on the edge in the slot, takes it out.
    algorithms::AppendMoves(solution, 0, algorithms::kInsertRight);
    if (found != FRONT) ConvertSolution(notation::kFaceNames[found]);
    completeSolution += solution;
    completeSolution += '\n';
    ExecuteSolution();
    solution.clear();
  }
}
