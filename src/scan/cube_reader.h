// Reading the whole cube from the readings of its six faces.
//
// The faces come in face-index order (Front, Right, Back, Left, Top,
// Bottom), each face's nine cells in sticker-index order (cube/grid.h).
// The reader:
//  1. takes each face's centre as the reference of that face's colour (a
//     centre washed out by glare starts from its colour's typical look);
//  2. gives each face its own exposure (a face turned towards the lamp is
//     brighter than one turned away; the light's colour is the same on all)
//     and estimates the exposures and the six colours' reflectances from
//     the stickers themselves, a few rounds, by medians;
//  3. scores every sticker against every colour as it would look under the
//     sticker's own face's exposure (CIEDE2000 distance in CIELAB), with
//     glare as white light added on top at a cost;
//  4. gives the 48 non-centre stickers to the six colours, exactly eight
//     each besides the centre, at the smallest total cost (a minimum-cost
//     assignment, not a nearest-colour guess per sticker);
//  5. checks the result as a cube: a possible colour set (every edge and
//     corner a real piece) that face turns can solve (edge flips, corner
//     twists, permutation parity, as the diagnosis checks them, on the
//     standard scheme held whichever way the centres say). If it is not,
//     the least sure stickers are given other colours, their second choices
//     first, in sets that keep nine of each colour, cheapest first, until
//     one is a solvable cube. Stickers that are sure never change.
// Every sticker keeps its confidence; the least sure ones are flagged for
// the user to check (outlined on the capture screen). A sticker whose
// pixels show a doubt (part of it another colour: a thumb, a shadow edge,
// glare; or a colour no sticker has) counts for less in the assignment, so
// that it takes the colour left over rather than move a clearly seen
// sticker, and is always flagged; a sticker the assignment moves off its
// own closest colour is flagged too. A cube the
// constraints cannot make solvable is refused with the reason, and the
// best reading is still returned so the user can correct it by hand.
#pragma once

#include <array>
#include <cstdint>

#include "cube/grid.h"
#include "scan/face_reader.h"
#include "cube/diagnosis.h"

namespace scan {

enum class CubeStatus {
  kRead,     // a solvable cube
  kRefused,  // see CubeRefusal
};

enum class CubeRefusal {
  kNone,
  kUnreadableCentre,  // a face's centre cell could not be read (`faces` says which)
  kSameCentres,       // two faces' centres look alike: one face shown twice (`faces`)
  kImpossible,        // no close alternative is a solvable cube (`diagnosis` says why)
};

struct CubeReading {
  CubeStatus status = CubeStatus::kRefused;
  CubeRefusal refusal = CubeRefusal::kNone;
  // The colour codes read, in grid order; centres are the given centre
  // colours. Also filled when refused (the best reading found).
  Grid colours{};
  // 0 (a guess) .. 1 (clear): how far the colour read is ahead of the
  // sticker's next best colour. Centres are 1.
  std::array<std::array<float, 9>, 6> confidence{};
  // The stickers to outline for the user's check: low confidence, or changed
  // by the cube's constraints.
  std::array<std::array<bool, 9>, 6> leastSure{};
  // Each sticker's next best colour (its own colour for centres).
  Grid secondChoice{};
  // Why a sticker is not sure, where its pixels or its colour say so (a
  // finger over part of it, glare, a shadow edge, the dark); such stickers
  // are always least sure. kNone for the rest and for centres.
  std::array<std::array<Doubt, 9>, 6> doubt{};
  // Stickers the constraints moved to their second choice.
  int corrected = 0;
  // Faces behind kUnreadableCentre / kSameCentres (face indices, -1 unused).
  std::array<int, 2> faces = {-1, -1};
  // The diagnosis of `colours`.
  Diagnosis diagnosis;

  int LeastSureCount() const;
};

// Typical sticker colours by colour code (sRGB under daylight): the
// starting reference of a colour whose centre is washed out by glare, or not
// seen yet.
inline constexpr std::array<std::array<uint8_t, 3>, 6> kTypicalColours = {
    {{200, 20, 35}, {10, 80, 200}, {10, 165, 75}, {250, 215, 10}, {250, 105, 10}, {240, 240, 235}}};

// Confidence below which a sticker is flagged least sure.
inline constexpr float kLeastSureConfidence = 0.35f;

// Reads the cube. `centreColours` are the colour codes of the six faces'
// centres in face-index order (the colours the scan asked for; the
// standard scheme by default).
CubeReading ReadCube(const std::array<FaceReading, 6>& faces,
                     const std::array<int32_t, 6>& centreColours = kSolvedFaceColours);

}  // namespace scan
