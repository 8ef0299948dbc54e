// Share links: a cube in the fragment of the app's address.
//
//   https://…/#cube=GGOGGRYBG…   (54 colour letters after "#cube=")
//
// The letters are the colour letters R B G Y O W (cube/notation.h) in grid
// order: Front stickers 0..8, then Right, Back, Left, Top, Bottom, each face
// row by row as the facelet grid views it. Opening such a link opens the
// capture screen with that cube; the Share button of the solution screen
// makes one.
//
// Reading is lenient where nothing is lost (lower-case letters; a cube held
// another way, whose centres are the standard scheme turned, is turned back)
// and refuses everything else with what is wrong: another number of letters,
// a character that is no colour letter, centres that are not six different
// colours of the scheme, or colour counts other than nine each.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cube/grid.h"

namespace cube_link {

// What the fragment starts with ("#" and this), before the letters.
inline constexpr std::string_view kFragmentKey = "cube=";

// "#cube=" and the 54 letters of `grid`; "" when a cell holds no colour.
std::string Fragment(const Grid& grid);

enum class Fault {
  kNone,
  kNotALink,  // no "cube=" fragment at all: nothing to open
  kLetter,    // a character that is no colour letter (`position`, `character`)
  kLength,    // not 54 letters (`letters`)
  kCentres,   // the centres are not the six colours in the standard scheme
  kCounts,    // some colour not nine times (`counts`)
};

struct Reading {
  std::optional<Grid> cube;  // set exactly when `fault` is kNone
  Fault fault = Fault::kNotALink;
  int letters = 0;        // characters after "cube="
  int position = 0;       // 1-based place of the bad character
  std::string character;  // the bad character (one UTF-8 character)
  std::array<int, 6> counts{};
};

// Reads a fragment as the page has it ("#cube=…", or without the "#"), its
// percent-escapes already decoded.
Reading Read(std::string_view fragment);

}  // namespace cube_link
