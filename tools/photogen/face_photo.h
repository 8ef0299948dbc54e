// Photos of cube faces for testing the colour reader: a seeded model of a
// phone camera looking at one face of a real cube.
//
// The scene: a face of 3 x 3 stickers (or stickerless plastic tiles) on the
// cube's body, held in front of a background, lit by a lamp or daylight of
// some colour temperature; the camera's white balance only partly corrects
// the light's colour (as phones do under room light), its exposure is off by
// up to a stop, the face is a little tilted, turned and off centre in the
// guide, a glare spot may wash out part of it, the picture is blurred and
// carries sensor noise. Every random choice comes from the seed.
//
// Faces are framed in the reader's guide (scan::GuideSquare): a face fills
// about the guide square, sticker 0 at the top left, in the facelet grid's
// view of that face.
//
// Beside the lighting conditions a shoot can carry one trouble on one face:
// a thumb over part of a sticker, a shadow edge across the face, glare on
// the centre, or the face turned away into the dark. Pictures with no cube
// face at all (a plain grey, a gradient, the room without the cube, a
// camera's test pattern) come from RenderBlank.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cube/grid.h"

namespace photogen {

struct Rgb8 {
  uint8_t r, g, b;
};

// The colours of a real cube, by colour code (RED, BLUE, GREEN, YELLOW,
// ORANGE, WHITE), as sRGB under daylight.
struct Palette {
  const char* name;
  std::array<Rgb8, 6> colours;
  Rgb8 body;           // plastic between the stickers
  float border;        // body visible around a sticker, as a share of a cell
  float cornerRadius;  // rounding of a sticker's corners, as a share of a cell
  float gloss;         // how strongly a glare spot shows on it (1 = stickers)
};

inline constexpr int kPaletteCount = 5;
const std::array<Palette, kPaletteCount>& Palettes();
// Index of the palette of that name, or -1.
int PaletteIndex(const std::string& name);

// Lighting classes of a shoot.
enum class Condition { kDaylight, kWarm, kDim, kGlare };
inline constexpr int kConditionCount = 4;
const char* ConditionName(Condition condition);
// kDaylight ... for "daylight", "warm", "dim", "glare"; false for others.
bool ParseCondition(const std::string& name, Condition& condition);

// How one face is photographed.
struct FaceShot {
  // Light and camera.
  float kelvin = 6500;               // colour temperature of the light
  float whiteBalance = 1;            // share of the light's colour the camera corrects (0..1)
  std::array<float, 2> tint{1, 1};   // white-balance error on red and blue
  float saturation = 1;              // camera colour saturation
  float exposureStops = 0;           // exposure error in stops (0 = white at about 0.75)
  std::array<float, 2> shade{0, 0};  // brightness slope across the face (x, y)
  float shotNoise = 0;               // noise variance per unit of linear signal
  float readNoise = 0;               // noise standard deviation in linear units
  float blur = 0;                    // Gaussian blur sigma in pixels (at 640 x 480)
  // Glare spot: centre in face units (0..1 across the face), radius in face
  // units, peak strength in units of the white sticker's brightness.
  bool glare = false;
  std::array<float, 2> glareAt{0.5f, 0.5f};
  float glareRadius = 0.1f;
  float glareStrength = 0;
  // Pose: size against the guide square, offset in guide sides, roll about
  // the view axis, yaw and pitch of the face in degrees.
  float scale = 1;
  std::array<float, 2> offset{0, 0};
  float roll = 0, yaw = 0, pitch = 0;
  // Background colour at the top left and bottom right.
  std::array<Rgb8, 2> background{{{90, 80, 70}, {60, 55, 50}}};
  uint64_t noiseSeed = 1;    // sensor noise of this picture
  uint64_t stickerSeed = 1;  // small differences between the stickers
  // A thumb pressed on the face from one of its edges (0 left, 1 top,
  // 2 right, 3 bottom), over `thumbShare` of the area of the outer sticker
  // `thumbSticker`; its width in face units, its angle off the edge's normal
  // in degrees, and the skin's colour.
  bool thumb = false;
  int thumbSticker = 0;
  int thumbSide = 0;
  float thumbShare = 0;
  float thumbWidth = 0.36f;
  float thumbAngle = 0;
  Rgb8 skin{224, 172, 140};
  // A shadow edge: the line through `shadowAt` (face units) at `shadowAngle`
  // degrees; beyond it the face keeps `shadowKeeps` of the light, with a
  // soft edge `shadowSoftness` face units wide.
  bool shadow = false;
  std::array<float, 2> shadowAt{0.5f, 0.5f};
  float shadowAngle = 0;
  float shadowKeeps = 1;
  float shadowSoftness = 0.01f;
};

// What goes wrong on one face of a shoot (the face named in Shoot::troubled).
enum class Trouble { kNone, kThumb, kShadow, kCentreGlare, kDarkFace };
inline constexpr int kTroubleCount = 5;
const char* TroubleName(Trouble trouble);
// kNone ... for "none", "thumb", "shadow", "centre-glare", "dark-face"; false for others.
bool ParseTrouble(const std::string& name, Trouble& trouble);

// Six faces of one cube photographed one after the other in one room.
struct Shoot {
  Grid cube{};
  int palette = 0;
  Condition condition = Condition::kDaylight;
  std::array<FaceShot, 6> faces{};
  Trouble trouble = Trouble::kNone;
  int troubled = -1;  // the face with the trouble
};

// A scrambled cube (random face turns) and its six face shots, all from the
// seed. The trouble, if any, falls on one face also chosen by the seed; the
// cube and the other shots are the same as without it.
Shoot MakeShoot(uint64_t seed, Condition condition, int palette, Trouble trouble = Trouble::kNone);
// Face `face` shot again as a user would after being told: the thumb
// moved off, the cube tilted away from the lamp, or turned to the light.
Shoot Retaken(const Shoot& shoot, int face);

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // row by row from the top, 4 bytes a pixel
};

// Photo of face `face` (face index) of the shoot's cube.
Image RenderFace(const Shoot& shoot, int face, int width, int height);
// A frame with no face in the guide (the cube being turned to the next face).
Image RenderTurning(const Shoot& shoot, int face, int width, int height, float progress);

// Pictures with no cube face in them.
enum class Blank { kGrey, kGradient, kRoom, kTestPattern };
inline constexpr int kBlankCount = 4;
const char* BlankName(Blank blank);
bool ParseBlank(const std::string& name, Blank& blank);
Image RenderBlank(uint64_t seed, Blank blank, int width, int height);

}  // namespace photogen
