// Uniformly random solvable cubes, the same ones for a given seed: every
// arrangement of the pieces that face turns can reach is equally likely.
#pragma once

#include "shortsolve/piece_cube.h"
#include "solver/random_source.h"

namespace shortsolve {

PieceCube RandomCube(RandomSource& random);

}  // namespace shortsolve
