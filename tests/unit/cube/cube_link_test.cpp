// Share links: the fragment a cube makes, and every way a fragment read back
// is refused.
#include "cube/cube_link.h"

#include <gtest/gtest.h>

#include <string>

#include "cube/scramble.h"
#include "cube/whole_cube.h"

namespace {

using cube_link::Fault;

std::string Letters(const Grid& grid) {
  return cube_link::Fragment(grid).substr(1 + cube_link::kFragmentKey.size());
}

Grid Scrambled() {
  return scramble::ScrambledCube(scramble::Read("R U2 F' L D B2 R' U").moves);
}

TEST(CubeLink, ACubeComesBackFromItsLink) {
  const Grid cube = Scrambled();
  const std::string link = cube_link::Fragment(cube);
  ASSERT_EQ(link.size(), 1 + cube_link::kFragmentKey.size() + 54);
  EXPECT_EQ(link.substr(0, 6), "#cube=");
  for (const std::string& fragment : {link, link.substr(1)}) {
    const cube_link::Reading r = cube_link::Read(fragment);
    EXPECT_EQ(r.fault, Fault::kNone) << fragment;
    ASSERT_TRUE(r.cube) << fragment;
    EXPECT_EQ(*r.cube, cube);
  }
  // The solved cube, letter by letter: Front all G, ..., Bottom all W.
  EXPECT_EQ(Letters(SolvedGrid()), "GGGGGGGGGOOOOOOOOOBBBBBBBBBRRRRRRRRRYYYYYYYYYWWWWWWWWW");
}

TEST(CubeLink, LenientWhereNothingIsLost) {
  const Grid cube = Scrambled();
  std::string lower = Letters(cube);
  for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
  EXPECT_EQ(cube_link::Read("#cube=" + lower).cube, cube);
  // The same cube held another way is turned back to the standard centres.
  for (const whole_cube::Rotation& r : whole_cube::AllRotations()) {
    const cube_link::Reading read =
        cube_link::Read("#cube=" + Letters(whole_cube::Rotate(cube, r)));
    EXPECT_EQ(read.cube, cube);
  }
}

TEST(CubeLink, FaultsSayWhatIsWrong) {
  const std::string good = Letters(Scrambled());
  std::string centres = Letters(SolvedGrid());
  centres[4] = 'O';  // Front centre ORANGE, Right centre ORANGE
  centres[13] = 'G';
  std::string swapped = Letters(SolvedGrid());  // two Front stickers in each other's colours:
  swapped[0] = 'O';                             // counts stay nine, the centres fit
  swapped[9] = 'G';
  std::string counts = Letters(SolvedGrid());
  counts[0] = 'R';  // Red 10, Green 8

  struct Case {
    std::string fragment;
    Fault fault;
    int letters;
    int position;
    std::string character;
  };
  const Case cases[] = {
      {"", Fault::kNotALink, 0, 0, ""},
      {"#", Fault::kNotALink, 0, 0, ""},
      {"#section2", Fault::kNotALink, 0, 0, ""},
      {"#Cube=" + good, Fault::kNotALink, 0, 0, ""},
      {"#cube=", Fault::kLength, 0, 0, ""},
      {"#cube=" + good.substr(0, 53), Fault::kLength, 53, 0, ""},
      {"#cube=" + good + "G", Fault::kLength, 55, 0, ""},
      {"#cube=" + good.substr(0, 16) + "Q" + good.substr(17), Fault::kLetter, 17, 17, "Q"},
      {"#cube=" + good.substr(0, 9) + " " + good.substr(9), Fault::kLetter, 10, 10, " "},
      {"#cube=GG\xC3\xA9", Fault::kLetter, 3, 3, "\xC3\xA9"},
      {"#cube=" + good + "&x=1", Fault::kLetter, 55, 55, "&"},
      {"#cube=" + centres, Fault::kCentres, 54, 0, ""},
      {"#cube=" + counts, Fault::kCounts, 54, 0, ""},
  };
  for (const Case& c : cases) {
    const cube_link::Reading r = cube_link::Read(c.fragment);
    EXPECT_EQ(r.fault, c.fault) << c.fragment;
    EXPECT_FALSE(r.cube) << c.fragment;
    EXPECT_EQ(r.letters, c.letters) << c.fragment;
    EXPECT_EQ(r.position, c.position) << c.fragment;
    EXPECT_EQ(r.character, c.character) << c.fragment;
  }
  const cube_link::Reading off = cube_link::Read("#cube=" + counts);
  EXPECT_EQ(off.counts, (std::array<int, 6>{10, 9, 8, 9, 9, 9}));
  // A possible colour count with pieces no cube has is still the cube of
  // the link: the capture screen shows it and Done says what is wrong.
  EXPECT_EQ(cube_link::Read("#cube=" + swapped).fault, Fault::kNone);
}

TEST(CubeLink, NoLinkForACubeWithGreyStickers) {
  Grid grid = SolvedGrid();
  grid[RIGHT][0] = -1;
  EXPECT_EQ(cube_link::Fragment(grid), "");
}

}  // namespace
