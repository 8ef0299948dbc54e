// The vocabulary of the cube: faces, colours and sticker names. Every part
// of the program that names a face, a colour or a sticker takes the name
// from here; nothing else spells them.
//
// Faces. Face index 0 Front, 1 Right, 2 Back, 3 Left, 4 Top, 5 Bottom
// (constants FRONT ... BOTTOM), named "Front" ... "Bottom" and lettered
// F R B L U D in move notation. The four side faces, in that order, are also
// the viewing sides: the face the user holds towards themselves, Top up; a
// viewing side is the face index 0..3, and walking the ring Front, Right,
// Back, Left is a quarter turn of the whole cube about the vertical axis.
//
// Colours. Colour code RED 0, BLUE 1, GREEN 2, YELLOW 3, ORANGE 4, WHITE 5,
// lettered "RBGYOW" (one upper-case letter per code, in code order) and named
// "RED" ... "WHITE". The standard scheme (kSolvedFaceColours) is the solved
// cube's: Front GREEN, Right ORANGE, Back BLUE, Left RED, Top YELLOW, Bottom
// WHITE. A grid cell may hold any integer; only 0..5 are colours.
//
// Stickers. Sticker index 0..8, row by row as seen from outside the face:
// side faces with Top up, Top from above with Back at the top of the view,
// Bottom from below with Front at the top of the view; 4 is the centre. A
// sticker position is a Facelet {face, sticker}, named "<face name> <index>"
// ("Front 0" ... "Bottom 8"), which is also the name of its scene object.
//
// Moves, their tokens and the notation they are written in are in
// cube/move.h.
//
// Everything here is constexpr or pure; nothing logs, allocates (but the
// name builder) or throws. Functions that take a value from outside say what
// they give for a value that is not one of theirs.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Colour codes.
constexpr int32_t RED = 0;
constexpr int32_t BLUE = 1;
constexpr int32_t GREEN = 2;
constexpr int32_t YELLOW = 3;
constexpr int32_t ORANGE = 4;
constexpr int32_t WHITE = 5;

// Face indices.
constexpr int FRONT = 0;
constexpr int RIGHT = 1;
constexpr int BACK = 2;
constexpr int LEFT = 3;
constexpr int TOP = 4;
constexpr int BOTTOM = 5;

// Centre colour of every face of the solved cube (the standard scheme), by
// face index.
constexpr std::array<int32_t, 6> kSolvedFaceColours = {GREEN, ORANGE, BLUE, RED, YELLOW, WHITE};

namespace notation {

// ---- Faces -----------------------------------------------------------------

inline constexpr std::array<const char*, 6> kFaceNames = {"Front", "Right", "Back",
                                                          "Left",  "Top",   "Bottom"};
// Move letter of every face, by face index.
inline constexpr std::string_view kFaceLetters = "FRBLUD";

// Face index of a face name ("Front" ... "Bottom", exact), or -1.
constexpr int FaceOfName(std::string_view name) {
  for (int face = 0; face < 6; ++face)
    if (name == kFaceNames[face]) return face;
  return -1;
}

// ---- Colours ---------------------------------------------------------------

inline constexpr std::string_view kColourLetters = "RBGYOW";
inline constexpr std::array<const char*, 6> kColourNames = {"RED",    "BLUE",   "GREEN",
                                                            "YELLOW", "ORANGE", "WHITE"};

constexpr bool IsColour(int32_t value) {
  return value >= 0 && value < 6;
}

// Letter of a colour code, or '?' for a value that is not one.
constexpr char ColourLetter(int32_t colour) {
  return IsColour(colour) ? kColourLetters[static_cast<size_t>(colour)] : '?';
}

// A sticker that has no colour yet (grey on the capture screen): its grid
// value, and its letter in every 54-letter text that may hold one.
inline constexpr int32_t kNoColour = -1;
inline constexpr char kNoColourLetter = 'X';

// Colour code of an upper-case colour letter, or -1.
constexpr int32_t ColourOfLetter(char letter) {
  const size_t colour = kColourLetters.find(letter);
  return colour == std::string_view::npos ? -1 : static_cast<int32_t>(colour);
}

// ---- Stickers --------------------------------------------------------------

// One sticker position of the facelet grid.
struct Facelet {
  int face = 0;
  int sticker = 0;
  constexpr bool operator==(const Facelet&) const = default;
  // Face first, then sticker: grid order.
  constexpr auto operator<=>(const Facelet&) const = default;
};

// "Front 0" ... "Bottom 8"; "" for a position off the grid.
std::string StickerName(Facelet facelet);

// The position a sticker name ("Front 0" ... "Bottom 8", exact: one space,
// one digit) names; nothing for any other text.
std::optional<Facelet> ParseStickerName(std::string_view name);

}  // namespace notation
