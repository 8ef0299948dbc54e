/*
 * Paints synthetic photos of cube faces from a seed. MakeShoot draws a scrambled cube, the room's
 * light and one FaceShot per face, and AddTrouble may then spoil one face. Render takes such a
 * shot, asks SceneModel for the linear light at four points per pixel, applies light colour and
 * exposure, blurs, adds noise and encodes sRGB bytes. RenderBlank uses Render for the room picture
 * only and paints its other patterns directly. The order of the random draws is part of what a
 * seed means: a draw added or moved changes the pictures that follow from it.
 */
#include "face_photo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "cube/turns.h"
#include "scan/face_reader.h"
#include "scan/lab_colour.h"
#include "cube/random_source.h"

namespace photogen {

namespace {

using Vec3 = std::array<float, 3>;

// Render indexes the six colours with the grid's colour codes, so their order has to stay as the
// comment inside says.
const std::array<Palette, kPaletteCount> kPalettes = {{
    // RED, BLUE, GREEN, YELLOW, ORANGE, WHITE
    {"classic",
     {{{183, 18, 52}, {0, 70, 173}, {0, 155, 72}, {255, 210, 0}, {255, 88, 0}, {236, 236, 232}}},
     {18, 18, 18},
     0.07f,
     0.12f,
     1.0f},
    {"bright",
     {{{235, 25, 35},
       {20, 110, 235},
       {30, 210, 70},
       {255, 235, 30},
       {255, 140, 0},
       {245, 245, 245}}},
     {15, 15, 15},
     0.06f,
     0.15f,
     1.0f},
    {"stickerless",
     {{{240, 30, 60}, {0, 130, 255}, {0, 220, 90}, {255, 240, 0}, {255, 120, 0}, {248, 248, 244}}},
     {35, 35, 35},
     0.025f,
     0.06f,
     1.3f},
    {"whitebody",
     {{{200, 20, 30},
       {10, 80, 200},
       {10, 170, 80},
       {250, 220, 20},
       {250, 100, 10},
       {240, 240, 236}}},
     {228, 228, 222},
     0.07f,
     0.10f,
     1.0f},
    {"faded",
     {{{165, 35, 40},
       {35, 65, 140},
       {35, 125, 70},
       {225, 195, 40},
       {215, 95, 35},
       {222, 218, 196}}},
     {28, 26, 24},
     0.08f,
     0.08f,
     0.7f},
}};

// This and the two tables below are indexed by the enum's value, and the Parse functions cast the
// index back, so names and enumerators must keep the same order.
constexpr std::array<const char*, kConditionCount> kConditionNames = {"daylight", "warm", "dim",
                                                                      "glare"};
constexpr std::array<const char*, kTroubleCount> kTroubleNames = {"none", "thumb", "shadow",
                                                                  "centre-glare", "dark-face"};
constexpr std::array<const char*, kBlankCount> kBlankNames = {"grey", "gradient", "room",
                                                              "test-pattern"};

// The groove between two pieces: its width in face units, the light it keeps.
constexpr float kGroove = 0.01f;
// Where two grooves cross the factor applies twice, leaving 0.35 * 0.35, about 0.12 of the light.
constexpr float kGrooveLight = 0.35f;

// Skin under daylight, light to dark.
constexpr std::array<Rgb8, 5> kSkins = {
    {{241, 194, 167}, {224, 172, 140}, {198, 134, 100}, {160, 103, 70}, {110, 70, 50}}};

// A thumb in face units: where it comes in (on the face's edge, at the
// sticker's row or column), the way it points, its width and how far its
// tip reaches in from the edge; the tip is half an ellipse.
struct ThumbShape {
  float ex = 0, ey = 0;  // the point on the face's edge where the thumb's axis crosses it
  float dx = 1, dy = 0;  // the direction it points (into the face)
  float half = 0.18f;    // half its width
  float cap = 0.2f;      // length of the rounded tip
  float reach = 0;       // how far the tip reaches in from the edge

