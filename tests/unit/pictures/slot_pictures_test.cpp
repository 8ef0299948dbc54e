// Move pictures: loading the picture sets, move codes, drawing a move into a
// picture slot in the colours of a cube, clearing.
#include "pictures/slot_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cube/move.h"
#include "cube/my_cube.h"
#include "platform/headless/headless_driver.h"

namespace {

using engine::HeadlessDriver;
using pictures::CubeMoves;
using pictures::MoveCodes;
using pictures::PictureSets;

// Makes a texture with no file behind it. The name is what matters to the tests, as CubeMoves
// files textures by it: "04G" lands in moveColors[GREEN].fBlocks[1][1], since block 4 of a 3 by 3
// face is row 1, column 1.
engine::TexturePtr Tex(const std::string& name) {
  auto t = std::make_shared<engine::Texture>();
  t->name = name;
  t->path = "Test/" + name;
  return t;
}

// 16 slots of 22 images, as the scene has them.
engine::GameObject* MakeSlots(engine::World& world) {
  engine::GameObject* container = world.CreateObject("Images_GraphicalStep");
  for (int s = 0; s < 16; ++s) {
    engine::GameObject* slot = container->AddChild("Slot" + std::to_string(s));
    // The images start without a sprite, so a slot that was not drawn reads as empty.
    for (int i = 0; i < 22; ++i) slot->AddChild(std::to_string(i))->AddComponent<engine::Image>();
  }
  return container;
}

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading needs the services that the driver installs, so d must exist before this runs; its
    // lines end up in d's log.
    sets->InitializeMoves();
    // The sets are shared, not private to the pictures: a test that replaces an entry of
    // sets->cubeMoves changes what DrawMove uses next.
    pictures.sets = sets;
    pictures.container = MakeSlots(d.world());
  }
  engine::SpritePtr SpriteAt(int slot, int image) {
    return pictures.ImageOf(slot, image)->sprite();
  }
  // "<set code><block index><colour letter>" of the image's texture.
  std::string NameAt(int slot, int image) {
    // An image without a sprite and a sprite without a texture both give an empty name, so a
    // comparison fails with a message instead of a null dereference.
    engine::SpritePtr s = SpriteAt(slot, image);
    return s && s->texture ? s->texture->name : "";
  }
  // Declared first, so it is built before the other members and destroyed after them.
  HeadlessDriver d;
  std::shared_ptr<PictureSets> sets = std::make_shared<PictureSets>();
  pictures::SlotPictures pictures;
};

TEST(MoveStringToInt, MatchesTokensExactly) {
  // Each letter has an even code and its primed form the next odd one. Lower case, stray blanks,
  // the empty string and double turns all give -1.
  const std::vector<std::pair<std::string, int>> cases = {
      {"B", 0},  {"B'", 1},   {"D", 2},    {"D'", 3}, {"F", 4},   {"F'", 5},
      {"L", 6},  {"L'", 7},   {"R", 8},    {"R'", 9}, {"U", 10},  {"U'", 11},
      {"l", -1}, {"L' ", -1}, {" L'", -1}, {"", -1},  {"F2", -1}, {"f'", -1}};
  for (const auto& [token, code] : cases)
    EXPECT_EQ(PictureSets::MoveStringToInt(token), code) << '"' << token << '"';
}

