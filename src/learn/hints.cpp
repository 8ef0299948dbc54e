#include "learn/hints.h"

#include <algorithm>
#include <optional>

#include "cube/move.h"
#include "cube/piece_cube.h"
#include "cube/pieces.h"
#include "learn/course.h"
#include "learn/method_moves.h"

namespace learn {

namespace {

using notation::Facelet;

// Home slots (pieces::kEdges / kCorners) of the pieces that sets 0..11 place.
struct SetPiece {
  bool corner;
  int slot;
};
constexpr SetPiece kSetPieces[12] = {
    {false, 4}, {false, 7},  {false, 6},  {false, 5},  // edges DR DB DL DF
    {true, 4},  {true, 5},   {true, 6},   {true, 7},   // corners DFR DFL DBL DBR
    {false, 8}, {false, 11}, {false, 10}, {false, 9},  // edges FR BR BL FL
};

template <size_t N>
void AddStickers(std::vector<Facelet>& to, const std::array<Facelet, N>& slot) {
  to.insert(to.end(), slot.begin(), slot.end());
}

// Level 1 for set `set` on `cube`.
void PointAtPieces(Hint& hint, const Grid& cube) {
  const std::optional<pieces::PieceCube> pieces = pieces::ReadPieces(cube);
  if (!pieces) return;
  if (hint.set < 12) {
    const SetPiece& home = kSetPieces[hint.set];
    hint.kind = home.corner ? PieceKind::kCorner : PieceKind::kEdge;
    if (home.corner) {
      for (size_t slot = 0; slot < 8; ++slot)
        if (pieces->cp[slot] == home.slot) AddStickers(hint.piece, pieces::kCorners[slot]);
      AddStickers(hint.target, pieces::kCorners[static_cast<size_t>(home.slot)]);
      const auto& colours = pieces::kCornerHomeColours[static_cast<size_t>(home.slot)];
      hint.colours.assign(colours.begin(), colours.end());
    } else {
      for (size_t slot = 0; slot < 12; ++slot)
        if (pieces->ep[slot] == home.slot) AddStickers(hint.piece, pieces::kEdges[slot]);
      AddStickers(hint.target, pieces::kEdges[static_cast<size_t>(home.slot)]);
      const auto& colours = pieces::kEdgeHomeColours[static_cast<size_t>(home.slot)];
      hint.colours.assign(colours.begin(), colours.end());
    }
    return;
  }
  // The last layer: the four top slots of one kind, those still wrong.
  const bool corners = hint.set == 13 || hint.set == 14;
  hint.kind = hint.set == 12   ? PieceKind::kTopEdges
              : hint.set == 13 ? PieceKind::kTopCorners
              : hint.set == 14 ? PieceKind::kTopCornerPlaces
                               : PieceKind::kTopEdgePlaces;
  for (size_t slot = 0; slot < 4; ++slot) {
    const bool placed = corners ? pieces->cp[slot] == slot : pieces->ep[slot] == slot;
    const bool yellowUp = corners ? At(cube, pieces::kCorners[slot][0]) == YELLOW
                                  : At(cube, pieces::kEdges[slot][0]) == YELLOW;
    const bool wrong = hint.set <= 13 ? !yellowUp : !placed;
    if (!wrong) continue;
    if (corners) {
      AddStickers(hint.piece, pieces::kCorners[slot]);
    } else {
      AddStickers(hint.piece, pieces::kEdges[slot]);
    }
  }
  // Where they go: the yellow stickers' places on top, or the home slots of
  // the pieces that are not in theirs.
  for (size_t slot = 0; slot < 4; ++slot) {
    if (hint.set <= 13) {
      hint.target.push_back(corners ? pieces::kCorners[slot][0] : pieces::kEdges[slot][0]);
    } else {
      const bool placed = corners ? pieces->cp[slot] == slot : pieces->ep[slot] == slot;
      if (placed) continue;
      if (corners)
        AddStickers(hint.target, pieces::kCorners[slot]);
      else
        AddStickers(hint.target, pieces::kEdges[slot]);
    }
  }
}

}  // namespace

Hint HintFor(int lesson, const Grid& cube) {
  Hint hint;
  hint.lesson = LessonOf(lesson).number;
  const Lesson& stage = LessonOf(lesson);
  if (stage.done(cube)) return hint;
  const std::optional<method::Solution> sets = SolveInSets(cube);
  if (!sets) return hint;
  hint.earlierBroken = !EarlierStagesWhole(stage.number, cube);
  const int first = hint.earlierBroken ? 0 : stage.firstSet;
  hint.turns = UntilStageDone(stage.number, cube, TurnsOfSets(*sets, first, stage.lastSet));
  for (int set = first; set <= stage.lastSet && hint.set < 0; ++set) {
    for (const method::Step& step : sets->sets[static_cast<size_t>(set)]) {
      if (step.moves.empty()) continue;
      hint.set = set;
      hint.side = TaughtSide(set, step);
      // The step as far as the stage needs it (its ending may be a turn of
      // Top that the stage does without).
      const size_t needed = std::min(step.moves.size(), hint.turns.size());
      hint.sequence = notation::Print(
          {step.moves.begin(), step.moves.begin() + static_cast<std::ptrdiff_t>(needed)},
          notation::SideHold(hint.side));
      break;
    }
  }
  if (hint.set >= 0) PointAtPieces(hint, cube);
  return hint;
}

}  // namespace learn
