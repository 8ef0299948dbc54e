/*
 * Turns a grid into link text and link text back into a grid. Reading scans the letters, turns the
 * cube to the standard hold and counts its colours, returning at the first fault, so fields filled
 * by later steps keep their defaults. The grid is handed over only after the last check.
 */
#include "cube/cube_link.h"

#include "cube/notation.h"
#include "cube/whole_cube.h"
#include "platform/text_encoding.h"

namespace cube_link {

namespace {

int32_t ColourOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return notation::ColourOfLetter(c);
}

}  // namespace

std::string Fragment(const Grid& grid) {
  std::string text = "#";
  text += kFragmentKey;
  for (const auto& face : grid)
    for (int32_t colour : face) {
      if (!notation::IsColour(colour)) return "";
      text += notation::ColourLetter(colour);
    }
  return text;
}

Reading Read(std::string_view fragment) {
  Reading reading;
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  if (fragment.substr(0, kFragmentKey.size()) != kFragmentKey) return reading;
  const std::string_view letters = fragment.substr(kFragmentKey.size());

  Grid grid{};
  for (size_t at = 0; at < letters.size();) {
    const size_t bytes = engine::Utf8CharBytes(letters[at]);
    // A multi-byte character is no colour letter, so it skips the lookup and is quoted whole in
    // the fault.
    const int32_t colour = bytes == 1 ? ColourOf(letters[at]) : -1;
    ++reading.letters;
    if (colour < 0) {
      reading.fault = Fault::kLetter;
      reading.position = reading.letters;
      reading.character = std::string(letters.substr(at, bytes));
      return reading;
    }
    // Letters past 54 are counted but not stored, so a length fault reports the full total. Letter
    // 10 lands in face 1, sticker 0.
    if (reading.letters <= 54) grid[(reading.letters - 1) / 9][(reading.letters - 1) % 9] = colour;
    at += bytes;
  }
  if (reading.letters != 54) {
    reading.fault = Fault::kLength;
    return reading;
  }
  const std::optional<whole_cube::Rotation> hold = whole_cube::ToStandardCentres(grid);
  if (!hold) {
    reading.fault = Fault::kCentres;
    return reading;
  }
  grid = whole_cube::Rotate(grid, *hold);
  for (const auto& face : grid)
    for (int32_t colour : face) ++reading.counts[static_cast<size_t>(colour)];
  for (int count : reading.counts)
    if (count != 9) {
      reading.fault = Fault::kCounts;
      return reading;
    }
  reading.fault = Fault::kNone;
  reading.cube = grid;
  return reading;
}

}  // namespace cube_link
