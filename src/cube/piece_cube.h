// The cube as pieces: which corner and which edge sits in every slot, and how
// each is turned there, read off a facelet grid and drawn back as one. This
// is the level on which moves and symmetries are composed, the diagnosis
// judges a cube (cube/diagnosis.h) and the short solver reads its
// coordinates.
//
// Slots are those of cube/pieces.h: corners UFR UFL UBL UBR DFR DFL DBL DBR
// (pieces::kCorners) and edges UR UF UL UB DR DF DL DB FR FL BL BR
// (pieces::kEdges), each with its stickers in the listed order. A piece is
// named by its home slot.
//
// Representation ("replaced by"): slot i holds piece cp[i]. Its orientation
// co[i] says which of the piece's stickers shows on which of the slot's: for
// co = t in 0..2 the piece's first sticker (its Top or Bottom one) lies on
// the slot's sticker t and the others follow clockwise; for co = 3 + t the
// first lies on sticker t and the others follow anticlockwise, which only a
// mirror image of the cube shows (the reflections among the symmetries).
// Edges: eo[i] = 1 when the piece's first sticker lies on the slot's second.
//
// a * b is "a, then b": (a * b).cp[i] = a.cp[b.cp[i]]. A cube turned by a move
// is cube * MoveCube(move).
//
// Reading a grid. A sticker's colour names the face whose centre shows it in
// `faceColours` (by grid face index; the standard scheme by default), so a
// cube held in any orientation reads as the same pieces relative to its own
// centres.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"

namespace pieces {

struct PieceCube {
  std::array<uint8_t, 8> cp{0, 1, 2, 3, 4, 5, 6, 7};
  std::array<uint8_t, 8> co{};
  std::array<uint8_t, 12> ep{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::array<uint8_t, 12> eo{};

  bool operator==(const PieceCube&) const = default;
};

// Corner slots and edge slots by name.
enum CornerSlot : uint8_t { UFR, UFL, UBL, UBR, DFR, DFL, DBL, DBR };
enum EdgeSlot : uint8_t { UR, UF, UL, UB, DR, DF, DL, DB, FR, FL, BL, BR };

// The 18 face turns by face-turn code (cube/move.h): move = 3 * face +
// (quarter turns - 1), faces in the order of facelet strings, U R F D L B
// (notation::kUrfdlbFaces). Faces f and f + 3 are opposite; face % 3 is the
// axis.
constexpr int kMoves = notation::kFaceTurnCodes;
enum Face : uint8_t { kU, kR, kF, kD, kL, kB };
constexpr int FaceOf(int move) {
  return move / 3;
}
constexpr int AxisOf(int move) {
  return move / 3 % 3;
}
constexpr int QuartersOf(int move) {
  return move % 3 + 1;
}
constexpr int InverseMove(int move) {
  return move - move % 3 + (2 - move % 3);
}

PieceCube Multiply(const PieceCube& a, const PieceCube& b);
PieceCube Inverse(const PieceCube& c);
// Only the corners, or only the edges, of a * b; the other pieces are those
// of the solved cube. Enough for a coordinate that reads one kind of piece,
// for about half the work (the tables are built with these).
PieceCube MultiplyCorners(const PieceCube& a, const PieceCube& b);
PieceCube MultiplyEdges(const PieceCube& a, const PieceCube& b);

// Composition of two corner orientations: the orientation in slot i of a * b
// from a's orientation in slot b.cp[i] and b's in slot i.
uint8_t ComposeCornerTwist(uint8_t a, uint8_t b);

// The piece cube of each face turn, taken from the grid turns (cube/turns.h),
// so both levels turn alike by construction.
const std::array<PieceCube, kMoves>& MoveCubes();
inline const PieceCube& MoveCube(int move) {
  return MoveCubes()[static_cast<size_t>(move)];
}

// Parity of the corner and of the edge permutation (true when odd).
bool OddCornerPermutation(const PieceCube& c);
bool OddEdgePermutation(const PieceCube& c);

// The pieces of `grid`, or nothing when a slot shows colours that no piece
// has (two stickers of one colour, or of opposite faces). A corner whose
// colours run in mirror order reads with an orientation of 3 or more; the
// diagnosis refuses such grids. The grid's centres are not looked at.
std::optional<PieceCube> ReadPieces(const Grid& grid,
                                    const std::array<int32_t, 6>& faceColours = kSolvedFaceColours);

// The grid that shows `cube` in the standard colours, centres included.
Grid DrawPieces(const PieceCube& cube);

// Parity of a permutation (true when odd).
template <size_t N>
constexpr bool OddPermutation(const std::array<uint8_t, N>& perm) {
  int inversions = 0;
  for (size_t i = 0; i < N; ++i)
    for (size_t j = i + 1; j < N; ++j)
      if (perm[i] > perm[j]) ++inversions;
  return inversions % 2 == 1;
}

}  // namespace pieces
