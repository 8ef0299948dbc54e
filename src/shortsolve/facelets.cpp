/*
 * Turns coloured stickers into pieces and pieces back into stickers, slot by slot. Reading
 * translates each colour into the face whose centre has it, then compares the faces a slot shows
 * with the home faces of the pieces, in each way a piece can lie there. Drawing starts from the
 * solved grid and overwrites the corner and edge stickers. Both directions use the same
 * orientation numbers, mirrored corners included.
 */
#include "shortsolve/facelets.h"

#include "cube/pieces.h"

namespace shortsolve {
namespace {

// Face index (by grid face) that shows each colour, or -1.
std::array<int, 8> FaceOfColour(const std::array<int32_t, 6>& faceColours) {
  // Starting from -1 keeps a colour that no face has from matching a home face later. When two
  // faces share a colour, the later face wins.
  std::array<int, 8> face{};
  face.fill(-1);
  for (int f = 0; f < 6; ++f)
    if (faceColours[f] >= 0 && faceColours[f] < 8) face[faceColours[f]] = f;
  return face;
}

template <size_t N>
std::array<int, N> FacesOf(const std::array<pieces::Facelet, N>& slot) {
  std::array<int, N> faces{};
  for (size_t k = 0; k < N; ++k) faces[k] = slot[k].face;
  return faces;
}

}  // namespace

std::optional<PieceCube> ReadPieces(const Grid& grid, const std::array<int32_t, 6>& faceColours) {
  const std::array<int, 8> faceOf = FaceOfColour(faceColours);
  // A colour outside 0..7 becomes -1, which equals no face index, so its slot ends in nullopt.
  const auto shownFace = [&](const pieces::Facelet& f) {
    const int32_t colour = grid[f.face][f.sticker];
    return colour >= 0 && colour < 8 ? faceOf[colour] : -1;
  };
  PieceCube cube;
  for (size_t slot = 0; slot < 8; ++slot) {
    std::array<int, 3> shown{};
    for (size_t k = 0; k < 3; ++k) shown[k] = shownFace(pieces::kCorners[slot][k]);
    bool found = false;
    for (size_t piece = 0; piece < 8 && !found; ++piece) {
      const std::array<int, 3> home = FacesOf(pieces::kCorners[piece]);
      for (uint8_t t = 0; t < 3 && !found; ++t) {
        // The piece's first sticker fixes t and the other two settle the direction: shown
        // {home[2], home[0], home[1]} gives orientation 1, while {home[1], home[0], home[2]} runs
        // in mirror order and gives 4.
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
    const int a = shownFace(pieces::kEdges[slot][0]);
    const int b = shownFace(pieces::kEdges[slot][1]);
    bool found = false;
    for (size_t piece = 0; piece < 12 && !found; ++piece) {
      const std::array<int, 2> home = FacesOf(pieces::kEdges[piece]);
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
  Grid grid = SolvedGrid();
  for (size_t slot = 0; slot < 8; ++slot) {
    const auto& colours = pieces::kCornerHomeColours[cube.cp[slot]];
    // With o = 1, slot stickers 0, 1, 2 take piece stickers 2, 0, 1; with o = 4 they take 1, 0, 2.
    const int o = cube.co[slot];
    for (int k = 0; k < 3; ++k) {
      // Slot sticker k shows the piece's sticker k - t (clockwise) or t - k.
      const int sticker = o < 3 ? (k - o + 3) % 3 : (o - 3 - k + 3) % 3;
      const pieces::Facelet& f = pieces::kCorners[slot][static_cast<size_t>(k)];
      grid[f.face][f.sticker] = colours[static_cast<size_t>(sticker)];
    }
  }
  for (size_t slot = 0; slot < 12; ++slot) {
    const auto& colours = pieces::kEdgeHomeColours[cube.ep[slot]];
    for (size_t k = 0; k < 2; ++k) {
      const pieces::Facelet& f = pieces::kEdges[slot][k];
      grid[f.face][f.sticker] = colours[k ^ cube.eo[slot]];
    }
  }
  return grid;
}

}  // namespace shortsolve
