/*
 * Loads the sprites of the twelve moves and paints a move into a picture slot, choosing for each
 * block the sprite that matches a sticker of the given cube view. InitializeMoves fills
 * `cubeMoves` in move-code order, and DrawMove uses the code as index into it, so loading has to
 * come first. The slots are reached through `pictureContainer`, which must be set before drawing.
 * Images that cannot be found are skipped and reported through DrawMove's result.
 */
#include "solution/move_pictures.h"

#include <algorithm>
#include <memory>

namespace {

// The message of a failed number parse, as the log shows it.
constexpr const char* kParseError = "Input string was not in a correct format.";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

namespace move_pictures {

engine::SpritePtr MakeTransparentSprite() {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = "transparent";
  texture->width = 1;
  texture->height = 1;
  return engine::MakeSprite(texture);
}

}  // namespace move_pictures

// ---- CubeMoves ----

void CubeMoves::MoveColors::SetTextures(const std::vector<engine::TexturePtr>& textures,
                                        const std::string& color) {
  for (const engine::TexturePtr& texture : textures) {
    if (!texture || texture->name.size() != 3) continue;
    const std::string& name = texture->name;
    // This test comes before the colour test, and the constructor calls this method once per
    // colour, so a three-character name without its two digits is logged six times for each move.
    if (!IsDigit(name[0]) || !IsDigit(name[1])) {
      engine::LogLine(kParseError);
      continue;
    }
    if (color.size() != 1 || name[2] != color[0]) continue;
    // The name "47Y" means set 4, the top face, block 7 and colour Y, and its sprite goes to
    // tBlocks[2][1]. If two textures share a name, the later one replaces the earlier.
    const int set = name[0] - '0';
    const int index = name[1] - '0';
    Blocks* grid = nullptr;
    switch (set) {
      case 0:
        grid = &fBlocks;
        break;
      case 1:
        grid = &rBlocks;
        break;
      case 3:
        grid = &lBlocks;
        break;
      case 4:
        grid = &tBlocks;
        break;
      case 5:
        grid = &dBlocks;
        break;
      default:
        break;
    }
    if (grid == nullptr) {
      engine::LogLine("Error");
      continue;
    }
    // Block indices run 0 to 8; a higher digit names no block of the drawing.
    if (index > 8) continue;
    (*grid)[index / 3][index % 3] = engine::MakeSprite(texture);
  }
}

CubeMoves::CubeMoves(const std::vector<engine::TexturePtr>& textures) {
  for (int colour = 0; colour < 6; ++colour)
    moveColors[colour].SetTextures(textures, std::string(1, move_pictures::kColourLetters[colour]));
}

// ---- MovePictures ----

void MovePictures::InitializeMoves() {
  engine::LogLine("Loading textures");
  engine::Resources* resources = engine::Services().resources;
  int width = 0;
  int height = 0;
  for (int code = 0; code < MoveCodes::kCount; ++code) {
    const std::string token(move_pictures::kTokens[code]);
    MoveTextures[code] = resources ? resources->LoadAllTextures("Images/" + token)
                                   : std::vector<engine::TexturePtr>{};
    for (const engine::TexturePtr& t : MoveTextures[code]) {
      // Border textures are named after their move, at most two characters, so this length test
      // leaves them out of the largest size.
      if (!t || t->name.size() != 3) continue;
      width = std::max(width, t->width);
      height = std::max(height, t->height);
    }
  }
  engine::LogLine("Textures loaded. " + std::to_string(width) + "," + std::to_string(height));
  // Clearing first keeps the index equal to the move code when the sets are loaded again; appended
  // entries would land at 12 and above.
  cubeMoves.clear();
  cubeMoves.reserve(MoveCodes::kCount);
  for (int code = 0; code < MoveCodes::kCount; ++code) {
    const std::string token(move_pictures::kTokens[code]);
    cubeMoves.emplace_back(MoveTextures[code]);
    engine::TexturePtr border =
        resources ? resources->LoadTexture("Images/" + token + "/" + token) : nullptr;
    cubeMoves.back().MoveBorder = engine::MakeSprite(border);
  }
}

int MovePictures::MoveStringToInt(std::string_view strM) {
  for (int code = 0; code < MoveCodes::kCount; ++code)
    if (move_pictures::kTokens[code] == strM) return code;
  return -1;
}

engine::GameObject* MovePictures::Slot(int pos) const {
  if (!pictureContainer || pos < 0) return nullptr;
  return pictureContainer->child(pos);
}

engine::Image* MovePictures::ImageOf(int slot, int image) const {
  engine::GameObject* s = Slot(slot);
  engine::GameObject* o = s ? s->child(image) : nullptr;
  return o ? o->GetComponent<engine::Image>() : nullptr;
}

// Move and colour codes are checked, row and column are not: callers must pass 0 to 2. The result
// is also null where the picture set has no texture for the cell.
engine::SpritePtr MovePictures::Block(int rM, int colour, Grid3 which, int row, int column) const {
  if (rM < 0 || rM >= static_cast<int>(cubeMoves.size()) || colour < 0 || colour >= 6)
    return nullptr;
  return (cubeMoves[rM].moveColors[colour].*which)[row][column];
}

bool MovePictures::DrawMove(int pos, int rM, const Grid& view) {
  using MC = CubeMoves::MoveColors;
  // An unknown code counts as nothing to draw, not as a failure. The same happens for all codes
  // while `cubeMoves` is still empty.
  if (rM < 0 || rM >= static_cast<int>(cubeMoves.size())) return true;
  if (!Slot(pos)) return false;
  bool ok = true;
  auto put = [&](int image, engine::SpritePtr sprite) {
    if (engine::Image* img = ImageOf(pos, image))
      img->SetSprite(std::move(sprite));
    else
      ok = false;
  };
  // Slots are reused, so what the previous move left behind is removed first. Image 21 is missing
  // here because both paths below write it.
  for (int i = 0; i <= 17; ++i) put(i, nullptr);
  for (int i = 18; i <= 20; ++i) put(i, transparent);

  for (int k = 0; k < 9; ++k) put(k, Block(rM, view[FRONT][k], &MC::fBlocks, k / 3, k % 3));

  const engine::SpritePtr& border = cubeMoves[rM].MoveBorder;
  // These six moves show just the front and top faces, so the border takes image 18 and the images
  // after it are made see-through.
  if (rM == B || rM == BR || rM == F || rM == FR || rM == L || rM == RR) {
    for (int k = 0; k < 9; ++k) put(9 + k, Block(rM, view[TOP][k], &MC::tBlocks, k / 3, k % 3));
    put(18, border);
    for (int i = 19; i <= 21; ++i) put(i, transparent);
    return ok;
  }

  int skipped = 0;
  for (int k = 0; k < 9; ++k) {
    // L' and R leave out one column of the top face, and the others close up to fill images 9 to
    // 14. For R, blocks 0, 1, 3, 4, 6 and 7 go to 9, 10, 11, 12, 13 and 14, which frees 15 to 17
    // for the bottom face.
    if ((rM == LR && k % 3 == 0) || (rM == R && k % 3 == 2)) {
      ++skipped;
      continue;
    }
    engine::SpritePtr sprite = Block(rM, view[TOP][k], &MC::tBlocks, k / 3, k % 3);
    if (!sprite)
      engine::LogLine(std::to_string(rM) + " " + std::to_string(pos) + " " + std::to_string(9 + k));
    put(9 + k - skipped, sprite);
  }
  // D and D' add the lowest row of a side face, stickers 6 to 8, and U and U' the uppermost, 0 to
  // 2. L' and R add a column of the bottom face instead: stickers 0, 3, 6 for L' and 2, 5, 8 for
  // R.
  switch (rM) {
    case D:
      for (int c = 0; c < 3; ++c) put(18 + c, Block(rM, view[LEFT][6 + c], &MC::lBlocks, 2, c));
      break;
    case DR:
      for (int c = 0; c < 3; ++c) put(18 + c, Block(rM, view[RIGHT][6 + c], &MC::rBlocks, 2, c));
      break;
    case U:
      for (int c = 0; c < 3; ++c) put(18 + c, Block(rM, view[RIGHT][c], &MC::rBlocks, 0, c));
      break;
    case UR:
      for (int c = 0; c < 3; ++c) put(18 + c, Block(rM, view[LEFT][c], &MC::lBlocks, 0, c));
      break;
    case LR:
      for (int r = 0; r < 3; ++r) put(15 + r, Block(rM, view[BOTTOM][3 * r], &MC::dBlocks, r, 0));
      break;
    case R:
      for (int r = 0; r < 3; ++r)
        put(15 + r, Block(rM, view[BOTTOM][3 * r + 2], &MC::dBlocks, r, 2));
      break;
    default:
      break;
  }
  put(21, border);
  return ok;
}

// A slot or image that does not exist is passed over silently, so Clear also works on a container
// with fewer children.
void MovePictures::ClearImage(int slot, int image) {
  if (engine::Image* img = ImageOf(slot, image)) img->SetSprite(nullptr);
}

void MovePictures::Clear() {
  for (int slot = 0; slot < move_pictures::kSlots; ++slot)
    for (int image = 0; image < move_pictures::kImagesPerSlot; ++image) ClearImage(slot, image);
}
