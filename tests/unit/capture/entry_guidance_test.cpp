// Guidance while entering colours: counts, the next swipe, and the stickers
// of impossible pieces.
#include "capture/entry_guidance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/capture_draft.h"
#include "cube/scramble.h"

namespace {

using capture_orientation::Orientation;
using capture_orientation::Turn;
using entry_guidance::SwipeHint;
using notation::Facelet;

// Nothing entered: the centres alone.
Grid Grey() {
  return capture_draft::Draft::Empty().colours;
}

// The solved cube's colours on `faces`, grey elsewhere.
Grid EnteredFaces(std::initializer_list<int> faces) {
  Grid grid = Grey();
  for (int face : faces) grid[face] = SolvedGrid()[face];
  return grid;
}

std::string Word(int32_t colour) {
  static const char* kWords[] = {"Red", "Blue", "Green", "Yellow", "Orange", "White"};
  return kWords[colour];
}

TEST(EntryGuidance, CountsAndTheirLabels) {
  EXPECT_EQ(entry_guidance::ColourCounts(Grey()), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(entry_guidance::ColourCounts(SolvedGrid()), (std::array<int, 6>{9, 9, 9, 9, 9, 9}));
  Grid grid = SolvedGrid();
  grid[FRONT][0] = RED;
  grid[FRONT][1] = 77;  // not a colour: not counted
  EXPECT_EQ(entry_guidance::ColourCounts(grid), (std::array<int, 6>{10, 9, 7, 9, 9, 9}));
  EXPECT_EQ(entry_guidance::CountLabel(7), "7/9");
  EXPECT_EQ(entry_guidance::CountLabel(10), "10/9");
}

TEST(EntryGuidance, OffCountsNameEachColourThatIsNotNine) {
  EXPECT_EQ(entry_guidance::OffCounts({10, 9, 8, 9, 9, 9}, Word), "Red 10, Green 8");
  EXPECT_EQ(entry_guidance::OffCounts({9, 9, 9, 9, 9, 9}, Word), "");
  EXPECT_EQ(entry_guidance::OffCounts({9, 9, 9, 9, 12, 6}, Word), "Orange 12, White 6");
}

TEST(EntryGuidance, SwipeHintLeadsToAFaceStillToEnter) {
  const Orientation upright{TOP, FRONT};
  struct Case {
    const char* what;
    Grid grid;
    Orientation pose;
    SwipeHint hint;
  };
  const std::vector<Case> cases = {
      {"front not done", Grey(), upright, {}},
      {"front done: left brings Right",
       EnteredFaces({FRONT}),
       upright,
       {SwipeHint::Kind::kSwipe, Turn::Left}},
      {"all sides done: down brings Top",
       EnteredFaces({FRONT, RIGHT, BACK, LEFT}),
       upright,
       {SwipeHint::Kind::kSwipe, Turn::Down}},
      {"only Bottom left: up",
       EnteredFaces({FRONT, RIGHT, BACK, LEFT, TOP}),
       upright,
       {SwipeHint::Kind::kSwipe, Turn::Up}},
      {"only Right left, seen from Left: Right is behind",
       EnteredFaces({FRONT, BACK, LEFT, TOP, BOTTOM}),
       Orientation{TOP, LEFT},
       {SwipeHint::Kind::kSwipe, Turn::Left}},
      {"everything in", SolvedGrid(), upright, {SwipeHint::Kind::kAllDone}},
      {"everything in, any pose",
       SolvedGrid(),
       Orientation{FRONT, BOTTOM},
       {SwipeHint::Kind::kAllDone}},
  };
  for (const Case& c : cases) EXPECT_EQ(entry_guidance::HintFor(c.grid, c.pose), c.hint) << c.what;
  // Following the hints from the upright cube reaches every face.
  Grid grid = Grey();
  Orientation pose = upright;
  for (int step = 0; step < 12; ++step) {
    grid[pose.front] = SolvedGrid()[pose.front];
    const SwipeHint hint = entry_guidance::HintFor(grid, pose);
    if (hint.kind == SwipeHint::Kind::kAllDone) break;
    ASSERT_EQ(hint.kind, SwipeHint::Kind::kSwipe);
    pose = capture_orientation::Turned(pose, hint.turn);
  }
  EXPECT_EQ(grid, SolvedGrid());
}

TEST(EntryGuidance, ImpossiblePiecesAreNamedByTheirStickers) {
  EXPECT_TRUE(entry_guidance::ImpossiblePieceStickers(SolvedGrid()).empty());
  EXPECT_TRUE(entry_guidance::ImpossiblePieceStickers(
                  scramble::ScrambledCube(scramble::Read("R U F' L2 D B").moves))
                  .empty());

  // Colours swapped between two edges make real pieces, if flipped ones:
  // nothing to outline.
  Grid flipped = SolvedGrid();
  flipped[TOP][7] = WHITE;
  flipped[BOTTOM][1] = YELLOW;
  EXPECT_TRUE(entry_guidance::ImpossiblePieceStickers(flipped).empty());

  // A sticker of one colour on both sides of an edge: no such piece.
  Grid same = SolvedGrid();
  same[TOP][7] = GREEN;
  same[FRONT][2] = YELLOW;  // the counts stay nine; the corner F2 U8 R0 now Y Y O
  const std::vector<Facelet> bad = entry_guidance::ImpossiblePieceStickers(same);
  const std::vector<Facelet> expected = {{FRONT, 1}, {FRONT, 2}, {RIGHT, 0}, {TOP, 7}, {TOP, 8}};
  EXPECT_EQ(bad, expected);

  // Two corners with the same colours: both copies are outlined.
  Grid copies = SolvedGrid();
  copies[BACK][0] = GREEN;  // corner T2 R2 B0 now Y O G: a second Green-Orange-Yellow
  copies[FRONT][0] = BLUE;  // nine of each again: T6 L2 F0 now Y R B, a second Blue-Red-Yellow
  const std::vector<Facelet> twoCorners = entry_guidance::ImpossiblePieceStickers(copies);
  for (Facelet f : {Facelet{TOP, 8}, Facelet{FRONT, 2}, Facelet{RIGHT, 0}, Facelet{TOP, 2},
                    Facelet{RIGHT, 2}, Facelet{BACK, 0}})
    EXPECT_NE(std::find(twoCorners.begin(), twoCorners.end(), f), twoCorners.end())
        << notation::StickerName(f);

  // A corner in mirror order passes the colour-set check but is no piece.
  Grid mirrored = SolvedGrid();
  std::swap(mirrored[FRONT][2], mirrored[RIGHT][0]);
  const std::vector<Facelet> mirror = entry_guidance::ImpossiblePieceStickers(mirrored);
  const std::vector<Facelet> corner = {{FRONT, 2}, {RIGHT, 0}, {TOP, 8}};
  EXPECT_EQ(mirror, corner);
}

}  // namespace
