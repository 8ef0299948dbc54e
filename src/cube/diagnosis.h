// Whether a grid with a possible colour set (it passes the colour-set
// validation) can be solved by face turns, and if not, why.
//
// Pieces are identified by their colour sets and sent home as in the
// standard colour scheme the solver works in (Front GREEN, Right ORANGE,
// Back BLUE, Left RED, Top YELLOW, Bottom WHITE). Face turns keep four
// things unchanged, so a grid that breaks one of them can never be solved:
//  - an even number of edges is flipped (edge orientation parity);
//  - the corner twists add up to a multiple of three;
//  - the corner and edge permutations have the same parity (a single swap
//    of two pieces breaks it);
//  - every corner shows its colours in the clockwise order of the real piece
//    (a corner with two stickers exchanged shows them in mirror order).
// Face turns never move centres, so centres outside the standard scheme
// also leave the cube unsolvable for the solver: it solves towards the
// standard colours whatever the centres show.
//
// Pieces are judged only in the frame the centres give. Centres that are the
// standard scheme on a cube held another way (a whole-cube rotation of it)
// give that frame: the grid is turned back to the standard one first, and
// what is said of a corner slot is said of the slot as entered. Centres that
// no way of holding the cube brings to the standard scheme give no frame:
// nothing is said about the pieces then.
#pragma once

#include <vector>

#include "cube/grid.h"

enum class Invariant {
  kFlippedEdge,     // odd number of flipped edges
  kTwistedCorner,   // corner twist sum not divisible by three
  kSwappedPieces,   // corner and edge permutation parities differ
  kMirroredCorner,  // a corner's stickers are in mirror order
};

struct Diagnosis {
  bool validColours = false;     // the grid passes the colour-set validation
  bool centresStandard = false;  // the six centres show the standard scheme
  // The centres show the standard scheme on the cube held another way; then
  // the faces that show the GREEN and the YELLOW centre, which belong in
  // front and on top (-1 otherwise).
  bool centresTurned = false;
  int greenCentreFace = -1;
  int yellowCentreFace = -1;
  // Broken invariants, in the order of the enum. Empty when the colour set is
  // not valid or the centres give no frame (nothing else is worked out then).
  std::vector<Invariant> broken;
  // Valid colours, no broken invariant and standard centres: the solver will
  // solve it.
  bool solvable = false;

  // Details behind `broken`.
  int flippedEdges = 0;  // number of flipped edges
  int cornerTwist = 0;   // sum of the corner twists, mod 3 (not judged while a
                         // corner is mirrored: such a corner has no real twist)
  bool cornerParityOdd = false;
  bool edgeParityOdd = false;
  std::vector<int> mirroredCorners;  // slots (pieces::kCorners, as entered) in mirror order

  bool Has(Invariant invariant) const;
};

Diagnosis Diagnose(const Grid& grid);

// Short identifier of an invariant: "flippedEdge", "twistedCorner",
// "swappedPieces", "mirroredCorner".
const char* InvariantId(Invariant invariant);
