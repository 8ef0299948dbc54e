// Scrambles typed in standard notation, and the cube they make.
//
// Notation. Moves are face turns F R B L U D, in either case: a letter alone
// is a clockwise quarter turn seen from outside that face, with a prime
// (' or ’ or ′) counter-clockwise, with 2 a half turn (2' and '2 too). Moves
// are separated by spaces, tabs, line breaks or commas, or written one after
// another ("RUR'U'"). Wide turns (Rw, 2R, 3Rw), whole-cube rotations (x y z)
// and slice moves (M E S) are refused by name; anything else is not a move.
// The first fault stops the reading and is reported with its place.
//
// The cube. A scrambler holds the cube with White on top and Green in
// front (so Red on the right) and applies the moves so; the app holds the
// cube with Yellow on top and Green in front (cube/notation.h). The cube a
// scramble makes is the scrambled cube as the app holds it: turned over
// about the front-back axis, so that the scrambler's U is the app's Bottom
// face, R its Left face, and F and B stay.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cube/grid.h"
#include "cube/notation.h"

namespace scramble {

enum class Fault {
  kNone,
  kEmpty,      // no move at all
  kWideTurn,   // Rw, Uw2, 2R, 3Rw ...: more than one layer
  kRotation,   // x, y, z: the whole cube
  kSliceMove,  // M, E, S: a middle layer
  kNotAMove,   // anything else
};

// The longest quote of a faulty move kept in Reading::token; a longer one
// ends in "…".
inline constexpr size_t kMaxQuotedBytes = 16;

struct Reading {
  // The moves as quarter turns of the faces named as written (the
  // scrambler's frame): a half turn is two.
  std::vector<notation::QuarterTurn> turns;
  int moves = 0;  // moves read (before the fault, if any)
  Fault fault = Fault::kNone;
  // The move at fault: its number (1 for the first move), its text as
  // written (shortened to kMaxQuotedBytes), and where it stands in the text
  // (byte offset and length, unshortened).
  int position = 0;
  std::string token;
  size_t offset = 0;
  size_t length = 0;

  bool ok() const { return fault == Fault::kNone; }
};

// Reads a scramble. Never fails on any text: what it cannot read is the
// reading's fault.
Reading Read(std::string_view text);

// The cube that `turns` (as written, in the scrambler's frame) make from the
// solved cube, as the app holds it.
Grid ScrambledCube(const std::vector<notation::QuarterTurn>& turns);

}  // namespace scramble
