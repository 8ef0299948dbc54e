// Random-state scrambles, as official scrambles are made: a uniformly random
// solvable cube (RandomCube), solved by the short solver; the scramble is
// that solution undone, so turning a solved cube by it gives the random
// cube. It is written in standard notation (U R F D L B, X2 for a half turn,
// X' for a counter-clockwise quarter turn) for a cube held as scramblers
// hold it, White on top and Green in front (cube/scramble.h), at most 21
// moves, never two turns of one face in a row.
//
// A state that a single move (or none) solves is no scramble: it is drawn
// again, so every scramble needs at least two moves.
//
// The same seed of the random source gives the same scrambles on every
// platform (the solver's search is deterministic, see README.md).
#pragma once

#include <string>

#include "cube/grid.h"
#include "cube/piece_cube.h"
#include "cube/random_source.h"
#include "shortsolve/short_solver.h"

namespace shortsolve {

// The piece level is the cube's (cube/piece_cube.h).
using namespace pieces;

struct RandomStateScramble {
  PieceCube state;   // the random cube
  Grid cube{};       // `state` as the app holds it (Yellow on top, Green in front)
  std::string text;  // the moves, single spaces between, in the scrambler's hold
  int length = 0;    // moves in `text`
};

// Draws a random state from `random` and makes its scramble.
RandomStateScramble MakeRandomStateScramble(const ShortSolver& solver, RandomSource& random);

// Whether no move or a single face turn solves `cube`.
bool WithinOneMove(const PieceCube& cube);

// The scramble that undoes `solution` (face-turn codes in the app's hold, as
// the solver gives them), in the scrambler's hold.
std::string ScrambleUndoing(const std::vector<uint8_t>& solution);

}  // namespace shortsolve
