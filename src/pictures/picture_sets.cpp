/*
 * Sorts textures into grids by move, sticker colour and face, then serves single blocks from them.
 * EnsureLoaded calls InitializeMoves while no sets exist; that gathers each move's textures and
 * builds one CubeMoves per move, whose constructor splits the list into six colours. Drawing code
 * then goes through Set and Block, which return null for codes out of range.
 */
#include "pictures/picture_sets.h"

#include <algorithm>
#include <memory>

namespace pictures {

namespace {

// The message of a failed number parse, as the log shows it.
constexpr const char* kParseError = "Input string was not in a correct format.";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// ---- CubeMoves ----

void CubeMoves::MoveColors::SetTextures(const std::vector<engine::TexturePtr>& textures,
                                        const std::string& color) {
  // A name made of 4, 7 and the wanted colour letter fills tBlocks[2][1]; a later texture of the
  // same name replaces it. The digit test precedes the colour test and the constructor passes the
  // same list six times, so a bad digit is logged once per colour.
  for (const engine::TexturePtr& texture : textures) {
    if (!texture || texture->name.size() != 3) continue;
    const std::string& name = texture->name;
    if (!IsDigit(name[0]) || !IsDigit(name[1])) {
      engine::LogLine(kParseError);
      continue;
    }
    if (color.size() != 1 || name[2] != color[0]) continue;
    const int index = name[1] - '0';
    Blocks MoveColors::*grid = GridOf(name[0] - '0');
    if (grid == nullptr) {
      engine::LogLine("Error");
      continue;
    }
    // Block indices run 0 to 8; a higher digit names no block of the drawing.
    if (index > 8) continue;
    (this->*grid)[index / 3][index % 3] = engine::MakeSprite(texture);
  }
}

// Returning a member pointer lets SetTextures, which writes, and the const Of share one mapping
// from face to grid.
CubeMoves::MoveColors::Blocks CubeMoves::MoveColors::*CubeMoves::MoveColors::GridOf(int face) {
  switch (face) {
    case 0:
      return &MoveColors::fBlocks;
    case 1:
      return &MoveColors::rBlocks;
    case 3:
      return &MoveColors::lBlocks;
    case 4:
      return &MoveColors::tBlocks;
    case 5:
      return &MoveColors::dBlocks;
    default:
      return nullptr;
  }
}

const CubeMoves::MoveColors::Blocks* CubeMoves::MoveColors::Of(int face) const {
  Blocks MoveColors::*grid = GridOf(face);
  return grid ? &(this->*grid) : nullptr;
}

CubeMoves::CubeMoves(const std::vector<engine::TexturePtr>& textures) {
  for (int colour = 0; colour < 6; ++colour)
    moveColors[colour].SetTextures(textures, std::string(1, notation::ColourLetter(colour)));
}

engine::SpritePtr CubeMoves::Block(int face, int index, int colour) const {
  // These checks guard the array indexes below; face needs none, since Of returns null for a face
  // without a grid.
  if (colour < 0 || colour >= 6 || index < 0 || index > 8) return nullptr;
  const MoveColors::Blocks* grid = moveColors[colour].Of(face);
  return grid ? (*grid)[index / 3][index % 3] : nullptr;
}

bool CubeMoves::HasBlock(int face, int index) const {
  for (int colour = 0; colour < 6; ++colour)
    if (Block(face, index, colour)) return true;
  return false;
}

// ---- PictureSets ----

void PictureSets::InitializeMoves() {
  engine::LogLine("Loading textures");
  engine::Resources* resources = engine::Services().resources;
  int width = 0;
  int height = 0;
  for (int code = 0; code < MoveCodes::kCount; ++code) {
    const std::string token(notation::kMoveTokens[code]);
    MoveTextures[code] = resources ? resources->LoadAllTextures("Images/" + token)
                                   : std::vector<engine::TexturePtr>{};
    for (const engine::TexturePtr& t : MoveTextures[code]) {
      // The length test also keeps borders, named after short tokens such as F, out of the
      // measured size.
      if (!t || t->name.size() != 3) continue;
      width = std::max(width, t->width);
      height = std::max(height, t->height);
    }
  }
  engine::LogLine("Textures loaded. " + std::to_string(width) + "," + std::to_string(height));
  // A set's position must equal its move code, so old sets go first and every code appends one,
  // even without textures. With no Resources service this leaves twelve empty sets, which still
  // count as loaded.
  cubeMoves.clear();
  cubeMoves.reserve(MoveCodes::kCount);
  for (int code = 0; code < MoveCodes::kCount; ++code) {
    const std::string token(notation::kMoveTokens[code]);
    cubeMoves.emplace_back(MoveTextures[code]);
    engine::TexturePtr border =
        resources ? resources->LoadTexture("Images/" + token + "/" + token) : nullptr;
    cubeMoves.back().MoveBorder = engine::MakeSprite(border);
  }
}

void PictureSets::EnsureLoaded() {
  if (!loaded()) InitializeMoves();
}

const CubeMoves* PictureSets::Set(int rM) const {
  // The -1 of an unknown token ends here as null. The pointer leads into cubeMoves and dangles
  // once InitializeMoves runs again.
  if (rM < 0 || rM >= static_cast<int>(cubeMoves.size())) return nullptr;
  return &cubeMoves[static_cast<size_t>(rM)];
}

int PictureSets::MoveStringToInt(std::string_view strM) {
  return notation::MoveCode(strM);
}

engine::SpritePtr PictureSets::MakeTransparentSprite() {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = "transparent";
  texture->width = 1;
  texture->height = 1;
  return engine::MakeSprite(texture);
}

}  // namespace pictures
