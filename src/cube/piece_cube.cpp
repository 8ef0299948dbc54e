/*
 * Converts between a facelet grid and a permutation-plus-orientation form of the cube, and does
 * the algebra on that form. Reading matches the faces shown in each slot against the home faces of
 * the pieces; drawing runs the same mapping backwards onto a solved grid. Products and inverses
 * work slot by slot, with corner orientations composed through a six-by-six table built at compile
 * time. The move table joins the two levels: each turn is made on a solved grid and read back as
 * pieces.
 */
#include "cube/piece_cube.h"

#include "cube/pieces.h"
#include "cube/turns.h"

namespace pieces {
namespace {

// A corner orientation as a map from slot sticker k to piece sticker:
// t in 0..2 is k -> k - t, 3 + t is k -> t - k.
constexpr uint8_t Rot(int t) {
  // C++ remainders keep the sign of the dividend, so 3 is added before the second remainder: t =
  // -1 gives 2.
  return static_cast<uint8_t>((t % 3 + 3) % 3);
}
constexpr uint8_t Ref(int t) {
  return static_cast<uint8_t>(3 + (t % 3 + 3) % 3);
}

constexpr uint8_t InverseTwist(uint8_t o) {
  // A reflection undoes itself, since t - (t - k) = k; a rotation by t is undone by one of -t.
  return o < 3 ? Rot(-o) : o;
}

}  // namespace

// a after b, as maps of sticker indices, for every pair.
constexpr std::array<std::array<uint8_t, 6>, 6> kTwistProduct = [] {
  std::array<std::array<uint8_t, 6>, 6> table{};
  for (int a = 0; a < 6; ++a)
    for (int b = 0; b < 6; ++b) {
      const int ta = a % 3;
      const int tb = b % 3;
      // Substituting b's map into a's gives each case. For a = 4 (k -> 1 - k) and b = 5 (k -> 2 -
      // k), a after b is k -> k - 1, which is Rot(2 - 1) = 1.
      table[static_cast<size_t>(a)][static_cast<size_t>(b)] =
          a < 3 ? (b < 3 ? Rot(ta + tb) : Ref(tb - ta)) : (b < 3 ? Ref(ta + tb) : Rot(tb - ta));
    }
  return table;
}();

uint8_t ComposeCornerTwist(uint8_t a, uint8_t b) {
  // Both arguments must be below 6, because the lookup does no range check.
  return kTwistProduct[a][b];
}

namespace {

// `r` must be a different object from `a` and `b`: entries of `a` are still read after the first
// ones of `r` are written.
void MultiplyCornersInto(const PieceCube& a, const PieceCube& b, PieceCube& r) {
  for (size_t i = 0; i < 8; ++i) {
    r.cp[i] = a.cp[b.cp[i]];
    r.co[i] = kTwistProduct[a.co[b.cp[i]]][b.co[i]];
  }
}

void MultiplyEdgesInto(const PieceCube& a, const PieceCube& b, PieceCube& r) {
  for (size_t i = 0; i < 12; ++i) {
    r.ep[i] = a.ep[b.ep[i]];
    r.eo[i] = a.eo[b.ep[i]] ^ b.eo[i];
  }
}

}  // namespace

PieceCube Multiply(const PieceCube& a, const PieceCube& b) {
  PieceCube r;
  MultiplyCornersInto(a, b, r);
  MultiplyEdgesInto(a, b, r);
  return r;
}

PieceCube MultiplyCorners(const PieceCube& a, const PieceCube& b) {
  // Starts as the solved cube, so the edges stay solved.
  PieceCube r;
  MultiplyCornersInto(a, b, r);
  return r;
}

PieceCube MultiplyEdges(const PieceCube& a, const PieceCube& b) {
  PieceCube r;
  MultiplyEdgesInto(a, b, r);
  return r;
}

PieceCube Inverse(const PieceCube& c) {
  PieceCube r;
  for (size_t j = 0; j < 8; ++j) {
    // Needs `cp` to be a permutation, so that every slot of `r` is written once.
    r.cp[c.cp[j]] = static_cast<uint8_t>(j);
    r.co[c.cp[j]] = InverseTwist(c.co[j]);
  }
  for (size_t j = 0; j < 12; ++j) {
    r.ep[c.ep[j]] = static_cast<uint8_t>(j);
    // A flip is its own inverse under the XOR used in products, so it only moves to the new slot.
    r.eo[c.ep[j]] = c.eo[j];
  }
  return r;
}

const std::array<PieceCube, kMoves>& MoveCubes() {
  // Built once, on the first call, and shared by every later one.
  static const std::array<PieceCube, kMoves> cubes = [] {
    std::array<PieceCube, kMoves> all{};
    for (int move = 0; move < kMoves; ++move) {
      Grid grid = SolvedGrid();
      turns::Turn(grid, notation::MoveOfFaceTurnCode(move));
      // Dereferenced without a check because a turned solved grid shows only real pieces.
      all[static_cast<size_t>(move)] = *ReadPieces(grid);
    }
    return all;
  }();
  return cubes;
}

bool OddCornerPermutation(const PieceCube& c) {
  return OddPermutation(c.cp);
}
bool OddEdgePermutation(const PieceCube& c) {
  return OddPermutation(c.ep);
}

namespace {

// Face index (by grid face) that shows each colour, or -1.
std::array<int, 8> FaceOfColour(const std::array<int32_t, 6>& faceColours) {
  std::array<int, 8> face{};
  face.fill(-1);
  for (int f = 0; f < 6; ++f)
    if (faceColours[f] >= 0 && faceColours[f] < 8) face[faceColours[f]] = f;
  return face;
}

template <size_t N>
std::array<int, N> FacesOf(const std::array<Facelet, N>& slot) {
  std::array<int, N> faces{};
  for (size_t k = 0; k < N; ++k) faces[k] = slot[k].face;
  return faces;
}

}  // namespace

std::optional<PieceCube> ReadPieces(const Grid& grid, const std::array<int32_t, 6>& faceColours) {
  const std::array<int, 8> faceOf = FaceOfColour(faceColours);
  const auto shownFace = [&](const Facelet& f) {
    const int32_t colour = grid[f.face][f.sticker];
    return colour >= 0 && colour < 8 ? faceOf[colour] : -1;
  };
  PieceCube cube;
  // Slots are matched independently, so one piece may be found in two slots and `cp` need not be a
  // permutation.
  for (size_t slot = 0; slot < 8; ++slot) {
    std::array<int, 3> shown{};
    for (size_t k = 0; k < 3; ++k) shown[k] = shownFace(kCorners[slot][k]);
    bool found = false;
    for (size_t piece = 0; piece < 8 && !found; ++piece) {
      const std::array<int, 3> home = FacesOf(kCorners[piece]);
      for (uint8_t t = 0; t < 3 && !found; ++t) {
        // Sticker t must show the piece's first face; the other two then decide the sense. With
        // home faces (x, y, z), shown (z, x, y) gives 1 and the mirrored (y, x, z) gives 4.
        if (shown[t] != home[0]) continue;
        if (shown[(t + 1) % 3] == home[1] && shown[(t + 2) % 3] == home[2]) {
          cube.co[slot] = t;
        } else if (shown[(t + 2) % 3] == home[1] && shown[(t + 1) % 3] == home[2]) {
          cube.co[slot] = static_cast<uint8_t>(3 + t);
        } else {
          continue;
        }
        cube.cp[slot] = static_cast<uint8_t>(piece);
        found = true;
      }
    }
    if (!found) return std::nullopt;
  }
  for (size_t slot = 0; slot < 12; ++slot) {
    const int a = shownFace(kEdges[slot][0]);
    const int b = shownFace(kEdges[slot][1]);
    bool found = false;
    for (size_t piece = 0; piece < 12 && !found; ++piece) {
      const std::array<int, 2> home = FacesOf(kEdges[piece]);
      if (a == home[0] && b == home[1]) {
        cube.eo[slot] = 0;
      } else if (a == home[1] && b == home[0]) {
        cube.eo[slot] = 1;
      } else {
        continue;
      }
      cube.ep[slot] = static_cast<uint8_t>(piece);
      found = true;
    }
    if (!found) return std::nullopt;
  }
  return cube;
}

Grid DrawPieces(const PieceCube& cube) {
  // Supplies the centres; the loops overwrite the other 48 stickers.
  Grid grid = SolvedGrid();
  for (size_t slot = 0; slot < 8; ++slot) {
    const auto& colours = kCornerHomeColours[cube.cp[slot]];
    const int o = cube.co[slot];
    for (int k = 0; k < 3; ++k) {
      // Slot sticker k shows the piece's sticker k - t (clockwise) or t - k.
      const int sticker = o < 3 ? (k - o + 3) % 3 : (o - 3 - k + 3) % 3;
      const Facelet& f = kCorners[slot][static_cast<size_t>(k)];
      grid[f.face][f.sticker] = colours[static_cast<size_t>(sticker)];
    }
  }
  for (size_t slot = 0; slot < 12; ++slot) {
    const auto& colours = kEdgeHomeColours[cube.ep[slot]];
    for (size_t k = 0; k < 2; ++k) {
      const Facelet& f = kEdges[slot][k];
      // A flip of 1 swaps indices 0 and 1.
      grid[f.face][f.sticker] = colours[k ^ cube.eo[slot]];
    }
  }
  return grid;
}

}  // namespace pieces
