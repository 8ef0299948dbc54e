// The pieces of the cube as the stickers they carry: 8 corners, 12 edges and
// 6 centres, as (face index, sticker index) cells of the facelet grid.
//
// Two listings of the same pieces:
//  - kCornerPieces / kEdgePieces: Front and Back stickers first where a piece
//    has one, in the order of the piece table of the cube model
//    (F0 U6 L2, F2 U8 R0, ...; F1 U7, F3 L5, ...).
//  - kCorners / kEdges: the oriented listing used to reason about twists and
//    flips. Every corner starts with its Top or Bottom sticker and goes on
//    clockwise as seen from outside the corner; every edge starts with its
//    Top or Bottom sticker, or, for a middle-layer edge, with its Front or
//    Back sticker. The solved cube shows each piece's home colours in this
//    order (kCornerHomeColours, kEdgeHomeColours).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cube/grid.h"
#include "cube/notation.h"

namespace pieces {

// Sticker positions and face names are the notation's; these names stay
// here for code that reaches them through the piece table.
using notation::Facelet;
using notation::kFaceNames;

using Corner = std::array<Facelet, 3>;
using Edge = std::array<Facelet, 2>;

// The piece table of the cube model, in its order.
inline constexpr std::array<Corner, 8> kCornerPieces = {{
    {{{FRONT, 0}, {TOP, 6}, {LEFT, 2}}},
    {{{FRONT, 2}, {TOP, 8}, {RIGHT, 0}}},
    {{{FRONT, 6}, {BOTTOM, 0}, {LEFT, 8}}},
    {{{FRONT, 8}, {BOTTOM, 2}, {RIGHT, 6}}},
    {{{BACK, 0}, {TOP, 2}, {RIGHT, 2}}},
    {{{BACK, 2}, {TOP, 0}, {LEFT, 0}}},
    {{{BACK, 6}, {BOTTOM, 8}, {RIGHT, 8}}},
    {{{BACK, 8}, {BOTTOM, 6}, {LEFT, 6}}},
}};

inline constexpr std::array<Edge, 12> kEdgePieces = {{
    {{{FRONT, 1}, {TOP, 7}}},
    {{{FRONT, 3}, {LEFT, 5}}},
    {{{FRONT, 5}, {RIGHT, 3}}},
    {{{FRONT, 7}, {BOTTOM, 1}}},
    {{{BACK, 1}, {TOP, 1}}},
    {{{BACK, 3}, {RIGHT, 5}}},
    {{{BACK, 5}, {LEFT, 3}}},
    {{{BACK, 7}, {BOTTOM, 7}}},
    {{{TOP, 3}, {LEFT, 1}}},
    {{{TOP, 5}, {RIGHT, 1}}},
    {{{BOTTOM, 3}, {LEFT, 7}}},
    {{{BOTTOM, 5}, {RIGHT, 7}}},
}};

// Centre sticker of every face, by face index.
inline constexpr std::array<Facelet, 6> kCentres = {{
    {FRONT, 4},
    {RIGHT, 4},
    {BACK, 4},
    {LEFT, 4},
    {TOP, 4},
    {BOTTOM, 4},
}};

// Oriented corners: Top/Bottom sticker first, then clockwise seen from
// outside. Slots UFR UFL UBL UBR DFR DFL DBL DBR (U Top, D Bottom).
inline constexpr std::array<Corner, 8> kCorners = {{
    {{{TOP, 8}, {RIGHT, 0}, {FRONT, 2}}},
    {{{TOP, 6}, {FRONT, 0}, {LEFT, 2}}},
    {{{TOP, 0}, {LEFT, 0}, {BACK, 2}}},
    {{{TOP, 2}, {BACK, 0}, {RIGHT, 2}}},
    {{{BOTTOM, 2}, {FRONT, 8}, {RIGHT, 6}}},
    {{{BOTTOM, 0}, {LEFT, 8}, {FRONT, 6}}},
    {{{BOTTOM, 6}, {BACK, 8}, {LEFT, 6}}},
    {{{BOTTOM, 8}, {RIGHT, 8}, {BACK, 6}}},
}};

// Oriented edges: Top/Bottom sticker first, or Front/Back for the middle
// layer. Slots UR UF UL UB DR DF DL DB FR FL BL BR.
inline constexpr std::array<Edge, 12> kEdges = {{
    {{{TOP, 5}, {RIGHT, 1}}},
    {{{TOP, 7}, {FRONT, 1}}},
    {{{TOP, 3}, {LEFT, 1}}},
    {{{TOP, 1}, {BACK, 1}}},
    {{{BOTTOM, 5}, {RIGHT, 7}}},
    {{{BOTTOM, 1}, {FRONT, 7}}},
    {{{BOTTOM, 3}, {LEFT, 7}}},
    {{{BOTTOM, 7}, {BACK, 7}}},
    {{{FRONT, 5}, {RIGHT, 3}}},
    {{{FRONT, 3}, {LEFT, 5}}},
    {{{BACK, 5}, {LEFT, 3}}},
    {{{BACK, 3}, {RIGHT, 5}}},
}};

// Colours of a piece's stickers on the solved cube, in the piece's listed order.
template <std::size_t N>
constexpr std::array<int32_t, N> HomeColours(const std::array<Facelet, N>& piece) {
  std::array<int32_t, N> colours{};
  for (std::size_t i = 0; i < N; ++i) colours[i] = kSolvedFaceColours[piece[i].face];
  return colours;
}

// The colours that the solved cube shows on each oriented piece.
inline constexpr std::array<std::array<int32_t, 3>, 8> kCornerHomeColours = [] {
  std::array<std::array<int32_t, 3>, 8> all{};
  for (std::size_t i = 0; i < 8; ++i) all[i] = HomeColours(kCorners[i]);
  return all;
}();

inline constexpr std::array<std::array<int32_t, 2>, 12> kEdgeHomeColours = [] {
  std::array<std::array<int32_t, 2>, 12> all{};
  for (std::size_t i = 0; i < 12; ++i) all[i] = HomeColours(kEdges[i]);
  return all;
}();

// The colours a grid shows on a piece, in the piece's listed order.
template <std::size_t N>
constexpr std::array<int32_t, N> ColoursAt(const Grid& grid, const std::array<Facelet, N>& piece) {
  std::array<int32_t, N> colours{};
  for (std::size_t i = 0; i < N; ++i) colours[i] = At(grid, piece[i]);
  return colours;
}

}  // namespace pieces
