/*
 * Picks corner and edge permutations, corrects the parity if they disagree, then picks
 * orientations; the correcting swap maps unreachable arrangements one to one onto reachable ones,
 * which keeps the draw uniform.
 */
#include "shortsolve/random_cube.h"

#include <utility>

#include "shortsolve/coordinates.h"

namespace shortsolve {

PieceCube RandomCube(RandomSource& random) {
  PieceCube cube;
  CPerm::Set(cube, random.Below(CPerm::kSize));
  for (int i = 11; i > 0; --i)
    std::swap(cube.ep[static_cast<size_t>(i)], cube.ep[static_cast<size_t>(random.Below(i + 1))]);
  // Face turns change both permutations' parities together.
  if (OddCornerPermutation(cube) != OddEdgePermutation(cube)) std::swap(cube.ep[10], cube.ep[11]);
  Twist::Set(cube, random.Below(Twist::kSize));
  Flip::Set(cube, random.Below(Flip::kSize));
  return cube;
}

}  // namespace shortsolve
