// Moves: tokens, holds, codes, and the reader and printer of standard
// notation. Holds are checked against the whole cube turned in the hand: a
// move written in a hold must turn the same stickers as that move made on
// the cube held that way.
#include "cube/move.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cube/turns.h"
#include "cube/whole_cube.h"
#include "numbered_grid.h"

namespace {

using notation::Hold;
using notation::Move;

TEST(Move, LettersNameTheFacesInFaceIndexOrder) {
  const std::string letters = "FRBLUD";
  for (int face = 0; face < 6; ++face)
    EXPECT_EQ(notation::FaceOfLetter(letters[static_cast<size_t>(face)]), face);
  for (char bad : {'f', 'T', 'X', '\0', ' '}) EXPECT_EQ(notation::FaceOfLetter(bad), -1) << bad;
}

TEST(Move, TokensAreInMoveCodeOrderAndParseToTheirMove) {
  const struct {
    const char* token;
    int code, face, turns;
    const char* inverse;
  } cases[] = {{"B", 0, BACK, 1, "B'"},    {"B'", 1, BACK, -1, "B"}, {"D", 2, BOTTOM, 1, "D'"},
               {"D'", 3, BOTTOM, -1, "D"}, {"F", 4, FRONT, 1, "F'"}, {"F'", 5, FRONT, -1, "F"},
               {"L", 6, LEFT, 1, "L'"},    {"L'", 7, LEFT, -1, "L"}, {"R", 8, RIGHT, 1, "R'"},
               {"R'", 9, RIGHT, -1, "R"},  {"U", 10, TOP, 1, "U'"},  {"U'", 11, TOP, -1, "U"}};
  ASSERT_EQ(notation::kMoveTokens.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(notation::kMoveTokens[static_cast<size_t>(c.code)], c.token);
    EXPECT_EQ(notation::MoveCode(c.token), c.code);
    const auto move = notation::ParseToken(c.token);
    ASSERT_TRUE(move);
    EXPECT_EQ(*move, (Move{c.face, c.turns}));
    EXPECT_EQ(notation::MoveCode(*move), c.code);
    EXPECT_EQ(notation::TokenOf(*move), c.token);
    EXPECT_EQ(notation::InverseToken(c.token), c.inverse);
  }
}

TEST(Move, OnlyExactQuarterTurnTokensParse) {
  for (const char* bad : {"", "f", "F2", "F''", "F ", " F", "X", "X'", "'", "FF", "Front"}) {
    SCOPED_TRACE(std::string("\"") + bad + "\"");
    EXPECT_FALSE(notation::ParseToken(bad));
    EXPECT_EQ(notation::MoveCode(bad), -1);
    EXPECT_EQ(notation::InverseToken(bad), "");
  }
  // Half turns have a token but no move code; moves that are none have neither.
  EXPECT_EQ(notation::TokenOf({RIGHT, 2}), "R2");
  EXPECT_EQ(notation::MoveCode(Move{RIGHT, 2}), -1);
  for (const Move bad : {Move{7, 1}, Move{-1, 1}, Move{FRONT, 0}, Move{FRONT, 3}}) {
    EXPECT_EQ(notation::TokenOf(bad), "");
    EXPECT_EQ(notation::MoveCode(bad), -1);
  }
}

TEST(Move, QuarterTurnsCountModuloFourAndInversesUndo) {
  const struct {
    int quarters;
    int turns;
  } cases[] = {{1, 1}, {2, 2}, {3, -1}, {-1, -1}, {5, 1}, {-2, 2}, {4, 0}};
  for (const auto& c : cases) {
    const Move move = notation::MoveOf(LEFT, c.quarters);
    EXPECT_EQ(move, (Move{LEFT, c.turns})) << c.quarters;
    EXPECT_EQ(move.Clockwise(), ((c.quarters % 4) + 4) % 4) << c.quarters;
  }
  for (int face = 0; face < 6; ++face)
    for (int turns : {1, 2, -1}) {
      const Move move{face, turns};
      Grid grid = Numbered();
      turns::Turn(grid, move);
      turns::Turn(grid, move.Inverse());
      EXPECT_EQ(grid, Numbered()) << notation::TokenOf(move);
    }
}

// Every letter of every named hold: the face of the cube's own frame it names.
TEST(Move, HoldsNameTheFacesTheyHoldUpInFrontAndAtTheRight) {
  const struct {
    const char* name;
    Hold hold;
    const char* faces;  // the cube's face letters named by F R B L U D
  } cases[] = {
      {"app", notation::kAppHold, "FRBLUD"},
      {"scrambler", notation::kScramblerHold, "FLBRDU"},
      {"seen from Front", notation::SideHold(FRONT), "FRBLUD"},
      {"seen from Right", notation::SideHold(RIGHT), "RBLFUD"},
      {"seen from Back", notation::SideHold(BACK), "BLFRUD"},
      {"seen from Left", notation::SideHold(LEFT), "LFRBUD"},
      {"Front up, Top in front", Hold{FRONT, TOP}, "ULDRFB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int letter = 0; letter < 6; ++letter) {
      const int face = notation::FaceOfLetter(c.faces[letter]);
      EXPECT_EQ(notation::FaceIn(c.hold, letter), face) << notation::kFaceLetters[letter];
      EXPECT_EQ(notation::LetterFaceIn(c.hold, face), letter);
      EXPECT_EQ(notation::ToCube({letter, -1}, c.hold), (Move{face, -1}));
      EXPECT_EQ(notation::InHold({face, 2}, c.hold), (Move{letter, 2}));
    }
  }
  for (const Hold bad : {Hold{TOP, TOP}, Hold{TOP, BOTTOM}, Hold{RIGHT, LEFT}, Hold{6, FRONT}}) {
    EXPECT_FALSE(notation::IsHold(bad));
    EXPECT_EQ(notation::FaceIn(bad, FRONT), -1);
  }
  EXPECT_EQ(notation::FaceIn(notation::kAppHold, 6), -1);
}

// All 24 ways of holding the cube: a move written in the hold turns, on the
// cube held that way, exactly what the same letter turns on the cube in
// its own frame.
TEST(Move, AMoveWrittenInAHoldIsThatMoveOnTheCubeHeldSo) {
  std::set<std::pair<int, int>> holds;
  for (const whole_cube::Rotation& rotation : whole_cube::AllRotations()) {
    const Grid held = whole_cube::Rotate(Numbered(), rotation);
    // The faces of the cube's own frame that are now up and in front.
    const Hold hold{held[TOP][4] / 9, held[FRONT][4] / 9};
    ASSERT_TRUE(notation::IsHold(hold));
    holds.insert({hold.up, hold.front});
    for (int letter = 0; letter < 6; ++letter)
      for (int turns : {1, 2, -1}) {
        const Move written{letter, turns};
        Grid inHand = held;
        turns::Turn(inHand, written);
        Grid own = Numbered();
        turns::Turn(own, notation::ToCube(written, hold));
        EXPECT_EQ(whole_cube::Rotate(own, rotation), inHand)
            << "up " << hold.up << " front " << hold.front << " " << notation::TokenOf(written);
      }
  }
  EXPECT_EQ(holds.size(), 24u);
}

TEST(Move, FaceTurnCodesRunThroughUrfdlbWithThreeTurnsEach) {
  const char* const names[] = {"U", "U2", "U'", "R", "R2", "R'", "F", "F2", "F'",
                               "D", "D2", "D'", "L", "L2", "L'", "B", "B2", "B'"};
  for (int code = 0; code < notation::kFaceTurnCodes; ++code) {
    const Move move = notation::MoveOfFaceTurnCode(code);
    EXPECT_EQ(notation::TokenOf(move), names[code]) << code;
    EXPECT_EQ(notation::FaceTurnCode(move), code);
    EXPECT_EQ(notation::kUrfdlbLetters[static_cast<size_t>(code / 3)],
              notation::kFaceLetters[static_cast<size_t>(move.face)]);
  }
  EXPECT_EQ(notation::FaceTurnCode(Move{FRONT, 0}), -1);
  EXPECT_EQ(notation::TokenOf(notation::MoveOfFaceTurnCode(18)), "");
  EXPECT_EQ(notation::TokenOf(notation::MoveOfFaceTurnCode(-1)), "");
}

TEST(Move, ReadingAndPrintingKeepTheHold) {
  const struct {
    const char* text;
    Hold hold;
    std::vector<Move> moves;  // in the cube's own frame
    const char* printed;      // printed back in the same hold
  } cases[] = {
      {"R U2 F'", notation::kAppHold, {{RIGHT, 1}, {TOP, 2}, {FRONT, -1}}, "R U2 F'"},
      {"R U2 F'", notation::kScramblerHold, {{LEFT, 1}, {BOTTOM, 2}, {FRONT, -1}}, "R U2 F'"},
      {"F R", notation::SideHold(RIGHT), {{RIGHT, 1}, {BACK, 1}}, "F R"},
      // Every spelling of a prime and a half turn, printed one way.
      {"D2' L\xE2\x80\x99,B\xE2\x80\xB2 U'2",
       notation::kAppHold,
       {{BOTTOM, 2}, {LEFT, -1}, {BACK, -1}, {TOP, 2}},
       "D2 L' B' U2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const notation::Reading reading = notation::Read(c.text, c.hold);
    ASSERT_TRUE(reading.ok());
    EXPECT_EQ(reading.moves, c.moves);
    EXPECT_EQ(notation::Print(reading.moves, c.hold), c.printed);
  }
  // The same moves printed in another hold: a scrambler's R is the app's L.
  EXPECT_EQ(notation::Print({{LEFT, 1}, {BOTTOM, 2}}, notation::kAppHold), "L D2");
  EXPECT_EQ(notation::Print({{LEFT, 1}, {BOTTOM, 2}}, notation::kScramblerHold), "R U2");
  // Moves that are none are left out.
  EXPECT_EQ(notation::Print({{9, 1}, {FRONT, 0}, {FRONT, 1}}, notation::kAppHold), "F");
  EXPECT_EQ(notation::Print({}, notation::kAppHold), "");
}

}  // namespace
