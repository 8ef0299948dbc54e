// Typed scrambles: reading the notation, and the cube a scrambler makes
// (White on top, Green in front) shown as the app holds it (Yellow on top,
// Green in front), checked against turns of stickers in space.
#include "cube/scramble.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cube/turns.h"
#include "numbered_grid.h"
#include "spatial_cube.h"

namespace {

using notation::Fault;
using spatial_cube::Stickers;
using spatial_cube::Vec;

// Colour by outward direction as a scrambler holds the solved cube: White
// up, Green in front, and so Red on the right, Orange left, Blue at the back,
// Yellow down.
int32_t ScramblerColourOf(const Vec& normal) {
  const std::map<Vec, int32_t> colours = {{{0, 1, 0}, WHITE}, {{0, -1, 0}, YELLOW},
                                          {{0, 0, 1}, GREEN}, {{0, 0, -1}, BLUE},
                                          {{1, 0, 0}, RED},   {{-1, 0, 0}, ORANGE}};
  return colours.at(normal);
}

// Axis of each move letter as the scrambler holds the cube.
Vec AxisOf(char letter) {
  switch (letter) {
    case 'U':
      return {0, 1, 0};
    case 'D':
      return {0, -1, 0};
    case 'F':
      return {0, 0, 1};
    case 'B':
      return {0, 0, -1};
    case 'R':
      return {1, 0, 0};
    default:
      return {-1, 0, 0};  // L
  }
}

// The whole cube turned until the Yellow centre is up and the Green one in
// front: found among all holds reached by quarter turns about x and y.
Stickers HeldYellowUpGreenFront(Stickers cube) {
  const auto centreUp = [](const Stickers& s, const Vec& normal) {
    for (const auto& k : s)
      if (k.normal == normal && k.position == normal) return k.value;
    return -1;
  };
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      for (int c = 0; c < 4; ++c) {
        if (centreUp(cube, {0, 1, 0}) == YELLOW && centreUp(cube, {0, 0, 1}) == GREEN) return cube;
        spatial_cube::Rotate(cube, {0, 0, 1}, 1, true);
      }
      spatial_cube::Rotate(cube, {0, 1, 0}, 1, true);
    }
    spatial_cube::Rotate(cube, {1, 0, 0}, 1, true);
  }
  ADD_FAILURE() << "no hold has Yellow up and Green in front";
  return cube;
}

// The scrambled cube made in space: moves as (letter, clockwise quarters).
Grid SpatialScramble(const std::vector<std::pair<char, int>>& moves) {
  Stickers cube;
  for (const auto& s : spatial_cube::FromGrid(Grid{})) {
    cube.push_back(s);
    cube.back().value = ScramblerColourOf(s.normal);
  }
  for (auto [letter, quarters] : moves) spatial_cube::Rotate(cube, AxisOf(letter), quarters);
  return spatial_cube::ToGrid(HeldYellowUpGreenFront(cube));
}

Grid Typed(const std::string& text) {
  const notation::Reading r = scramble::Read(text);
  EXPECT_TRUE(r.ok()) << text << ": fault at " << r.position << " " << r.token;
  return scramble::ScrambledCube(r.moves);
}

TEST(SpatialCube, AgreesWithTheGridsFaceTurns) {
  // The independent turn tables first: they must be the grid's own turns.
  for (int face = 0; face < 6; ++face)
    for (int q = 1; q <= 3; ++q) {
      Grid grid = Numbered();
      for (int k = 0; k < q; ++k) turns::Turn(grid, face, false);
      EXPECT_EQ(spatial_cube::Turned(Numbered(), face, q), grid) << "face " << face << " x" << q;
    }
  EXPECT_EQ(spatial_cube::ToGrid(spatial_cube::FromGrid(Numbered())), Numbered());
}

TEST(Scramble, EveryStandardTokenMakesTheCubeAScramblerMakes) {
  const std::vector<std::pair<std::string, int>> suffixes = {
      {"", 1}, {"'", 3}, {"2", 2}, {"2'", 2}, {"\xE2\x80\x99", 3}, {"\xE2\x80\xB2", 3}, {"'2", 2}};
  for (char letter : std::string("FRBLUD"))
    for (const auto& [suffix, quarters] : suffixes) {
      const std::string token = std::string(1, letter) + suffix;
      EXPECT_EQ(Typed(token), SpatialScramble({{letter, quarters}})) << token;
      // In lower case the same letter is a wide turn, refused by name.
      const std::string lower = std::string(1, static_cast<char>(letter - 'A' + 'a')) + suffix;
      const notation::Reading r = scramble::Read("R " + lower);
      EXPECT_EQ(r.fault, Fault::kLowerCase) << lower;
      EXPECT_EQ(r.token, lower);
      EXPECT_EQ(r.position, 2) << lower;
    }
}

TEST(Scramble, LongScramblesAgreeWithTurnsInSpace) {
  const std::string text = "D2 F' L2 U R2 B' U' L' F2 R D' B2 U2 F L R' D B U' R2 F' L D2 B'";
  std::vector<std::pair<char, int>> moves;
  std::istringstream words(text);
  for (std::string t; words >> t;) moves.push_back({t[0], t.size() == 1 ? 1 : t[1] == '2' ? 2 : 3});
  EXPECT_EQ(Typed(text), SpatialScramble(moves));
  // Written together, with commas and line breaks.
  EXPECT_EQ(Typed("D2F'L2U,R2B'U'L'\nF2RD'B2U2FLR'DBU'R2F'LD2B'"), SpatialScramble(moves));
}

