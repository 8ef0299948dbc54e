// Move pictures: every move is drawn as a small picture of the cube in a
// fixed pose with a border overlay for the move. The pictures are not stored
// whole: a move's picture set holds, per block of the drawing and per sticker
// colour, one small texture, plus one border texture named after the move,
// all in the resource folder "Images/<move token>". A picture takes, for each
// block, the texture of the colour that the matching sticker of the cube has
// right now, so it shows the user's own cube.
//
// Block texture names have exactly three characters:
//   1. the block set code, one digit: the face index of the block in the
//      drawing (0 front, 1 right, 3 left, 4 top, 5 bottom; 2, the back, is
//      never drawn);
//   2. the block index 0..8, row by row (row = index / 3, column = index % 3);
//   3. the colour letter of the block's colour (notation::kColourLetters).
// Move codes are the notation's: the index of a token in
// notation::kMoveTokens is the index of its picture set.
// Any other texture of the folder (the border among them) is no block.
//
// PictureSets loads all twelve sets once; the screens draw from it in two
// ways: into fixed picture slots (slot_pictures.h, the solution screens) and
// as stacks of layers made on demand (stacked_pictures.h, the algorithm
// pages). A scene loads its sets once and hands the same PictureSets to every
// view that draws.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cube/move.h"
#include "cube/notation.h"
#include "platform/engine.h"

namespace pictures {

// Move codes (cube/move.h): also the index of a move's picture set.
struct MoveCodes {
  static constexpr int B = notation::MoveCode(notation::Move{BACK, 1});
  static constexpr int BR = notation::MoveCode(notation::Move{BACK, -1});
  static constexpr int D = notation::MoveCode(notation::Move{BOTTOM, 1});
  static constexpr int DR = notation::MoveCode(notation::Move{BOTTOM, -1});
  static constexpr int F = notation::MoveCode(notation::Move{FRONT, 1});
  static constexpr int FR = notation::MoveCode(notation::Move{FRONT, -1});
  static constexpr int L = notation::MoveCode(notation::Move{LEFT, 1});
  static constexpr int LR = notation::MoveCode(notation::Move{LEFT, -1});
  static constexpr int R = notation::MoveCode(notation::Move{RIGHT, 1});
  static constexpr int RR = notation::MoveCode(notation::Move{RIGHT, -1});
  static constexpr int U = notation::MoveCode(notation::Move{TOP, 1});
  static constexpr int UR = notation::MoveCode(notation::Move{TOP, -1});
  static constexpr int kCount = static_cast<int>(notation::kMoveTokens.size());
};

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

    // The grid of a block set code (a face index of the drawing); null for
    // the back (2) and anything else.
    const Blocks* Of(int face) const;

   private:
    static Blocks MoveColors::*GridOf(int face);
  };

  // Builds the six colours (by colour code) from the move's textures.
  explicit CubeMoves(const std::vector<engine::TexturePtr>& textures);

  std::array<MoveColors, 6> moveColors{};
  engine::SpritePtr MoveBorder;

  // The block of face `face`, index `index` (0..8) in colour `colour`; null
  // when the set has none or an argument is out of range.
  engine::SpritePtr Block(int face, int index, int colour) const;
  // True when some colour has a block at face `face`, index `index`.
  bool HasBlock(int face, int index) const;
};

// The twelve picture sets of a scene.
class PictureSets {
 public:
  // Every texture of each move's picture set, by move code.
  std::array<std::vector<engine::TexturePtr>, MoveCodes::kCount> MoveTextures{};
  // The sprites of each move's picture set, by move code; empty until
  // InitializeMoves.
  std::vector<CubeMoves> cubeMoves;
  // Shown by images that show nothing of the cube.
  engine::SpritePtr transparent = MakeTransparentSprite();

  // Loads every picture set through the Resources service: logs "Loading
  // textures", then "Textures loaded. <largest width>,<largest height>" over
  // the block textures. Missing sets or textures leave those pictures
  // (partly) empty.
  void InitializeMoves();
  // Loads the sets unless they are loaded already.
  void EnsureLoaded();
  bool loaded() const { return !cubeMoves.empty(); }

  // The set of move code `rM`; null for a code out of range or before loading.
  const CubeMoves* Set(int rM) const;

  // The move code of a move token (exact and case-sensitive), -1 otherwise.
  static int MoveStringToInt(std::string_view strM);

  // A see-through sprite (a texture without a file: the page shows nothing).
  static engine::SpritePtr MakeTransparentSprite();
};

}  // namespace pictures
