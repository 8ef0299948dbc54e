// Uniformly random solvable cubes, the same ones for a given seed: every
// arrangement of the pieces that face turns can reach is equally likely.
#pragma once

#include "cube/piece_cube.h"
#include "cube/random_source.h"

namespace shortsolve {

// The piece level is the cube's (cube/piece_cube.h).
using namespace pieces;

PieceCube RandomCube(RandomSource& random);

}  // namespace shortsolve
