// Move pictures: every move of a step is drawn as a small picture of the cube
// in a fixed pose with a border overlay for the move. A move's picture set
// holds, per block of the drawing and per sticker colour, one small texture
// (named by three characters: block set code, block index, colour letter)
// plus one border texture named after the move, all in the resource folder
// "Images/<move token>". Drawing a move gives each block the texture of the
// colour that the matching sticker of the cube has right now.
//
// A picture slot is a scene object with 22 image children:
//   0-8    the front face's blocks
//   9-17   the top face's blocks (for L' and R: six top and three bottom blocks)
//   18-20  side blocks of D, D', U, U'; the border of B, B', F, F', L, R'
//   21     the border of D, D', L', R, U, U'
// The slots are the children of the container "Images_GraphicalStep".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cube/grid.h"
#include "platform/engine.h"

// Move codes: also the index of a move's picture set.
struct MoveCodes {
  static constexpr int B = 0;
  static constexpr int BR = 1;
  static constexpr int D = 2;
  static constexpr int DR = 3;
  static constexpr int F = 4;
  static constexpr int FR = 5;
  static constexpr int L = 6;
  static constexpr int LR = 7;
  static constexpr int R = 8;
  static constexpr int RR = 9;
  static constexpr int U = 10;
  static constexpr int UR = 11;
  static constexpr int kCount = 12;
};

namespace move_pictures {

// The move tokens in move-code order.
inline constexpr std::array<std::string_view, MoveCodes::kCount> kTokens = {
    "B", "B'", "D", "D'", "F", "F'", "L", "L'", "R", "R'", "U", "U'"};
// Colour letters of the texture names, by colour code.
inline constexpr std::string_view kColourLetters = "RBGYOW";
inline constexpr int kSlots = 16;
inline constexpr int kImagesPerSlot = 22;
inline constexpr const char* kContainerName = "Images_GraphicalStep";

// A see-through sprite (a texture without a file: the page shows nothing).
engine::SpritePtr MakeTransparentSprite();

}  // namespace move_pictures

// One move's picture set.
class CubeMoves {
 public:
  // One colour's blocks: five 3x3 grids indexed [row][column]; a cell stays
  // empty when the picture set has no texture for it.
  class MoveColors {
   public:
    using Blocks = std::array<std::array<engine::SpritePtr, 3>, 3>;

    MoveColors() = default;

    Blocks fBlocks{};  // block set code 0: the front face of the drawing
    Blocks tBlocks{};  // 4: the top face
    Blocks lBlocks{};  // 3: the left face
    Blocks rBlocks{};  // 1: the right face
    Blocks dBlocks{};  // 5: the bottom face

    // Fills the grids from the textures whose colour letter is `color`.
    // Names that are not three characters long are passed over; a set code
    // or block index that is not a digit is logged with the parse error, an
    // unknown set code with "Error".
    void SetTextures(const std::vector<engine::TexturePtr>& textures, const std::string& color);
  };

  // Builds the six colours (by colour code) from the move's textures.
  explicit CubeMoves(const std::vector<engine::TexturePtr>& textures);

  std::array<MoveColors, 6> moveColors{};
  engine::SpritePtr MoveBorder;
};

// The picture operations shared by the two solution screens (each carries
// its own copy of the loaded sets).
class MovePictures : public MoveCodes {
 public:
  // Every texture of each move's picture set, by move code.
  std::array<std::vector<engine::TexturePtr>, MoveCodes::kCount> MoveTextures{};
  // The sprites of each move's picture set, by move code.
  std::vector<CubeMoves> cubeMoves;
  // Shown by images that show nothing of the cube.
  engine::SpritePtr transparent = move_pictures::MakeTransparentSprite();
  // The slot container ("Images_GraphicalStep"); set by the screen at start.
  engine::GameObject* pictureContainer = nullptr;

  // Loads every picture set: logs "Loading textures", then "Textures
  // loaded. <largest width>,<largest height>" over the block textures.
  void InitializeMoves();

  // The move code of a move token (exact and case-sensitive), -1 otherwise.
  static int MoveStringToInt(std::string_view strM);

  // Draws move `rM` into slot `pos`, the colour of face f sticker s read
  // from `view[f][s]` (the cube as seen from the step's side; faces 0 Front,
  // 1 Right, 3 Left, 4 Top, 5 Bottom). Returns false when the slot or one of
  // its images could not be drawn into (that part is skipped, the rest is
  // drawn); an unknown move code draws nothing.
  bool DrawMove(int pos, int rM, const Grid& view);

  // Clears the sprites of all 22 images of all 16 slots.
  void Clear();
  // Clears the sprite of one image of a slot.
  void ClearImage(int slot, int image);

  engine::GameObject* Slot(int pos) const;
  engine::Image* ImageOf(int slot, int image) const;

 private:
  using Grid3 = CubeMoves::MoveColors::Blocks CubeMoves::MoveColors::*;
  // Cell [row][column] of grid `which` of the colour `colour` in set `rM`;
  // null for a colour code outside 0..5.
  engine::SpritePtr Block(int rM, int colour, Grid3 which, int row, int column) const;
};
