// Scrambles typed in standard notation, and the cube they make.
//
// A scrambler holds the cube with White on top and Green in front (so Red on
// the right) and applies the moves so; the app holds the cube with Yellow on
// top and Green in front. A scramble is read in the scrambler's hold
// (notation::kScramblerHold, cube/move.h), which turns its moves into the
// cube's own frame: the scrambler's U is the app's Bottom face, R its Left
// face, and F and B stay. The cube it makes is the solved cube turned by
// those moves, as the app holds it: the scrambled cube turned over about the
// front-back axis.
#pragma once

#include <string_view>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/random_source.h"

namespace scramble {

// Reads a scramble as a scrambler writes it (notation::Read in the
// scrambler's hold). Never fails on any text: what it cannot read is the
// reading's fault.
notation::Reading Read(std::string_view text);

// The cube that `moves` (in the cube's own frame, as Read gives them) make
// from the solved cube.
Grid ScrambledCube(const std::vector<notation::Move>& moves);

// A scramble of `length` random moves drawn from `random` (any face but the
// last one, then X, X' or X2 as a scrambler writes it, each equally likely),
// in the cube's own frame: print it with notation::Print(moves,
// notation::kScramblerHold). Not a random state: for when no solver is at hand.
std::vector<notation::Move> RandomMoves(RandomSource& random, int length);

}  // namespace scramble
