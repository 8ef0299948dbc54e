// The look of the move pictures: sticker size and rounding, the colours and
// their colour-blind marks, the body colour and the light.
#pragma once

#include <algorithm>
#include <array>

#include "geometry.h"

namespace picgen {

inline constexpr double kStickerHalf = 0.41;   // half the sticker side; a cubie face is 1 x 1
inline constexpr double kStickerRound = 0.12;  // corner radius
inline constexpr double kBleed = 0.05;         // stickers reach this far under the body's edge
inline constexpr const char* kBodyColour = "#1d1f24";

struct Rgb {
  double r, g, b;
};
// RED, BLUE, GREEN, YELLOW, ORANGE, WHITE.
inline constexpr std::array<Rgb, 6> kColours = {{{0.89, 0.20, 0.20},
                                                 {0.13, 0.40, 0.85},
                                                 {0.13, 0.66, 0.33},
                                                 {0.98, 0.84, 0.18},
                                                 {0.99, 0.55, 0.12},
                                                 {0.96, 0.96, 0.94}}};

// Colour-blind aid, one small mark per colour: RED circle, BLUE square, GREEN
// triangle, YELLOW diamond, ORANGE cross, WHITE none.
enum class Mark { kCircle, kSquare, kTriangle, kDiamond, kCross, kNone };
inline constexpr std::array<Mark, 6> kMarks = {Mark::kCircle,  Mark::kSquare, Mark::kTriangle,
                                               Mark::kDiamond, Mark::kCross,  Mark::kNone};
inline constexpr std::array<const char*, 6> kMarkColours = {"#fff6", "#fff6", "#fff6",
                                                            "#0004", "#0004", ""};

// Lighter faces towards the light, upper left front.
inline double Shade(V3 n) {
  const V3 light = Normalized({-0.35, 1.0, 0.45});
  return std::min(1.0, 0.84 + 0.18 * std::max(0.0, Dot(n, light)));
}

}  // namespace picgen