TEST(CubeMoves, SortsTexturesByColourAndReportsBadNames) {
  engine::ScopedMemoryServices services;
  // Two names fit the same block in different colours, 24G and x4G provoke the two kinds of log
  // line counted below, and the two-character names add to neither count.
  CubeMoves set({Tex("04G"), Tex("04R"), Tex("24G"), Tex("x4G"), Tex("F'"), Tex("4G")});
  const auto& green = set.moveColors[GREEN];
  const auto& red = set.moveColors[RED];
  ASSERT_TRUE(green.fBlocks[1][1]);
  EXPECT_EQ(green.fBlocks[1][1]->texture->name, "04G");
  ASSERT_TRUE(red.fBlocks[1][1]);
  EXPECT_EQ(red.fBlocks[1][1]->texture->name, "04R");
  // A colour without a texture for a block stays empty and does not borrow another colour's
  // sprite.
  EXPECT_FALSE(set.moveColors[BLUE].fBlocks[1][1]);
  // Sprites cover the whole texture, pivot in the middle, 100 pixels a unit.
  EXPECT_EQ(green.fBlocks[1][1]->pivot, engine::Vec2(0.5f, 0.5f));
  EXPECT_EQ(green.fBlocks[1][1]->pixelsPerUnit, 100.0f);

  int errors = 0, parseErrors = 0;
  for (const std::string& line : services.log.Lines()) {
    if (line == "Error") ++errors;
    if (line == "Input string was not in a correct format.") ++parseErrors;
  }
  EXPECT_EQ(errors, 1);       // 24G, while filling GREEN
  // x4G ends in G and still fails six times, so the number is parsed before the colour is
  // compared; 24G gets as far as its error for its own colour alone.
  EXPECT_EQ(parseErrors, 6);  // x4G, once for each colour
}

TEST_F(Pictures, LoadsEverySetWithItsBorder) {
  EXPECT_TRUE(d.HasLogLine("Loading textures"));
  EXPECT_TRUE(d.HasLogLine("Textures loaded. 100,100"));
  ASSERT_EQ(sets->cubeMoves.size(), 12u);
  for (int code = 0; code < 12; ++code) {
    const std::string token(notation::kMoveTokens[code]);
    // Asserted, because the next line dereferences the border.
    ASSERT_TRUE(sets->cubeMoves[code].MoveBorder) << token;
    EXPECT_EQ(sets->cubeMoves[code].MoveBorder->texture->path, "Images/" + token + "/" + token);
    EXPECT_TRUE(sets->cubeMoves[code].moveColors[WHITE].fBlocks[2][2]) << token;
  }
}

TEST_F(Pictures, DrawsFOnTheSolvedCube) {
  // Layout for F: images 0 to 8 are the front (code 0), 9 to 17 the whole top (code 4), 18 the
  // border.
  ASSERT_TRUE(pictures.DrawMove(3, MoveCodes::F, SolvedGrid()));
  for (int k = 0; k < 9; ++k) EXPECT_EQ(NameAt(3, k), "0" + std::to_string(k) + "G");
  for (int k = 0; k < 9; ++k) EXPECT_EQ(NameAt(3, 9 + k), "4" + std::to_string(k) + "Y");
  EXPECT_EQ(SpriteAt(3, 18), sets->cubeMoves[MoveCodes::F].MoveBorder);
  // Images that a move does not need get the transparent sprite, not a null one; null means never
  // drawn or cleared.
  for (int i = 19; i <= 21; ++i) EXPECT_EQ(SpriteAt(3, i), sets->transparent);
  EXPECT_FALSE(SpriteAt(2, 0));  // other slots untouched
}

TEST_F(Pictures, DrawsROnTheSolvedCube) {
  ASSERT_TRUE(pictures.DrawMove(0, MoveCodes::R, SolvedGrid()));
  // R shows the two left columns of the top in images 9 to 14. The right column (2, 5, 8) is left
  // out, and images 15 to 17 hold bottom blocks instead.
  const int top[] = {0, 1, 3, 4, 6, 7};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(NameAt(0, 9 + i), "4" + std::to_string(top[i]) + "Y");
  // Bottom blocks [0,2], [1,2], [2,2]: indices 2, 5, 8.
  EXPECT_EQ(NameAt(0, 15), "52W");
  EXPECT_EQ(NameAt(0, 16), "55W");
  EXPECT_EQ(NameAt(0, 17), "58W");
  for (int i = 18; i <= 20; ++i) EXPECT_EQ(SpriteAt(0, i), sets->transparent);
  EXPECT_EQ(SpriteAt(0, 21), sets->cubeMoves[MoveCodes::R].MoveBorder);
}

