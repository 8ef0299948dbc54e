/*
 * Converts colours between 8-bit sRGB, linear light and CIELAB, and measures how different two Lab
 * colours look. Pixels enter through a lookup table, are averaged or scaled as linear light, then
 * go to Lab to be compared; the inverse functions lead back. The functions share only constant
 * data, so they can be called in any order.
 */
#include "scan/lab_colour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace scan {

namespace {

// D65 white point of the sRGB primaries (Y = 1).
constexpr float kWhiteX = 0.95047f;
constexpr float kWhiteZ = 1.08883f;

// Filled on the first call and only read after that. The curve is far from straight: 128 gives
// about 0.216, not 0.5.
const std::array<float, 256>& LinearTable() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      t[i] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return t;
  }();
  return table;
}

// The straight piece near black replaces the cube root where its slope grows without limit; both
// pieces give 6/29 at kEpsilon.
float LabF(float t) {
  constexpr float kEpsilon = 216.0f / 24389.0f;
  constexpr float kKappa = 24389.0f / 27.0f;
  return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0f) / 116.0f;
}

// Switches at 6/29, LabF's value at its own threshold, so the two limits must change together.
float LabFInverse(float f) {
  constexpr float kDelta = 6.0f / 29.0f;
  return f > kDelta ? f * f * f : 3.0f * kDelta * kDelta * (f - 4.0f / 29.0f);
}

constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace

float SrgbToLinear(uint8_t value) {
  return LinearTable()[value];
}

uint8_t LinearToSrgb(float value) {
  // Without the clamp, 1.1 would encode to 266 and wrap to 10 in the 8-bit result.
  const float c = std::clamp(value, 0.0f, 1.0f);
  const float s = c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
  return static_cast<uint8_t>(std::lround(s * 255.0f));
}

Lab LinearToLab(const Linear& rgb) {
  const float r = rgb[0], g = rgb[1], b = rgb[2];
  const float x = 0.4124564f * r + 0.3575761f * g + 0.1804375f * b;
  const float y = 0.2126729f * r + 0.7151522f * g + 0.0721750f * b;
  const float z = 0.0193339f * r + 0.1191920f * g + 0.9503041f * b;
  const float fx = LabF(x / kWhiteX), fy = LabF(y), fz = LabF(z / kWhiteZ);
  return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

Linear LabToLinear(const Lab& lab) {
  const float fy = (lab.L + 16.0f) / 116.0f;
  const float fx = fy + lab.a / 500.0f;
  const float fz = fy - lab.b / 200.0f;
  const float x = LabFInverse(fx) * kWhiteX, y = LabFInverse(fy), z = LabFInverse(fz) * kWhiteZ;
  return {3.2404542f * x - 1.5371385f * y - 0.4985314f * z,
          -0.9692660f * x + 1.8760108f * y + 0.0415560f * z,
          0.0556434f * x - 0.2040259f * y + 1.0572252f * z};
}

// Sharma, Wu and Dalal's formulation of CIEDE2000.
float DeltaE2000(const Lab& x, const Lab& y, float kL, float kC, float kH) {
  const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
  const double cMean = (c1 + c2) / 2;
  const double cMean7 = std::pow(cMean, 7);
  const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + 6103515625.0)));  // 25^7
  const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
  const double c1p = std::hypot(a1, double(x.b)), c2p = std::hypot(a2, double(y.b));
  auto hue = [](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    double h = std::atan2(b, a) / kDegree;
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);

  const double dL = double(y.L) - x.L;
  const double dC = c2p - c1p;
  double dh = 0;
  // The hue difference goes the short way round: 350 and 10 give -340, then 20. A grey has no hue,
  // so the difference stays 0.
  if (c1p * c2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(dh / 2 * kDegree);

  const double lMean = (double(x.L) + y.L) / 2;
  const double cpMean = (c1p + c2p) / 2;
  // The mean hue also goes the short way: 350 and 20 give (370 - 360) / 2 = 5, not 185. With a
  // grey, whose hue is set to 0, the sum is already the other colour's hue and is not halved.
  double hMean = h1 + h2;
  if (c1p * c2p != 0) {
    if (std::abs(h1 - h2) <= 180)
      hMean /= 2;
    else
      hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t =
      1 - 0.17 * std::cos((hMean - 30) * kDegree) + 0.24 * std::cos(2 * hMean * kDegree) +
      0.32 * std::cos((3 * hMean + 6) * kDegree) - 0.20 * std::cos((4 * hMean - 63) * kDegree);
  const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
  const double cpMean7 = std::pow(cpMean, 7);
  const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + 6103515625.0));
  const double l50 = (lMean - 50) * (lMean - 50);
  const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
  const double sC = 1 + 0.045 * cpMean;
  const double sH = 1 + 0.015 * cpMean * t;
  // Ties chroma and hue together for blues, around hue 275. Its size stays below 2 (at most 2 sin
  // 60), so the sum under the root below cannot turn negative.
  const double rT = -std::sin(2 * dTheta * kDegree) * rC;
  const double l = dL / (kL * sL), c = dC / (kC * sC), h = dH / (kH * sH);
  return static_cast<float>(std::sqrt(l * l + c * c + h * h + rT * c * h));
}

}  // namespace scan
