#include "cube/diagnosis.h"

#include <algorithm>
#include <array>
#include <optional>

#include "cube/piece_cube.h"
#include "cube/pieces.h"
#include "cube/validation.h"
#include "cube/whole_cube.h"

namespace {

// The corner slot (pieces::kCorners) that holds the stickers which
// `rotation` brings into slot `slot`.
int SlotBefore(const whole_cube::Rotation& rotation, size_t slot) {
  std::array<int, 3> cells{};
  for (size_t i = 0; i < 3; ++i)
    cells[i] = rotation.from[static_cast<size_t>(CellIndex(pieces::kCorners[slot][i]))];
  std::sort(cells.begin(), cells.end());
  for (size_t s = 0; s < pieces::kCorners.size(); ++s) {
    std::array<int, 3> at{};
    for (size_t i = 0; i < 3; ++i) at[i] = CellIndex(pieces::kCorners[s][i]);
    std::sort(at.begin(), at.end());
    if (at == cells) return static_cast<int>(s);
  }
  return -1;
}

}  // namespace

bool Diagnosis::Has(Invariant invariant) const {
  return std::find(broken.begin(), broken.end(), invariant) != broken.end();
}

const char* InvariantId(Invariant invariant) {
  switch (invariant) {
    case Invariant::kFlippedEdge:
      return "flippedEdge";
    case Invariant::kTwistedCorner:
      return "twistedCorner";
    case Invariant::kSwappedPieces:
      return "swappedPieces";
    case Invariant::kMirroredCorner:
      return "mirroredCorner";
  }
  return "";
}

Diagnosis Diagnose(const Grid& entered) {
  Diagnosis d;
  d.centresStandard = true;
  for (int face = 0; face < 6; ++face)
    if (entered[face][4] != kSolvedFaceColours[face]) d.centresStandard = false;
  const std::optional<whole_cube::Rotation> toStandard = whole_cube::ToStandardCentres(entered);
  if (toStandard && !d.centresStandard) {
    d.centresTurned = true;
    for (int face = 0; face < 6; ++face) {
      if (entered[face][4] == GREEN) d.greenCentreFace = face;
      if (entered[face][4] == YELLOW) d.yellowCentreFace = face;
    }
  }

  ColourSetValidation validation;
  d.validColours = validation.IsValid(entered);
  if (!d.validColours || !toStandard) return d;
  // The cube held as the centres say it belongs, as pieces. A valid colour
  // set shows a real piece's colours in every slot, so every slot reads.
  const std::optional<pieces::PieceCube> cube =
      pieces::ReadPieces(whole_cube::Rotate(entered, *toStandard));
  if (!cube) return d;  // cannot happen for a valid colour set

  int twist = 0;
  for (size_t slot = 0; slot < cube->co.size(); ++slot) {
    // Which of the slot's stickers shows the piece's Top/Bottom colour; from
    // 3 on, the piece's other colours run the other way round: a mirror image.
    twist += cube->co[slot] % 3;
    if (cube->co[slot] >= 3) d.mirroredCorners.push_back(SlotBefore(*toStandard, slot));
  }
  d.cornerTwist = twist % 3;
  for (uint8_t flipped : cube->eo) d.flippedEdges += flipped;
  d.cornerParityOdd = pieces::OddCornerPermutation(*cube);
  d.edgeParityOdd = pieces::OddEdgePermutation(*cube);

  if (d.flippedEdges % 2 != 0) d.broken.push_back(Invariant::kFlippedEdge);
  // A corner in mirror order has no real twist, so the sum says nothing then.
  if (d.cornerTwist != 0 && d.mirroredCorners.empty())
    d.broken.push_back(Invariant::kTwistedCorner);
  if (d.cornerParityOdd != d.edgeParityOdd) d.broken.push_back(Invariant::kSwappedPieces);
  if (!d.mirroredCorners.empty()) d.broken.push_back(Invariant::kMirroredCorner);
  std::sort(d.mirroredCorners.begin(), d.mirroredCorners.end());
  d.solvable = d.broken.empty() && d.centresStandard;
  return d;
}
