#include "solver/diagnosis.h"

#include <algorithm>
#include <array>
#include <optional>

#include "cube/pieces.h"
#include "cube/whole_cube.h"
#include "solver/validation.h"

namespace {

template <size_t N>
std::array<int32_t, N> Sorted(std::array<int32_t, N> colours) {
  std::sort(colours.begin(), colours.end());
  return colours;
}

// Index of the home slot whose colour set is `colours`, or -1.
template <size_t N, size_t M>
int HomeOf(const std::array<int32_t, N>& colours,
           const std::array<std::array<int32_t, N>, M>& homes) {
  const auto wanted = Sorted(colours);
  for (size_t i = 0; i < M; ++i)
    if (Sorted(homes[i]) == wanted) return static_cast<int>(i);
  return -1;
}

// Parity of a permutation given as slot -> piece: true when odd.
template <size_t M>
bool OddPermutation(const std::array<int, M>& perm) {
  std::array<bool, M> seen{};
  size_t transpositions = 0;
  for (size_t start = 0; start < M; ++start) {
    if (seen[start]) continue;
    size_t length = 0;
    for (size_t i = start; !seen[i]; i = static_cast<size_t>(perm[i])) {
      seen[i] = true;
      ++length;
    }
    transpositions += length - 1;
  }
  return transpositions % 2 == 1;
}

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
  // The cube held as the centres say it belongs.
  const Grid grid = whole_cube::Rotate(entered, *toStandard);

  std::array<int, 8> cornerPerm{};
  int twist = 0;
  for (size_t slot = 0; slot < pieces::kCorners.size(); ++slot) {
    const auto shown = pieces::ColoursAt(grid, pieces::kCorners[slot]);
    const int home = HomeOf(shown, pieces::kCornerHomeColours);
    if (home < 0) return d;  // cannot happen for a valid colour set
    cornerPerm[slot] = home;
    const auto& want = pieces::kCornerHomeColours[home];
    // Twist: which of the slot's stickers shows the piece's Top/Bottom colour.
    int t = 0;
    while (t < 3 && shown[t] != want[0]) ++t;
    twist += t;
    // The real piece shows its colours in this cyclic order, turned by t.
    if (shown[(t + 1) % 3] != want[1] || shown[(t + 2) % 3] != want[2])
      d.mirroredCorners.push_back(SlotBefore(*toStandard, slot));
  }
  d.cornerTwist = twist % 3;

  std::array<int, 12> edgePerm{};
  for (size_t slot = 0; slot < pieces::kEdges.size(); ++slot) {
    const auto shown = pieces::ColoursAt(grid, pieces::kEdges[slot]);
    const int home = HomeOf(shown, pieces::kEdgeHomeColours);
    if (home < 0) return d;
    edgePerm[slot] = home;
    if (shown[0] != pieces::kEdgeHomeColours[home][0]) ++d.flippedEdges;
  }

  d.cornerParityOdd = OddPermutation(cornerPerm);
  d.edgeParityOdd = OddPermutation(edgePerm);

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
