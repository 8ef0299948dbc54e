// Colour arithmetic of the reader: 8-bit sRGB to linear light, linear sRGB
// to CIELAB (D65 white) and the CIEDE2000 colour difference.
//
// Linear values are relative to full scale (0 black, 1 the brightest value a
// frame can hold); Lab follows the usual scale (L 0..100 for 0..1 linear
// luminance, a and b roughly -128..128).
#pragma once

#include <array>
#include <cstdint>

namespace scan {

using Linear = std::array<float, 3>;  // linear-light R, G, B

struct Lab {
  float L = 0, a = 0, b = 0;
};

// 8-bit sRGB component to linear light (table lookup).
float SrgbToLinear(uint8_t value);
// Linear light (clamped to 0..1) to an 8-bit sRGB component, rounded.
uint8_t LinearToSrgb(float value);

Lab LinearToLab(const Linear& rgb);
Linear LabToLinear(const Lab& lab);

// CIEDE2000 difference with the parametric factors kL, kC, kH (1 for the
// reference conditions). Symmetric; 0 only for equal colours.
float DeltaE2000(const Lab& x, const Lab& y, float kL = 1, float kC = 1, float kH = 1);

}  // namespace scan
