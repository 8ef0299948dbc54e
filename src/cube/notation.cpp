/*
 * Converts sticker positions to names and back, giving an empty result for whatever lies off the
 * grid.
 */
#include "cube/notation.h"

namespace notation {

std::string StickerName(Facelet facelet) {
  if (facelet.face < 0 || facelet.face >= 6 || facelet.sticker < 0 || facelet.sticker >= 9)
    return "";
  std::string name = kFaceNames[facelet.face];
  name += ' ';
  name += static_cast<char>('0' + facelet.sticker);
  return name;
}

std::optional<Facelet> ParseStickerName(std::string_view name) {
  // The length test must come first: size() - 2 would wrap around on an empty name. "Front 0"
  // leaves "Front".
  if (name.size() < 3 || name[name.size() - 2] != ' ') return std::nullopt;
  const char digit = name.back();
  if (digit < '0' || digit > '8') return std::nullopt;
  const int face = FaceOfName(name.substr(0, name.size() - 2));
  if (face < 0) return std::nullopt;
  return Facelet{face, digit - '0'};
}

}  // namespace notation
