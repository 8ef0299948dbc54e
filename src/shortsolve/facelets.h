// Facelets to pieces and back: reads which piece sits in every slot of a
// facelet grid (cube/grid.h) and how it is turned, and draws a piece cube as
// a grid in the standard colours.
//
// A sticker's colour names the face whose centre shows it in `faceColours`
// (by grid face index; the standard scheme by default), so a cube held in
// any orientation reads as the same pieces relative to its own centres.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "cube/grid.h"
#include "shortsolve/piece_cube.h"

namespace shortsolve {

// The pieces of `grid`, or nothing when a slot shows colours that no piece
// has (two stickers of one colour, or of opposite faces). A corner whose
// colours run in mirror order reads with an orientation of 3 or more; the
// diagnosis refuses such grids before they are searched. The grid's centres
// are not looked at.
std::optional<PieceCube> ReadPieces(const Grid& grid,
                                    const std::array<int32_t, 6>& faceColours = kSolvedFaceColours);

// The grid that shows `cube` in the standard colours, centres included.
Grid DrawPieces(const PieceCube& cube);

}  // namespace shortsolve