TEST(Scramble, FrameChangeOnKnownCubes) {
  // Held White up, R lifts the front's right column: Yellow from below
  // comes up the front. Held Yellow up that column is the front's left one.
  Grid r = Typed("R");
  for (int s : {0, 3, 6}) EXPECT_EQ(r[FRONT][s], YELLOW);
  for (int s : {1, 2, 4, 5, 7, 8}) EXPECT_EQ(r[FRONT][s], GREEN);
  // U turns the White face: the front's top row gets the right face's Red,
  // which held Yellow up is the front's bottom row.
  Grid u = Typed("U");
  for (int s : {6, 7, 8}) EXPECT_EQ(u[FRONT][s], RED);
  for (int s : {0, 1, 2}) EXPECT_EQ(u[FRONT][s], GREEN);
  // The centres are always the app's scheme.
  for (const Grid& g : {r, u, Typed("F B2 L' D U2 R")})
    for (int face = 0; face < 6; ++face) EXPECT_EQ(g[face][4], kSolvedFaceColours[face]);
  // A move and its inverse, and four quarter turns, leave the cube solved.
  EXPECT_EQ(Typed("R R'"), SolvedGrid());
  EXPECT_EQ(Typed("F2 F2"), SolvedGrid());
  EXPECT_EQ(Typed("U U U U"), SolvedGrid());
}

TEST(Scramble, FaultsNameThePlaceAndTheMove) {
  struct Case {
    const char* text;
    Fault fault;
    int position;
    const char* token;
    size_t offset;
  };
  const Case cases[] = {
      {"", Fault::kEmpty, 1, "", 0},
      {"  \n , ", Fault::kEmpty, 1, "", 0},
      {"R U Rw U'", Fault::kWideTurn, 3, "Rw", 4},
      {"R u r2 uw", Fault::kLowerCase, 2, "u", 2},
      {"R rw", Fault::kWideTurn, 2, "rw", 2},
      {"R 2r", Fault::kWideTurn, 2, "2r", 2},
      {"RUr'", Fault::kLowerCase, 3, "r'", 2},
      {"2R", Fault::kWideTurn, 1, "2R", 0},
      {"R 3Rw2", Fault::kWideTurn, 2, "3Rw2", 2},
      {"R x U", Fault::kRotation, 2, "x", 2},
      {"F y2", Fault::kRotation, 2, "y2", 2},
      {"Z'", Fault::kRotation, 1, "Z'", 0},
      {"R M2 U", Fault::kSliceMove, 2, "M2", 2},
      {"e", Fault::kSliceMove, 1, "e", 0},
      {"R S'", Fault::kSliceMove, 2, "S'", 2},
      {"R Q", Fault::kNotAMove, 2, "Q", 2},
      {"R3", Fault::kNotAMove, 1, "R3", 0},
      {"R''", Fault::kNotAMove, 1, "R''", 0},
      {"R22", Fault::kNotAMove, 1, "R22", 0},
      {"R 2", Fault::kNotAMove, 2, "2", 2},
      {"R (U R)", Fault::kNotAMove, 2, "(", 2},
      {"R U. F", Fault::kNotAMove, 3, ".", 3},
      {"R \xE2\x86\x92 U", Fault::kNotAMove, 2, "\xE2\x86\x92", 2},
      {"RUR'U'x", Fault::kRotation, 5, "x", 6},
      {"<color=red>", Fault::kNotAMove, 1, "<", 0},
  };
  for (const Case& c : cases) {
    const notation::Reading r = scramble::Read(c.text);
    EXPECT_EQ(r.fault, c.fault) << c.text;
    EXPECT_EQ(r.position, c.position) << c.text;
    EXPECT_EQ(r.token, c.token) << c.text;
    EXPECT_EQ(r.offset, c.offset) << c.text;
    EXPECT_EQ(r.moves.size(), static_cast<size_t>(c.position - 1)) << c.text;
    EXPECT_EQ(r.length, std::string(c.token).size()) << c.text;
  }
}

TEST(Scramble, LongFaultyTokensAreQuotedShortWithoutBreakingACharacter) {
  const notation::Reading r = scramble::Read("R ''''''''''''''''''''''''");
  EXPECT_EQ(r.fault, Fault::kNotAMove);
  EXPECT_EQ(r.token, std::string(notation::kMaxQuotedBytes, '\'') + "\xE2\x80\xA6");
  EXPECT_EQ(r.length, 24u) << "where it stands is not shortened";
  // Sixteen bytes would cut the sixth three-byte arrow: five are kept.
  std::string arrows;
  for (int i = 0; i < 8; ++i) arrows += "\xE2\x86\x92";
  const notation::Reading a = scramble::Read(arrows);
  EXPECT_EQ(a.token, arrows.substr(0, 15) + "\xE2\x80\xA6");
  // A broken character at the end of the text is read without running off it.
  EXPECT_EQ(scramble::Read("R \xE2\x86").fault, Fault::kNotAMove);
  EXPECT_EQ(scramble::Read("R \xE2\x86").token, "\xE2\x86");
}

TEST(Scramble, MovesInTheCubesFrame) {
  // As the scrambler writes them, R U2 F'; the scrambler's R is the app's
  // Left face and its U the app's Bottom.
  const notation::Reading r = scramble::Read("R U2 F'");
  ASSERT_TRUE(r.ok());
  const std::vector<notation::Move> expected = {{LEFT, 1}, {BOTTOM, 2}, {FRONT, -1}};
  EXPECT_EQ(r.moves, expected);
}

}  // namespace
