// Quarter turns of the six faces as permutations of a facelet grid. The one
// definition of the turns: MyCube and the solver both turn through here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"

namespace turns {

// A four-cycle a0 -> a1 -> a2 -> a3 -> a0 of a clockwise turn: afterwards
// a1 holds what a0 held, and so on.
using Cycle = std::array<notation::Facelet, 4>;

// Every clockwise face turn is five four-cycles: the corners and the edges of
// the face itself, then the three rows of neighbour stickers.
using FaceTurn = std::array<Cycle, 5>;

// By face index (Front, Right, Back, Left, Top, Bottom).
inline constexpr std::array<FaceTurn, 6> kTurns = {{
    // F
    {{{{{FRONT, 0}, {FRONT, 2}, {FRONT, 8}, {FRONT, 6}}},
      {{{FRONT, 1}, {FRONT, 5}, {FRONT, 7}, {FRONT, 3}}},
      {{{TOP, 6}, {RIGHT, 0}, {BOTTOM, 2}, {LEFT, 8}}},
      {{{TOP, 7}, {RIGHT, 3}, {BOTTOM, 1}, {LEFT, 5}}},
      {{{TOP, 8}, {RIGHT, 6}, {BOTTOM, 0}, {LEFT, 2}}}}},
    // R
    {{{{{RIGHT, 0}, {RIGHT, 2}, {RIGHT, 8}, {RIGHT, 6}}},
      {{{RIGHT, 1}, {RIGHT, 5}, {RIGHT, 7}, {RIGHT, 3}}},
      {{{FRONT, 2}, {TOP, 2}, {BACK, 6}, {BOTTOM, 2}}},
      {{{FRONT, 5}, {TOP, 5}, {BACK, 3}, {BOTTOM, 5}}},
      {{{FRONT, 8}, {TOP, 8}, {BACK, 0}, {BOTTOM, 8}}}}},
    // B
    {{{{{BACK, 0}, {BACK, 2}, {BACK, 8}, {BACK, 6}}},
      {{{BACK, 1}, {BACK, 5}, {BACK, 7}, {BACK, 3}}},
      {{{TOP, 0}, {LEFT, 6}, {BOTTOM, 8}, {RIGHT, 2}}},
      {{{TOP, 1}, {LEFT, 3}, {BOTTOM, 7}, {RIGHT, 5}}},
      {{{TOP, 2}, {LEFT, 0}, {BOTTOM, 6}, {RIGHT, 8}}}}},
    // L
    {{{{{LEFT, 0}, {LEFT, 2}, {LEFT, 8}, {LEFT, 6}}},
      {{{LEFT, 1}, {LEFT, 5}, {LEFT, 7}, {LEFT, 3}}},
      {{{TOP, 0}, {FRONT, 0}, {BOTTOM, 0}, {BACK, 8}}},
      {{{TOP, 3}, {FRONT, 3}, {BOTTOM, 3}, {BACK, 5}}},
      {{{TOP, 6}, {FRONT, 6}, {BOTTOM, 6}, {BACK, 2}}}}},
    // U
    {{{{{TOP, 0}, {TOP, 2}, {TOP, 8}, {TOP, 6}}},
      {{{TOP, 1}, {TOP, 5}, {TOP, 7}, {TOP, 3}}},
      {{{FRONT, 0}, {LEFT, 0}, {BACK, 0}, {RIGHT, 0}}},
      {{{FRONT, 1}, {LEFT, 1}, {BACK, 1}, {RIGHT, 1}}},
      {{{FRONT, 2}, {LEFT, 2}, {BACK, 2}, {RIGHT, 2}}}}},
    // D
    {{{{{BOTTOM, 0}, {BOTTOM, 2}, {BOTTOM, 8}, {BOTTOM, 6}}},
      {{{BOTTOM, 1}, {BOTTOM, 5}, {BOTTOM, 7}, {BOTTOM, 3}}},
      {{{FRONT, 6}, {RIGHT, 6}, {BACK, 6}, {LEFT, 6}}},
      {{{FRONT, 7}, {RIGHT, 7}, {BACK, 7}, {LEFT, 7}}},
      {{{FRONT, 8}, {RIGHT, 8}, {BACK, 8}, {LEFT, 8}}}}},
}};

namespace detail {

inline void Cycle4(int32_t& a0, int32_t& a1, int32_t& a2, int32_t& a3, bool reverse) {
  if (!reverse) {
    const int32_t t = a3;
    a3 = a2;
    a2 = a1;
    a1 = a0;
    a0 = t;
  } else {
    const int32_t t = a0;
    a0 = a1;
    a1 = a2;
    a2 = a3;
    a3 = t;
  }
}

// One face with its cells known at compile time, so every access is a fixed
// offset.
template <int Face>
inline void TurnFace(Grid& grid, bool reverse) {
  constexpr const FaceTurn& turn = kTurns[Face];
  [&]<size_t... I>(std::index_sequence<I...>) {
    (Cycle4(grid[turn[I][0].face][turn[I][0].sticker], grid[turn[I][1].face][turn[I][1].sticker],
            grid[turn[I][2].face][turn[I][2].sticker], grid[turn[I][3].face][turn[I][3].sticker],
            reverse),
     ...);
  }
  (std::make_index_sequence<5>{});
}

}  // namespace detail

// Quarter turn of `face` (0..5): clockwise as seen from outside the face, or
// counter-clockwise when `reverse`. Moves whatever values the cells hold.
// A face outside 0..5 turns nothing. Always inlined: the solver runs it on
// every token, and a call costs it about a tenth of its speed.
[[gnu::always_inline]] inline void Turn(Grid& grid, int face, bool reverse) {
  switch (face) {
    case FRONT:
      detail::TurnFace<FRONT>(grid, reverse);
      break;
    case RIGHT:
      detail::TurnFace<RIGHT>(grid, reverse);
      break;
    case BACK:
      detail::TurnFace<BACK>(grid, reverse);
      break;
    case LEFT:
      detail::TurnFace<LEFT>(grid, reverse);
      break;
    case TOP:
      detail::TurnFace<TOP>(grid, reverse);
      break;
    case BOTTOM:
      detail::TurnFace<BOTTOM>(grid, reverse);
      break;
    default:
      break;
  }
}

// Performs a move of the cube's own frame: its turns taken modulo 4, a
// counter-clockwise quarter as one turn. A face outside 0..5 turns nothing.
inline void Turn(Grid& grid, notation::Move move) {
  const int quarters = move.Clockwise();
  if (quarters == 3) {
    Turn(grid, move.face, true);
    return;
  }
  for (int q = 0; q < quarters; ++q) Turn(grid, move.face, false);
}

// `grid` turned by `moves` in order.
inline Grid Turned(Grid grid, const std::vector<notation::Move>& moves) {
  for (const notation::Move& move : moves) Turn(grid, move);
  return grid;
}

// Performs one exact move token ("F", "F'", ... "D'") on the grid. Returns
// false, turning nothing, for any other text (also "" and "f", "F2", "F''").
inline bool TurnToken(Grid& grid, std::string_view token) {
  const std::optional<notation::Move> move = notation::ParseToken(token);
  if (!move) return false;
  Turn(grid, move->face, move->turns < 0);
  return true;
}

// The six quarter turns FC, RC, BC, LC, TC, DC (Front, Right, Back, Left,
// Top, Bottom) as members of a class that keeps its facelet grid in a
// member `cube`, as the cube model and the solver both do: clockwise as seen
// from outside the face, counter-clockwise when `reverse`.
template <class Owner>
class FaceTurnMembers {
 public:
  void FC(bool reverse) { Turn(Cells(), FRONT, reverse); }
  void RC(bool reverse) { Turn(Cells(), RIGHT, reverse); }
  void BC(bool reverse) { Turn(Cells(), BACK, reverse); }
  void LC(bool reverse) { Turn(Cells(), LEFT, reverse); }
  void TC(bool reverse) { Turn(Cells(), TOP, reverse); }
  void DC(bool reverse) { Turn(Cells(), BOTTOM, reverse); }

 private:
  ::Grid& Cells() { return static_cast<Owner&>(*this).cube; }
};

}  // namespace turns
