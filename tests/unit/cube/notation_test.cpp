// The cube's vocabulary: names and letters, and their parsers, which take
// any text and accept only the exact spellings.
#include "cube/notation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using notation::Facelet;

// Each row ties a face index to its name and letter. The two vocabularies differ for Top and
// Bottom, whose letters are U and D.
TEST(Notation, FacesAreNamedAndLetteredInFaceIndexOrder) {
  const struct {
    int face;
    const char* name;
    char letter;
  } cases[] = {{FRONT, "Front", 'F'}, {RIGHT, "Right", 'R'}, {BACK, "Back", 'B'},
               {LEFT, "Left", 'L'},   {TOP, "Top", 'U'},     {BOTTOM, "Bottom", 'D'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The index goes straight into the table, so reordering the names or the face constants
    // separately fails here.
    EXPECT_STREQ(notation::kFaceNames[c.face], c.name);
    EXPECT_EQ(notation::FaceOfName(c.name), c.face);
    EXPECT_EQ(notation::kFaceLetters[static_cast<size_t>(c.face)], c.letter);
  }
  // Matching is exact in case and spacing, and "Up" and "Down" are refused although U and D are
  // the letters of those faces.
  for (const char* bad : {"front", "FRONT", "Front ", "", "Up", "Down"})
    EXPECT_EQ(notation::FaceOfName(bad), -1) << '"' << bad << '"';
}

TEST(Notation, ColoursHaveOneLetterAndOneNameInCodeOrder) {
  const struct {
    int32_t colour;
    char letter;
    const char* name;
  } cases[] = {{RED, 'R', "RED"},       {BLUE, 'B', "BLUE"},     {GREEN, 'G', "GREEN"},
               {YELLOW, 'Y', "YELLOW"}, {ORANGE, 'O', "ORANGE"}, {WHITE, 'W', "WHITE"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(notation::IsColour(c.colour));
    EXPECT_EQ(notation::ColourLetter(c.colour), c.letter);
    EXPECT_EQ(notation::ColourOfLetter(c.letter), c.colour);
    EXPECT_STREQ(notation::kColourNames[c.colour], c.name);
  }
  // -1 and 6 lie just outside the six colour codes. They print as '?', which the loop below shows
  // does not read back as a colour.
  for (int32_t bad : {-1, 6, 100}) {
    EXPECT_FALSE(notation::IsColour(bad));
    EXPECT_EQ(notation::ColourLetter(bad), '?');
  }
  for (char bad : {'r', 'X', '?', '\0'}) EXPECT_EQ(notation::ColourOfLetter(bad), -1) << bad;
}

TEST(Notation, TheStandardSchemeHasSixDifferentCentres) {
  // A set drops duplicates, so two faces sharing a centre colour would leave five entries or
  // fewer.
  const std::set<int32_t> colours(kSolvedFaceColours.begin(), kSolvedFaceColours.end());
  EXPECT_EQ(colours.size(), 6u);
  EXPECT_EQ(kSolvedFaceColours[FRONT], GREEN);
  EXPECT_EQ(kSolvedFaceColours[TOP], YELLOW);
}

TEST(Notation, StickerNamesRoundTripForEveryStickerAndNothingElseParses) {
  // Collects the names so that two stickers sharing one would bring the count below 6 * 9 = 54.
  std::set<std::string> names;
  for (int face = 0; face < 6; ++face)
    for (int sticker = 0; sticker < 9; ++sticker) {
      const std::string name = notation::StickerName({face, sticker});
      names.insert(name);
      EXPECT_EQ(notation::ParseStickerName(name), (Facelet{face, sticker})) << name;
    }
  EXPECT_EQ(names.size(), 54u);
  EXPECT_EQ(notation::StickerName({FRONT, 0}), "Front 0");
  EXPECT_EQ(notation::StickerName({BOTTOM, 8}), "Bottom 8");
  // Face 6 and sticker 9 are each one past the end; an index out of range gives an empty name.
  EXPECT_EQ(notation::StickerName({6, 0}), "");
  EXPECT_EQ(notation::StickerName({0, 9}), "");
  EXPECT_EQ(notation::StickerName({-1, 0}), "");
  // Near misses: a sticker past 8, a missing number, wrong case, and extra or wrong separators.
  for (const char* bad : {"Front 9", "Front", "Front  0", "front 0", "Front 0 ", "Front 10",
                          " Front 0", "Front-0", "", "0", "Up 4"})
    EXPECT_FALSE(notation::ParseStickerName(bad)) << '"' << bad << '"';
}

}  // namespace
