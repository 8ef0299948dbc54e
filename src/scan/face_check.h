// Which face of the cube a reading shows, told by its centre, before the
// face is taken.
//
// A scan asks for the faces one by one. Each face offered (a camera frame,
// a photo) is checked first:
//  - a picture with no cube face in the guide (no grid of stickers: a wall,
//    a gradient, a camera's test pattern) is no face;
//  - a centre washed out by glare, or a face too dark to tell its colours,
//    leaves the face untold: the user is to tilt the cube away from the
//    light, or turn it towards the light;
//  - otherwise the centre's colour says which face it is. It is compared,
//    by hue and saturation alone (each face is lit differently), with the
//    typical look of every colour and with the centres of the faces taken
//    so far, under the light that makes the stickers seen so far look most
//    like sticker colours. White and yellow, which a warm light brings
//    close, are told apart by how colourful the centre is against the
//    whites and yellows among the stickers seen so far. A centre is taken
//    for another colour than the one asked only when it is clearly closer
//    to it: a face is never refused for a doubt, and a refused face is
//    named.
// The caller compares `centre` with the colour it asked for (another face)
// and with the faces taken (a face already read).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cube/grid.h"
#include "scan/face_reader.h"

namespace scan {

enum class FaceVerdict {
  kFace,       // a cube face: its centre shows `centre`
  kNoFace,     // no cube face in the guide
  kTooBright,  // the centre is washed out by glare: which face it is cannot be told
  kTooDark,    // the face is too dark to tell its colours
};

struct FaceCheck {
  FaceVerdict verdict = FaceVerdict::kNoFace;
  int32_t centre = -1;  // colour code of the centre (kFace), else -1
  // How much closer the centre is to `centre` than to the next colour
  // (CIEDE2000 at equal lightness); 0 unless kFace.
  float margin = 0;
  // Each sticker's doubt as its pixels show it (CellDoubt).
  std::array<Doubt, 9> doubts{};
  int DoubtfulCount() const;
};

// A centre is taken for another colour than the one asked for when it is
// closer to that colour by at least kOtherColourMargin plus
// kOtherColourSlack times its distance to it.
inline constexpr float kOtherColourMargin = 3.0f;
inline constexpr float kOtherColourSlack = 0.15f;

// The lights the check tries: gains on red and blue against green, a grid
// of kLightSteps x kLightSteps (a warm lamp half corrected by the camera is
// about 1.3 and 0.6).
inline constexpr int kLightSteps = 9;
inline constexpr int kLights = kLightSteps * kLightSteps;

// The faces taken so far, as the check uses them: their centres, and what
// all their stickers say of the light (worked out once, when built). Built
// again after each face taken.
class TakenFaces {
 public:
  TakenFaces();
  // `faces[f]` is the reading taken for face f when `taken[f]`;
  // `centreColours` are the faces' centre colours in face-index order.
  TakenFaces(const std::array<FaceReading, 6>& faces, const std::array<bool, 6>& taken,
             const std::array<int32_t, 6>& centreColours = kSolvedFaceColours);

 private:
  friend FaceCheck CheckFace(const FaceReading& reading, int32_t askedColour,
                             const TakenFaces& taken);
  std::array<int32_t, 6> centreColours_{};
  std::array<Linear, 6> centres_{};     // the taken centres (usable and not washed out)
  std::array<bool, 6> centreKnown_{};
  std::array<float, kLights> lightCost_{};  // of every light tried, from the taken centres
  std::vector<Linear> stickers_;            // the taken faces' other stickers that tell colours
};

// Checks `reading` as the face whose centre is `askedColour`.
FaceCheck CheckFace(const FaceReading& reading, int32_t askedColour, const TakenFaces& taken);

}  // namespace scan
