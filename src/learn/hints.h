// Hints for a stage, in three levels, all taken from the solver's own
// solution from where the user is:
//   1. which piece to work on and where it goes (both outlined on the cube);
//   2. which sequence, and how to hold the cube for it;
//   3. the method's turns from the cube as it is to the stage done.
// The three describe the same step of the method: the first set of the stage
// (or, while an earlier stage is broken, of the method) that still has turns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"

namespace learn {

inline constexpr int kHintLevels = 3;

// What level 1 points at.
enum class PieceKind {
  kNone,             // nothing to do: the stage is done (or the cube cannot be solved)
  kEdge,             // one edge: `colours` its two colours, white or the side first
  kCorner,           // one corner: white and its two side colours
  kTopEdges,         // the top edges that still need yellow up
  kTopCorners,       // the top corners that still need yellow up
  kTopCornerPlaces,  // the top corners not yet in their places
  kTopEdgePlaces,    // the top edges not yet in their places
};

struct Hint {
  int lesson = 0;              // the stage the hint is for (1..7)
  bool earlierBroken = false;  // an earlier stage must be rebuilt first
  int set = -1;                // the solution set the hint is about (0..15)

  // Level 1: where the piece (or pieces) are and where they go.
  PieceKind kind = PieceKind::kNone;
  std::vector<int32_t> colours;
  std::vector<notation::Facelet> piece;
  std::vector<notation::Facelet> target;

  // Level 2: hold the face `side` (FRONT..LEFT) towards you, Top up, and
  // turn `sequence` (move tokens as seen so, separated by spaces).
  int side = FRONT;
  std::string sequence;

  // Level 3: the method's turns, in the cube's own frame, that complete the
  // stage from the cube as it is.
  std::vector<notation::Move> turns;
};

// The hint for the stage of lesson `lesson` (1..7) on `cube`. A cube whose
// stage is done, or that the solver cannot solve, gives kind kNone and no
// turns.
Hint HintFor(int lesson, const Grid& cube);

}  // namespace learn
