// A first guess at the colours of the faces taken so far, while a scan is
// still going: the scan screen shows each face's nine colours as soon as
// the face is taken, before the other faces (and so the light and every
// colour's own look) are known. The whole cube is read by ReadCube once all
// six faces are in; its reading replaces this guess.
//
// The guess: each colour's reference is the centre of its face when that
// face is taken, else the colour's typical look (kTypicalColours) under the
// light the taken centres show; the taken stickers go to the colours at the
// smallest total CIEDE2000 distance (lightness counting half, since faces
// are lit differently) with at most eight of each colour besides the
// centre, as a real cube has.
#pragma once

#include <array>
#include <cstdint>

#include "cube/grid.h"
#include "scan/face_reader.h"

namespace scan {

// `faces[f]` is read when `taken[f]`. The result holds the guessed colour
// codes of the taken faces' stickers (-1 for a cell that could not be read),
// -1 for every sticker of the other faces, and the given centre colours.
Grid GuessTakenFaces(const std::array<FaceReading, 6>& faces, const std::array<bool, 6>& taken,
                     const std::array<int32_t, 6>& centreColours = kSolvedFaceColours);

}  // namespace scan