TEST_F(Pictures, DrawsUSeenFromTheRightInThatSidesColours) {
  MyCube cube(SolvedGrid());
  const Grid view = cube.RotateCube("Right", cube.cube);
  ASSERT_TRUE(pictures.DrawMove(0, MoveCodes::U, view));
  // Orange in front, so the right-hand face is the blue one.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(NameAt(0, k), "0" + std::to_string(k) + "O");
  EXPECT_EQ(NameAt(0, 18), "10B");
  EXPECT_EQ(NameAt(0, 19), "11B");
  EXPECT_EQ(NameAt(0, 20), "12B");
  EXPECT_EQ(SpriteAt(0, 21), sets->cubeMoves[MoveCodes::U].MoveBorder);
}

TEST_F(Pictures, FollowsTheColoursOfAScrambledCube) {
  MyCube cube(SolvedGrid());
  // On a solved cube every block of a face has the same colour, so a mixed-up block index would go
  // unnoticed. Two turns mix the faces and expose it.
  cube.Move("R", "Front");
  cube.Move("U", "Front");
  const Grid view = cube.RotateCube("Front", cube.cube);
  ASSERT_TRUE(pictures.DrawMove(5, MoveCodes::D, view));
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(NameAt(5, k), "0" + std::to_string(k) + notation::ColourLetter(view[FRONT][k])) << k;
  for (int k = 0; k < 9; ++k)
    EXPECT_EQ(NameAt(5, 9 + k), "4" + std::to_string(k) + notation::ColourLetter(view[TOP][k]))
        << k;
  // Images 18 to 20 show the bottom row of the left face, blocks 6 to 8, so the names begin with
  // 36, 37 and 38.
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(NameAt(5, 18 + c),
              "3" + std::to_string(6 + c) + notation::ColourLetter(view[LEFT][6 + c]));
}

TEST_F(Pictures, MissingTopBlocksAreLoggedAndLeftEmpty) {
  // A D picture set with front blocks only.
  std::vector<engine::TexturePtr> front;
  for (int k = 0; k < 9; ++k) front.push_back(Tex("0" + std::to_string(k) + "G"));
  sets->cubeMoves[MoveCodes::D] = CubeMoves(front);
  // Drops the lines logged while loading, so that those found below come from this draw.
  d.log().Clear();
  // Missing blocks do not make the draw fail: it still returns true.
  ASSERT_TRUE(pictures.DrawMove(7, MoveCodes::D, SolvedGrid()));
  EXPECT_TRUE(SpriteAt(7, 0));
  for (int k = 0; k < 9; ++k) {
    EXPECT_FALSE(SpriteAt(7, 9 + k));
    // The 2 equals the code of D, 7 is the slot and the last number the image, for example "2 7 9"
    // for the first top block.
    EXPECT_TRUE(d.HasLogLine("2 7 " + std::to_string(9 + k))) << k;
  }
}

TEST_F(Pictures, ClearEmptiesEverySlot) {
  // There are 16 slots but 12 moves, so slots 12 to 15 repeat codes 0 to 3.
  for (int s = 0; s < 16; ++s) ASSERT_TRUE(pictures.DrawMove(s, s % 12, SolvedGrid()));
  pictures.Clear();
  for (int s = 0; s < 16; ++s)
    for (int i = 0; i < 22; ++i) EXPECT_FALSE(SpriteAt(s, i)) << s << "/" << i;
}

TEST_F(Pictures, ASlotWithoutImagesIsReportedNotDrawn) {
  engine::GameObject* slot = pictures.Slot(4);
  // Images are addressed by position: removing child 3 moves the later ones down, which leaves 0
  // to 20 and no image 21.
  slot->child(3)->SetParent(nullptr);  // slot 4 keeps 21 images: the last one is missing
  // F needs image 21 for its last transparent sprite. The failure comes after earlier images were
  // drawn, so false does not mean an untouched slot.
  EXPECT_FALSE(pictures.DrawMove(4, MoveCodes::F, SolvedGrid()));
  EXPECT_TRUE(SpriteAt(4, 0));
  // One past the last slot, 15: refused with false as well.
  EXPECT_FALSE(pictures.DrawMove(16, MoveCodes::F, SolvedGrid()));
}

}  // namespace
