/*
 * Checks the colour arithmetic against known values: the CIEDE2000 difference on published pairs,
 * and the conversions between sRGB bytes, linear light and Lab. The conversions are tested mostly
 * as round trips, so each direction is held to its inverse, with white, black and red as fixed
 * points that catch an error shared by both.
 */
#include "scan/lab_colour.h"

#include <gtest/gtest.h>

namespace {

struct DeltaCase {
  scan::Lab x, y;
  float expected;
};

// Pairs from Sharma, Wu and Dalal's CIEDE2000 test data, among them the
// pairs whose hue angles sit on either side of the 180-degree wrap.
const DeltaCase kPairs[] = {
    {{50, 2.6772f, -79.7751f}, {50, 0, -82.7485f}, 2.0425f},
    {{50, 3.1571f, -77.2803f}, {50, 0, -82.7485f}, 2.8615f},
    {{50, -1.3802f, -84.2814f}, {50, 0, -82.7485f}, 1.0000f},
    {{50, 0, 0}, {50, -1, 2}, 2.3669f},
    {{50, -1, 2}, {50, 0, 0}, 2.3669f},
    {{50, 2.49f, -0.001f}, {50, -2.49f, 0.0009f}, 7.1792f},
    {{50, 2.49f, -0.001f}, {50, -2.49f, 0.0011f}, 7.2195f},
    {{50, -0.001f, 2.49f}, {50, 0.0009f, -2.49f}, 4.8045f},
    {{50, -0.001f, 2.49f}, {50, 0.0011f, -2.49f}, 4.7461f},
    {{50, 2.5f, 0}, {50, 0, -2.5f}, 4.3065f},
    {{50, 2.5f, 0}, {73, 25, -18}, 27.1492f},
    {{50, 2.5f, 0}, {61, -5, 29}, 22.8977f},
    {{50, 2.5f, 0}, {56, -27, -3}, 31.9030f},
    {{50, 2.5f, 0}, {58, 24, 15}, 19.4535f},
    {{50, 2.5f, 0}, {50, 3.1736f, 0.5854f}, 1.0000f},
};

TEST(DeltaE2000, MatchesPublishedPairsBothWays) {
  for (const DeltaCase& c : kPairs) {
    EXPECT_NEAR(scan::DeltaE2000(c.x, c.y), c.expected, 2e-4f)
        << c.x.L << " " << c.x.a << " " << c.x.b << " / " << c.y.L << " " << c.y.a << " " << c.y.b;
    EXPECT_NEAR(scan::DeltaE2000(c.y, c.x), c.expected, 2e-4f);
  }
}

TEST(DeltaE2000, ZeroOnlyForEqualColours) {
  const scan::Lab red{53, 80, 67};
  EXPECT_EQ(scan::DeltaE2000(red, red), 0.0f);
  EXPECT_GT(scan::DeltaE2000(red, {53, 80, 67.5f}), 0.0f);
  EXPECT_EQ(scan::DeltaE2000({0, 0, 0}, {0, 0, 0}), 0.0f);  // no hue at all
}

// All 256 byte values must come back exactly; linear values outside 0 to 1 clamp to the nearest
// end.
TEST(LabColour, SrgbRoundTripsThroughLinear) {
  for (int v = 0; v < 256; ++v)
    EXPECT_EQ(scan::LinearToSrgb(scan::SrgbToLinear(static_cast<uint8_t>(v))), v) << v;
  EXPECT_EQ(scan::LinearToSrgb(-0.5f), 0);
  EXPECT_EQ(scan::LinearToSrgb(7.0f), 255);
}

TEST(LabColour, WhiteBlackAndPrimaries) {
  const scan::Lab white = scan::LinearToLab({1, 1, 1});
  // White gives a and b of zero only when the conversion matrix and the reference white agree.
  EXPECT_NEAR(white.L, 100, 0.01);
  EXPECT_NEAR(white.a, 0, 0.01);
  EXPECT_NEAR(white.b, 0, 0.01);
  const scan::Lab black = scan::LinearToLab({0, 0, 0});
  EXPECT_NEAR(black.L, 0, 0.01);
  // sRGB red is about L 53, a 80, b 67.
  const scan::Lab red = scan::LinearToLab({1, 0, 0});
  EXPECT_NEAR(red.L, 53.24, 0.05);
  EXPECT_NEAR(red.a, 80.09, 0.1);
  EXPECT_NEAR(red.b, 67.20, 0.1);
  // The last colour has a luminance near 0.002, below the 0.0089 where Lab switches from the cube
  // root to a straight line, so both branches are inverted.
  for (const scan::Linear& rgb : {scan::Linear{0.2f, 0.5f, 0.9f}, scan::Linear{0.9f, 0.4f, 0.01f},
                                  scan::Linear{0.001f, 0.002f, 0.003f}}) {
    const scan::Linear back = scan::LabToLinear(scan::LinearToLab(rgb));
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(back[c], rgb[c], 1e-4f);
  }
}

}  // namespace