  // Sides are numbered 0 left (u = 0), 1 top (v = 0), 2 right and 3 bottom. Sticker 5 on side 2 is
  // in row 1, so the axis crosses the edge at (1, 0.5) and, at angle 0, points along (-1, 0).
  ThumbShape(const FaceShot& shot, float reachIn) : half(shot.thumbWidth / 2), reach(reachIn) {
    const int col = shot.thumbSticker % 3, row = shot.thumbSticker / 3;
    const float along = shot.thumbSide == 0 || shot.thumbSide == 2 ? (row + 0.5f) / 3
                                                                    : (col + 0.5f) / 3;
    float nx = 0, ny = 0;
    switch (shot.thumbSide) {
      case 0: ex = 0, ey = along, nx = 1; break;
      case 1: ex = along, ey = 0, ny = 1; break;
      case 2: ex = 1, ey = along, nx = -1; break;
      default: ex = along, ey = 1, ny = -1; break;
    }
    const float a = shot.thumbAngle * std::numbers::pi_v<float> / 180;
    dx = nx * std::cos(a) - ny * std::sin(a);
    dy = nx * std::sin(a) + ny * std::cos(a);
    cap = 1.2f * half;
  }
  // 0 outside; otherwise how far in from its side (0..1 across the width), for shading.
  float Inside(float u, float v) const {
    // Coordinates in the thumb's own frame: along is the distance from the edge point down the
    // axis, across the signed distance to the side of it.
    const float pu = u - ex, pv = v - ey;
    const float along = pu * dx + pv * dy, across = -pu * dy + pv * dx;
    const float x = across / half;
    if (std::abs(x) > 1) return 0;
    // There is no lower limit on along, so the thumb runs on outwards beyond the face's edge
    // instead of starting there.
    if (along <= reach - cap) return std::sqrt(1 - x * x);
    const float y = (along - (reach - cap)) / cap;
    const float r = x * x + y * y;
    return r <= 1 ? std::sqrt(1 - r) : 0;
  }
  // Light kept on the face beside the thumb: its soft shadow.
  float Shadow(float u, float v) const {
    const float pu = u - ex, pv = v - ey;
    const float along = pu * dx + pv * dy, across = std::abs(-pu * dy + pv * dx);
    // Points past the tip or under the thumb itself keep their full light.
    if (along > reach || across < half) return 1;
    // The shadow is darkest at the thumb's side and gone 0.03 face units away: at 0.015 the face
    // keeps 0.6 + 0.4 * 0.5 = 0.8.
    return std::clamp(0.6f + 0.4f * (across - half) / 0.03f, 0.6f, 1.0f);
  }
};

// Whether a point (face units) lies on a sticker, and which.
int StickerAt(const Palette& palette, float u, float v) {
  if (u < 0 || u >= 1 || v < 0 || v >= 1) return -1;
  const int col = std::min(2, static_cast<int>(u * 3)), row = std::min(2, static_cast<int>(v * 3));
  // Position within the sticker's cell, 0 to 1 each way; border and corner radius are in these
  // cell units too.
  const float a = u * 3 - col, b = v * 3 - row;
  const float m = palette.border, r = palette.cornerRadius;
  // dx and dy measure how far the point lies beyond an inner rectangle, 0 within it, so the radius
  // test below rounds the corners only. With a border of 0.07 and a radius of 0.12 that rectangle
  // reaches 0.5 - 0.07 - 0.12 = 0.31 from the cell's centre.
  const float dx = std::max(std::abs(a - 0.5f) - (0.5f - m - r), 0.0f);
  const float dy = std::max(std::abs(b - 0.5f) - (0.5f - m - r), 0.0f);
  if (std::abs(a - 0.5f) <= 0.5f - m && std::abs(b - 0.5f) <= 0.5f - m && dx * dx + dy * dy <= r * r)
    return row * 3 + col;
  return -1;
}

// How far the thumb's tip must reach in for it to cover its share of the
// sticker (bisection on the covered share, measured on a grid of points).
float ThumbReach(const FaceShot& shot, const Palette& palette) {
  const int col = shot.thumbSticker % 3, row = shot.thumbSticker / 3;
  // Share of the sticker's own sample points under a thumb of this reach; points on the border or
  // outside the rounded corners do not count. It does not fall as the reach grows, which the
  // bisection relies on.
  auto covered = [&](float reach) {
    const ThumbShape thumb(shot, reach);
    int on = 0, under = 0;
    constexpr int kGrid = 32;
    for (int j = 0; j < kGrid; ++j)
      for (int i = 0; i < kGrid; ++i) {
        const float u = (col + (i + 0.5f) / kGrid) / 3, v = (row + (j + 0.5f) / kGrid) / 3;
        if (StickerAt(palette, u, v) != shot.thumbSticker) continue;
        ++on;
        if (thumb.Inside(u, v) > 0) ++under;
      }
    // Avoids dividing by zero when the sticker is too small to catch a sample.
    return on ? static_cast<float>(under) / on : 0.0f;
  };
  // Twenty halvings narrow 0..1 to about a millionth, far finer than the 32 x 32 samples can tell
  // apart. A share that cannot be covered even at reach 1 ends next to 1.
  float lo = 0, hi = 1;
  for (int k = 0; k < 20; ++k) {
    const float mid = (lo + hi) / 2;
    (covered(mid) < shot.thumbShare ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// Uniform float in [lo, hi).
float Uniform(RandomSource& random, float lo, float hi) {
  // The top 53 bits are as many as a double holds exactly; scaled by 2^-53 they give a value from
  // 0 up to but not including 1.
  const double unit = static_cast<double>(random.Next64() >> 11) * 0x1.0p-53;
  return static_cast<float>(lo + (hi - lo) * unit);
}

// Standard normal deviate (Box-Muller).
float Normal(RandomSource& random) {
  // The floor keeps the logarithm finite when the draw is 0 and bounds the result to about 7.4
  // either way. Each call uses two draws.
  const double u1 = std::max(1e-12, static_cast<double>(random.Next64() >> 11) * 0x1.0p-53);
  const double u2 = static_cast<double>(random.Next64() >> 11) * 0x1.0p-53;
  return static_cast<float>(std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2));
}

// The colour of black-body light at `kelvin` in linear sRGB, green 1
// (Kim et al.'s fit of the Planckian locus).
Vec3 LightColour(float kelvin) {
  // The fit holds only between these temperatures, so others take the nearest end.
  const double t = std::clamp(static_cast<double>(kelvin), 1667.0, 25000.0);
  const double t2 = t * t, t3 = t2 * t;
  const double x = t <= 4000 ? -0.2661239e9 / t3 - 0.2343589e6 / t2 + 0.8776956e3 / t + 0.179910
                             : -3.0258469e9 / t3 + 2.1070379e6 / t2 + 0.2226347e3 / t + 0.240390;
  const double x2 = x * x, x3 = x2 * x;
  double y;
  if (t <= 2222)
    y = -1.1063814 * x3 - 1.34811020 * x2 + 2.18555832 * x - 0.20219683;
  else if (t <= 4000)
    y = -0.9549476 * x3 - 1.37418593 * x2 + 2.09137015 * x - 0.16748867;
  else
    y = 3.0817580 * x3 - 5.87338670 * x2 + 3.75112997 * x - 0.37001483;
  // From chromaticity x, y to XYZ with Y = 1, which is why the green-weighted middle terms of the
  // matrix below stand alone as constants.
  const double X = x / y, Z = (1 - x - y) / y;
  Vec3 rgb = {static_cast<float>(3.2404542 * X - 1.5371385 - 0.4985314 * Z),
              static_cast<float>(-0.9692660 * X + 1.8760108 + 0.0415560 * Z),
              static_cast<float>(0.0556434 * X - 0.2040259 + 1.0572252 * Z)};
  // Relative to the sRGB white (D65), which the camera treats as neutral.
  const Vec3 d65 = {0.95047f * 3.2404542f - 1.5371385f - 0.4985314f * 1.08883f,
                    -0.9692660f * 0.95047f + 1.8760108f + 0.0415560f * 1.08883f,
                    0.0556434f * 0.95047f - 0.2040259f + 1.0572252f * 1.08883f};
  // Very warm light lies outside sRGB and would give a negative blue; the floor keeps each channel
  // positive for the power taken in Render.
  for (int c = 0; c < 3; ++c) rgb[c] = std::max(0.02f, rgb[c] / d65[c]);
  for (int c = 0; c < 3; ++c) rgb[c] /= rgb[1] > 0 ? rgb[1] : 1;
  return rgb;
}

// Shade, glare and blur multiply and add light, which is right only on linear values, so sRGB
// colours are decoded before they enter the scene.
Vec3 Linear(const Rgb8& c) {
  return {scan::SrgbToLinear(c.r), scan::SrgbToLinear(c.g), scan::SrgbToLinear(c.b)};
}

// Separable Gaussian blur of a 3-channel float image in place.
void Blur(std::vector<Vec3>& image, int width, int height, float sigma) {
  // So narrow a kernel would hardly change a pixel, and a sigma of 0 would divide by zero below.
  if (sigma < 0.3f) return;
  // Three sigmas to each side hold nearly the whole bell: sigma 1.2 gives radius 4 and 9 weights.
  const int radius = static_cast<int>(std::ceil(sigma * 3));
  std::vector<float> kernel(2 * radius + 1);
  float sum = 0;
  for (int i = -radius; i <= radius; ++i)
    sum += kernel[i + radius] = std::exp(-0.5f * i * i / (sigma * sigma));
  // The weights must sum to 1, or the blur would change the picture's brightness.
  for (auto& k : kernel) k /= sum;
  // Rows are blurred into a second buffer, because a pixel's neighbours must still be unblurred
  // when they are read; the column pass then writes back into image.
  std::vector<Vec3> tmp(image.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Vec3 acc{};
      for (int i = -radius; i <= radius; ++i) {
        // Past the border the edge pixel is repeated, so the picture does not darken there.
        const Vec3& p = image[y * width + std::clamp(x + i, 0, width - 1)];
        for (int c = 0; c < 3; ++c) acc[c] += kernel[i + radius] * p[c];
      }
      tmp[y * width + x] = acc;
    }
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Vec3 acc{};
      for (int i = -radius; i <= radius; ++i) {
        const Vec3& p = tmp[std::clamp(y + i, 0, height - 1) * width + x];
        for (int c = 0; c < 3; ++c) acc[c] += kernel[i + radius] * p[c];
      }
      image[y * width + x] = acc;
    }
}

// Light reaching the camera from a point of the scene, before exposure.
struct SceneModel {
  // Borrowed, like shot below; both must outlive the model.
  const Palette* palette;
  std::array<Vec3, 9> stickers;  // reflectance of each sticker
  Vec3 body;
  Vec3 backgroundA, backgroundB;
  const FaceShot* shot;
  bool faceVisible = true;
  std::optional<ThumbShape> thumb;
  Vec3 skin{};

  // u, v: face units (0..1 across the face); bx, by: 0..1 across the picture.
  Vec3 At(float u, float v, float bx, float by) const {
    Vec3 out;
    if (thumb && faceVisible)
      if (const float round = thumb->Inside(u, v); round > 0) {
        // Light falls from 1 on the thumb's axis to 0.45 at its outline, which makes it look
        // round.
        const float light = 0.45f + 0.55f * round;
        for (int c = 0; c < 3; ++c) out[c] = skin[c] * light;
        // Returning here keeps the face's shade, shadows and glare off the skin. The test also
        // comes before the background's, so the thumb shows beyond the face's edge.
        return out;
      }
    // Plain body plastic shows for this much around the face, as StickerAt finds no sticker
    // outside 0..1.
    const float rim = 0.03f;
    if (!faceVisible || u < -rim || u > 1 + rim || v < -rim || v > 1 + rim) {
      // The background blends diagonally, from backgroundA at the top left to backgroundB at the
      // bottom right of the picture.
      const float t = std::clamp(0.5f * (bx + by), 0.0f, 1.0f);
      for (int c = 0; c < 3; ++c) out[c] = backgroundA[c] + t * (backgroundB[c] - backgroundA[c]);
      return out;
    }
    Vec3 base = body;
    const int sticker = StickerAt(*palette, u, v);
    const bool onSticker = sticker >= 0;
    if (onSticker) base = stickers[sticker];
    // A slope of light that is 1 at the face's centre: shade[0] = 0.2 gives 0.9 at the left edge
    // and 1.1 at the right.
    float shade = 1 + shot->shade[0] * (u - 0.5f) + shot->shade[1] * (v - 0.5f);
    // The cube is made of separate pieces: the groove between two pieces is
    // in shadow whatever the plastic's colour.
    for (const float w : {u * 3, v * 3})
      if (w > 0.5f && w < 2.5f && std::abs(w - std::round(w)) < kGroove * 3 / 2) shade *= kGrooveLight;
    if (thumb) shade *= thumb->Shadow(u, v);
    if (shot->shadow) {
      const float a = shot->shadowAngle * std::numbers::pi_v<float> / 180;
      // Signed distance from the shadow's edge, a straight line through shadowAt; positive values
      // are on the shaded side.
      const float side = (u - shot->shadowAt[0]) * std::cos(a) + (v - shot->shadowAt[1]) * std::sin(a);
      // Runs from 0 in the light to 1 in full shadow over a band shadowSoftness wide, 0.5 on the
      // line itself. With shadowKeeps 0.4 the line keeps 1 + 0.5 * (0.4 - 1) = 0.7. The floor
      // prevents a division by zero for a hard edge.
      const float t = std::clamp(side / std::max(1e-4f, shot->shadowSoftness) + 0.5f, 0.0f, 1.0f);
      shade *= 1 + t * (shot->shadowKeeps - 1);
    }
    for (int c = 0; c < 3; ++c) out[c] = base[c] * shade;
    if (shot->glare) {
      const float du = u - shot->glareAt[0], dv = v - shot->glareAt[1];
      const float s = shot->glareRadius;
      // Glare is light reflected off the surface, so it is added after the shading and equally to
      // the three channels, washing out the sticker's colour instead of scaling it.
      const float g = shot->glareStrength * (onSticker ? palette->gloss : 0.6f) *
                      std::exp(-(du * du + dv * dv) / (2 * s * s));
      for (int c = 0; c < 3; ++c) out[c] += g;
    }
    return out;
  }
};

// Draws one picture of a face, or of the background alone when faceVisible is false. The shot is
// passed apart from the shoot so that RenderTurning can hand in an altered copy.
Image Render(const Shoot& shoot, int face, int width, int height, const FaceShot& shot,
             bool faceVisible) {
  const Palette& palette = kPalettes[std::clamp(shoot.palette, 0, kPaletteCount - 1)];
  SceneModel scene;
  scene.palette = &palette;
  scene.shot = &shot;
  scene.faceVisible = faceVisible;
  // Sticker variation and camera noise have separate seeds, so a retaken photo can get fresh noise
  // on the very same stickers.
  RandomSource stickerRandom(shot.stickerSeed);
  for (int i = 0; i < 9; ++i) {
    const int32_t code = std::clamp(shoot.cube[face][i], 0, 5);
    Vec3 c = Linear(palette.colours[code]);
    const float gain = Uniform(stickerRandom, 0.96f, 1.04f);
    // One gain is shared by the channels and a smaller one is drawn for each, so a sticker varies
    // more in brightness than in hue; together they stay within about 6 percent.
    for (int k = 0; k < 3; ++k) c[k] *= gain * Uniform(stickerRandom, 0.98f, 1.02f);
    scene.stickers[i] = c;
  }
  scene.body = Linear(palette.body);
  if (shot.thumb) {
    scene.thumb.emplace(shot, ThumbReach(shot, palette));
    scene.skin = Linear(shot.skin);
  }
  scene.backgroundA = Linear(shot.background[0]);
  scene.backgroundB = Linear(shot.background[1]);

  // Camera: the light's colour, partly corrected by white balance, and exposure.
  const Vec3 light = LightColour(shot.kelvin);
  Vec3 camera;
  // White balance 1 removes the light's cast entirely (power 0) and 0 leaves it whole; at 0.75 a
  // channel at 0.5 becomes 0.5 to the power 0.25, about 0.84.
  for (int c = 0; c < 3; ++c) camera[c] = std::pow(light[c], 1 - shot.whiteBalance);
  // Only red and blue are tinted; green stays the reference, so the tint shifts colour with little
  // change in brightness.
  camera[0] *= shot.tint[0];
  camera[2] *= shot.tint[1];
  // At 0 stops a full white lands at 0.9, just below clipping; each stop doubles or halves the
  // light.
  const float exposure = 0.9f * std::exp2(shot.exposureStops);

  // Pose: the face's plane through the origin, the camera at distance d.
  const scan::Rect guide = scan::GuideSquare(width, height);
  const float side = guide.width * shot.scale;
  const float cx = guide.x + guide.width * (0.5f + shot.offset[0]);
  const float cy = guide.y + guide.height * (0.5f + shot.offset[1]);
  const float deg = std::numbers::pi_v<float> / 180;
  const float cyw = std::cos(shot.yaw * deg), syw = std::sin(shot.yaw * deg);
  const float cp = std::cos(shot.pitch * deg), sp = std::sin(shot.pitch * deg);
  const float cr = std::cos(shot.roll * deg), sr = std::sin(shot.roll * deg);
  // R = Roll * Pitch * Yaw applied to the face axes.
  auto rotate = [&](Vec3 p) {
    Vec3 q = {cyw * p[0] + syw * p[2], p[1], -syw * p[0] + cyw * p[2]};
    q = {q[0], cp * q[1] - sp * q[2], sp * q[1] + cp * q[2]};
    return Vec3{cr * q[0] - sr * q[1], sr * q[0] + cr * q[1], q[2]};
  };
  // eu and ev are the turned face's own axes and n its normal; projecting a point of the plane on
  // eu and ev gives its u and v.
  const Vec3 eu = rotate({1, 0, 0}), ev = rotate({0, 1, 0}), n = rotate({0, 0, 1});
  // The distance is in face widths; a smaller one would strengthen the perspective of a tilted
  // face.
  const float d = 3.0f;

  // Light at every pixel, 2 x 2 samples each.
  std::vector<Vec3> image(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Vec3 acc{};
      for (int sy = 0; sy < 2; ++sy)
        for (int sx = 0; sx < 2; ++sx) {
          const float px = x + 0.25f + 0.5f * sx, py = y + 0.25f + 0.5f * sy;
          const float ix = (px - cx) / side, iy = (py - cy) / side;
          // The ray from the camera at (0, 0, -d) through the pixel has direction (ix / d, iy / d,
          // 1); this is its product with the normal, near 0 when the ray runs along the plane.
          const float denom = n[0] * ix / d + n[1] * iy / d + n[2];
          // Far off the face, so a ray that misses the plane shows background.
          float u = -10, v = -10;
          if (std::abs(denom) > 1e-6f) {
            // Ray length at which the plane is met. For a face seen straight on, n is (0, 0, 1), s
            // equals d, and u is simply ix + 0.5.
            const float s = n[2] * d / denom;
            const Vec3 q = {ix * s / d, iy * s / d, s - d};
            u = eu[0] * q[0] + eu[1] * q[1] + eu[2] * q[2] + 0.5f;
            v = ev[0] * q[0] + ev[1] * q[1] + ev[2] * q[2] + 0.5f;
          }
          const Vec3 l = scene.At(u, v, px / width, py / height);
          for (int c = 0; c < 3; ++c) acc[c] += 0.25f * l[c];
        }
      for (int c = 0; c < 3; ++c) acc[c] *= camera[c] * exposure;
      image[static_cast<size_t>(y) * width + x] = acc;
    }
  // The blur is given for a picture 640 wide and grows with the width, so other sizes look equally
  // sharp. It must precede the noise, which would otherwise be smoothed away.
  Blur(image, width, height, shot.blur * width / 640.0f);

  Image out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<size_t>(width) * height * 4);
  RandomSource noise(shot.noiseSeed);
  for (size_t i = 0; i < image.size(); ++i) {
    Vec3 p = image[i];
    const float luma = 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
    for (int c = 0; c < 3; ++c) {
      // Moves the channel away from or towards the pixel's grey: 0 would give grey, 1 leaves the
      // colour as it is.
      float v = luma + shot.saturation * (p[c] - luma);
      // The two noises add as variances, one growing with the light and one constant: light 0.5
      // with shotNoise 0.001 and readNoise 0.004 gives the root of 0.000516, about 0.023. The max
      // is needed because a strong saturation can push a channel below 0.
      const float sigma =
          std::sqrt(shot.shotNoise * std::max(v, 0.0f) + shot.readNoise * shot.readNoise);
      v += sigma * Normal(noise);
      out.rgba[i * 4 + c] = scan::LinearToSrgb(v);
    }
    out.rgba[i * 4 + 3] = 255;
  }
  return out;
}

}  // namespace

const std::array<Palette, kPaletteCount>& Palettes() {
  return kPalettes;
}

// Names must match exactly. Check for -1 before passing the result on: MakeShoot clamps its
// palette, so an unknown name would quietly become palette 0.
int PaletteIndex(const std::string& name) {
  for (int i = 0; i < kPaletteCount; ++i)
    if (name == kPalettes[i].name) return i;
  return -1;
}

const char* ConditionName(Condition condition) {
  return kConditionNames[static_cast<int>(condition)];
}

// On an unknown name the function returns false and leaves condition as it was; ParseTrouble and
// ParseBlank behave alike.
bool ParseCondition(const std::string& name, Condition& condition) {
  for (int i = 0; i < kConditionCount; ++i)
    if (name == kConditionNames[i]) {
      condition = static_cast<Condition>(i);
      return true;
    }
  return false;
}

const char* TroubleName(Trouble trouble) {
  return kTroubleNames[static_cast<int>(trouble)];
}

bool ParseTrouble(const std::string& name, Trouble& trouble) {
  for (int i = 0; i < kTroubleCount; ++i)
    if (name == kTroubleNames[i]) {
      trouble = static_cast<Trouble>(i);
      return true;
    }
  return false;
}

const char* BlankName(Blank blank) {
  return kBlankNames[static_cast<int>(blank)];
}

bool ParseBlank(const std::string& name, Blank& blank) {
  for (int i = 0; i < kBlankCount; ++i)
    if (name == kBlankNames[i]) {
      blank = static_cast<Blank>(i);
      return true;
    }
  return false;
}

namespace {

// The trouble of a shoot on one of its faces, from a random source of its own.
void AddTrouble(Shoot& shoot, uint64_t seed) {
  if (shoot.trouble == Trouble::kNone) return;
  // A source of its own means that trouble takes no draws from MakeShoot's sequence: the same seed
  // with and without trouble gives the same cube, room and other five faces.
  RandomSource random(seed * 0x9E3779B97F4A7C15ull + 0x7F4A7C15ull);
  const int face = random.Below(6);
  shoot.troubled = face;
  FaceShot& s = shoot.faces[face];
  switch (shoot.trouble) {
    case Trouble::kNone:
      break;
    case Trouble::kThumb: {
      // The centre, sticker 4, is left out because it touches no side from which a thumb could
      // come in.
      static constexpr std::array<int, 8> kOuter = {0, 1, 2, 3, 5, 6, 7, 8};
      s.thumb = true;
      s.thumbSticker = kOuter[random.Below(8)];
      const int col = s.thumbSticker % 3, row = s.thumbSticker / 3;
      // The sides of the face that sticker touches; a corner touches two.
      std::vector<int> sides;
      if (col == 0) sides.push_back(0);
      if (row == 0) sides.push_back(1);
      if (col == 2) sides.push_back(2);
      if (row == 2) sides.push_back(3);
      // The numbers are those ThumbShape uses. Sticker 0 offers sides 0 and 1, sticker 5 only side
      // 2, and an outer sticker has at least one, so the list is not empty here.
      s.thumbSide = sides[random.Below(static_cast<int>(sides.size()))];
      s.thumbShare = Uniform(random, 0.2f, 0.7f);
      // In face units, where a sticker's cell is 1/3, so the thumb is roughly as wide as one
      // sticker.
      s.thumbWidth = Uniform(random, 0.3f, 0.42f);
      s.thumbAngle = Uniform(random, -15, 15);
      s.skin = kSkins[random.Below(static_cast<int>(kSkins.size()))];
      s.glare = false;  // the hand is between the lamp and the face
      break;
    }
    case Trouble::kShadow:
      s.shadow = true;
      s.shadowAt = {Uniform(random, 0.25f, 0.75f), Uniform(random, 0.25f, 0.75f)};
      s.shadowAngle = Uniform(random, 0, 360);
      s.shadowKeeps = Uniform(random, 0.3f, 0.6f);
      s.shadowSoftness = Uniform(random, 0.005f, 0.04f);
      break;
    case Trouble::kCentreGlare:
      s.glare = true;
      // Kept close to the middle so that the spot falls on the centre sticker.
      s.glareAt = {Uniform(random, 0.46f, 0.54f), Uniform(random, 0.46f, 0.54f)};
      s.glareRadius = Uniform(random, 0.05f, 0.1f);
      // Strong enough to clip at a normal exposure: with gloss 1 and 0 stops even the weakest adds
      // 0.9 * 2 = 1.8 at its middle.
      s.glareStrength = Uniform(random, 2.0f, 3.5f);
      break;
    case Trouble::kDarkFace:
      // Four stops down leaves a sixteenth of the light; this lies outside the -1..1 range
      // MakeShoot gives the other faces.
      s.exposureStops = Uniform(random, -4.5f, -3.5f);
      s.readNoise *= 2.5f;  // the camera turns its gain up
      s.glare = false;
      break;
  }
}

}  // namespace

// The same shoot with one face photographed again: cube, stickers, room and pose stay, while
// thumb, shadow and glare go. A face outside 0..5 gives an unchanged copy.
Shoot Retaken(const Shoot& shoot, int face) {
  Shoot again = shoot;
  if (face < 0 || face >= 6) return again;
  FaceShot& s = again.faces[face];
  s.thumb = false;
  s.shadow = false;
  s.glare = false;
  // Turned towards the light: exposed like the other faces at least.
  float stops = 0;
  // The mean exposure of the other five faces.
  for (int f = 0; f < 6; ++f)
    if (f != face) stops += shoot.faces[f].exposureStops / 5;
  if (s.exposureStops < stops) {
    s.exposureStops = stops;
    // Undoes the raised gain of a dark face. MakeShoot gives the faces one common readNoise, so it
    // can be taken from a neighbour.
    s.readNoise = shoot.faces[(face + 1) % 6].readNoise;
  }
  // A new photo has new noise; counting up from the given shoot makes a retake of a retake differ
  // again.
  s.noiseSeed = shoot.faces[face].noiseSeed + 1;
  // Retaking some other face leaves the trouble in place, so the mark stays too.
  if (face == shoot.troubled) {
    again.trouble = Trouble::kNone;
    again.troubled = -1;
  }
  return again;
}

Shoot MakeShoot(uint64_t seed, Condition condition, int palette, Trouble trouble) {
  RandomSource random(seed);
  Shoot shoot;
  shoot.palette = std::clamp(palette, 0, kPaletteCount - 1);
  shoot.condition = condition;
  shoot.cube = SolvedGrid();
  // Scrambling by turns from the solved grid keeps the cube solvable, which random colours would
  // not.
  for (int m = 0; m < 30; ++m) turns::Turn(shoot.cube, random.Below(6), random.Below(2) == 1);

  // The room: one light, one camera setting, with each face a little
  // different (turned towards or away from the light, the camera's
  // automatic exposure and white balance following the face's content).
  float kelvinLo = 2700, kelvinHi = 6500, stopsLo = -0.6f, stopsHi = 0.6f;
  float shotLo = 0.0005f, shotHi = 0.0015f, readLo = 0.002f, readHi = 0.005f;
  float blurLo = 0.5f, blurHi = 1.4f, glareChance = 0.12f, glareLo = 0.3f, glareHi = 0.9f;
  switch (condition) {
    case Condition::kDaylight:
      kelvinLo = 5000;
      stopsHi = 0.8f;
      shotLo = 0.0003f;
      shotHi = 0.001f;
      readHi = 0.004f;
      blurLo = 0.4f;
      blurHi = 1.2f;
      break;
    case Condition::kWarm:
      kelvinHi = 3400;
      stopsLo = -0.8f;
      stopsHi = 0.5f;
      glareChance = 0.15f;
      break;
    case Condition::kDim:
      stopsLo = -1.0f;
      stopsHi = -0.5f;
      shotLo = 0.002f;
      shotHi = 0.004f;
      readLo = 0.006f;
      readHi = 0.012f;
      blurLo = 0.8f;
      blurHi = 2.2f;
      glareChance = 0.05f;
      break;
    case Condition::kGlare:
      glareChance = 0.85f;
      glareLo = 0.6f;
      glareHi = 2.0f;
      break;
  }
  // Drawn once for the shoot, as the faces share one room and one camera; the loop below adds the
  // small differences between them.
  const float kelvin = Uniform(random, kelvinLo, kelvinHi);
  const float whiteBalance = Uniform(random, 0.5f, 0.92f);
  const float stops = Uniform(random, stopsLo, stopsHi);
  const float saturation = Uniform(random, 0.85f, 1.15f);
  const float shotNoise = Uniform(random, shotLo, shotHi);
  const float readNoise = Uniform(random, readLo, readHi);
  const float blur = Uniform(random, blurLo, blurHi);
  std::array<Rgb8, 2> background;
  for (auto& b : background)
    b = {static_cast<uint8_t>(random.Below(160)), static_cast<uint8_t>(random.Below(140)),
         static_cast<uint8_t>(random.Below(120))};
  for (int f = 0; f < 6; ++f) {
    FaceShot& s = shoot.faces[f];
    s.kelvin = kelvin;
    s.whiteBalance = std::clamp(whiteBalance + Uniform(random, -0.08f, 0.08f), 0.0f, 1.0f);
    s.tint = {Uniform(random, 0.96f, 1.04f), Uniform(random, 0.96f, 1.04f)};
    s.saturation = saturation;
    s.exposureStops = std::clamp(stops + Uniform(random, -0.3f, 0.3f), -1.0f, 1.0f);
    s.shade = {Uniform(random, -0.2f, 0.2f), Uniform(random, -0.2f, 0.2f)};
    s.shotNoise = shotNoise;
    s.readNoise = readNoise;
    s.blur = std::max(0.0f, blur + Uniform(random, -0.2f, 0.2f));
    s.glare = Uniform(random, 0, 1) < glareChance;
    s.glareAt = {Uniform(random, 0.1f, 0.9f), Uniform(random, 0.1f, 0.9f)};
    // A lamp's reflection: small spots can be bright enough to clip, a
    // broad sheen is weaker.
    s.glareRadius = Uniform(random, 0.04f, 0.16f);
    // Spots up to radius 0.07 keep their full strength and wider ones lose in proportion: a radius
    // of 0.14 halves it.
    s.glareStrength =
        s.glare ? Uniform(random, glareLo, glareHi) * std::clamp(0.07f / s.glareRadius, 0.35f, 1.0f)
                : 0;
    s.scale = Uniform(random, 0.9f, 1.04f);
    s.offset = {Uniform(random, -0.04f, 0.04f), Uniform(random, -0.04f, 0.04f)};
    s.roll = Uniform(random, -6, 6);
    s.yaw = Uniform(random, -12, 12);
    s.pitch = Uniform(random, -12, 12);
    s.background = background;
    s.noiseSeed = random.Next64();
    s.stickerSeed = random.Next64();
  }
  shoot.trouble = trouble;
  // Has to come after the loop, since it overwrites fields of a finished FaceShot.
  AddTrouble(shoot, seed);
  return shoot;
}

Image RenderFace(const Shoot& shoot, int face, int width, int height) {
  return Render(shoot, std::clamp(face, 0, 5), width, height, shoot.faces[std::clamp(face, 0, 5)],
                true);
}

// A face on its way out of the picture. Already at progress 0 it sits 0.3 guide widths to the
// right; at 1 it is 1.5 widths off and rolled 40 degrees further.
Image RenderTurning(const Shoot& shoot, int face, int width, int height, float progress) {
  FaceShot shot = shoot.faces[std::clamp(face, 0, 5)];
  shot.offset[0] += 0.3f + 1.2f * progress;
  shot.roll += 40 * progress;
  // Smears even a sharp shot: a blur of 1 becomes 7.
  shot.blur = shot.blur * 3 + 4;
  return Render(shoot, std::clamp(face, 0, 5), width, height, shot, true);
}

Image RenderBlank(uint64_t seed, Blank blank, int width, int height) {
  // Scrambling the seed keeps these draws apart from those MakeShoot makes from the plain seed
  // below.
  RandomSource random(seed * 0xD1B54A32D192ED03ull + 3);
  if (blank == Blank::kRoom) {
    // The room behind the cube, with the cube out of the picture.
    const Shoot shoot = MakeShoot(seed, static_cast<Condition>(random.Below(kConditionCount)), 0);
    // With the face hidden only the background is drawn, but it passes through the same camera,
    // blur and noise as a real photo.
    return Render(shoot, 0, width, height, shoot.faces[0], false);
  }
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<size_t>(width) * height * 4);
  const float noise = Uniform(random, 1, 4);
  Vec3 a, b;
  for (int c = 0; c < 3; ++c) {
    // These are picture levels in 0..255, written without the linear light steps of Render.
    a[c] = Uniform(random, 40, 210);
    b[c] = Uniform(random, 40, 210);
  }
  if (blank == Blank::kGrey) {
    const float level = Uniform(random, 50, 210);
    // Both ends get the same colour, which flattens the gradient; each channel strays up to 6
    // levels, so the grey may have a slight tint.
    for (int c = 0; c < 3; ++c) a[c] = b[c] = level + Uniform(random, -6, 6);
  }
  // The test pattern: a green field, a lighter green disc with a wedge cut
  // out of it and bright squares in the corners.
  const float wedge = Uniform(random, 0, 2 * std::numbers::pi_v<float>);
  const float radius = 0.25f * height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Vec3 p;
      if (blank == Blank::kTestPattern) {
        p = {0, 128, 0};
        const float dx = x - width / 2.0f, dy = y - height / 2.0f;
        // Angle measured from the wedge's start. The difference can be as low as -3 pi, so the
        // loop may have to add a full turn twice to bring it to 0 or above.
        float angle = std::atan2(dy, dx) - wedge;
        while (angle < 0) angle += 2 * std::numbers::pi_v<float>;
        // On a 640 x 480 picture each corner mark is 40 x 40 pixels.
        const bool corner = (x < width / 16 || x >= width - width / 16) &&
                            (y < height / 12 || y >= height - height / 12);
        // Angles up to 0.8 radians, about 46 degrees, stay field green and form the wedge.
        if ((dx * dx + dy * dy < radius * radius && angle > 0.8f) || corner) p = {64, 255, 32};
      } else {
        // Runs from 0 at the top left to almost 1 at the bottom right.
        const float t = 0.5f * (static_cast<float>(x) / width + static_cast<float>(y) / height);
        for (int c = 0; c < 3; ++c) p[c] = a[c] + t * (b[c] - a[c]);
      }
      uint8_t* q = &out.rgba[(static_cast<size_t>(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c)
        q[c] = static_cast<uint8_t>(std::clamp(p[c] + noise * Normal(random), 0.0f, 255.0f));
      q[3] = 255;
    }
  return out;
}

}  // namespace photogen
