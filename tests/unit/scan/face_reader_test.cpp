#include "scan/face_reader.h"

#include <gtest/gtest.h>

#include "face_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using face_frame::FaceFrame;
using face_frame::kStickers;
using face_frame::Plain;
using face_frame::Rgb;

void ExpectStickers(const scan::FaceReading& reading, const char* what) {
  ASSERT_TRUE(reading.complete) << what;
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(reading.cells[i].srgb, kStickers[i]) << what << ", cell " << i;
    EXPECT_TRUE(reading.cells[i].usable) << what << ", cell " << i;
  }
}

TEST(ReadFace, FlatFaceInTheGuide) {
  const FaceFrame frame(640, 480);
  const scan::FaceReading reading = scan::ReadFace(frame.View(), scan::GuideCells(640, 480));
  ExpectStickers(reading, "centred");
  for (const auto& cell : reading.cells) {
    EXPECT_FLOAT_EQ(cell.kept, 1.0f);
    EXPECT_FLOAT_EQ(cell.spread, 0.0f);
  }
  // The same through the square-region form.
  ExpectStickers(scan::ReadFace(frame.View(), scan::GuideSquare(640, 480)), "square");
}

TEST(ReadFace, FaceOffTheGuideIsStillReadInEveryCell) {
  struct Case {
    float shiftX, shiftY, scale;
  };
  // Up to a quarter of a cell off, or a tenth smaller or larger: each cell
  // would be read partly from the plastic or the neighbour sticker if it
  // were read in the middle of the guide's cell.
  for (const Case& c : {Case{0.25f, 0, 1}, Case{-0.2f, 0.2f, 1}, Case{0, -0.25f, 1},
                        Case{0, 0, 0.9f}, Case{0, 0, 1.1f}, Case{0.1f, 0.1f, 0.92f}}) {
    const FaceFrame frame(640, 480, c.shiftX, c.shiftY, c.scale);
    ExpectStickers(scan::ReadFace(frame.View(), scan::GuideCells(640, 480)), "shifted");
  }
}

TEST(ReadFace, GlareSpotIsLeftOut) {
  FaceFrame frame(640, 480);
  const scan::CellRects cells = scan::GuideCells(640, 480);
  // A bright spot clipping a third of the centre cell's box, and a small
  // one in a corner cell.
  const scan::Rect& centre = cells[4];
  frame.Glare(centre.x + centre.width * 0.42f, centre.y + centre.height * 0.45f,
              centre.width * 0.1f, 2.0f);
  frame.Glare(cells[0].x + cells[0].width * 0.4f, cells[0].y + cells[0].height * 0.6f,
              cells[0].width * 0.06f, 1.5f);
  const scan::FaceReading reading = scan::ReadFace(frame.View(), cells);
  ExpectStickers(reading, "glare");
}

TEST(ReadFace, SparklesAndShadowsAreLeftOut) {
  // A glossy sticker catching light in specks, and dark dirt spots: a
  // fifth of the pixels each, everywhere in the cell, so no box avoids them.
  FaceFrame frame(640, 480);
  const scan::CellRects cells = scan::GuideCells(640, 480);
  for (int i : {1, 4}) {
    const scan::Rect& c = cells[i];
    for (int y = c.y; y < c.y + c.height; ++y)
      for (int x = c.x; x < c.x + c.width; ++x) {
        const int k = (x * 7 + y * 13) % 10;
        if (k < 2) frame.Set(x, y, {255, 255, 255});
        if (k == 5 || k == 8) frame.Set(x, y, {20, 18, 15});
      }
  }
  const scan::FaceReading reading = scan::ReadFace(frame.View(), cells);
  ExpectStickers(reading, "specks");
  EXPECT_NEAR(reading.cells[4].highlight, 0.2f, 0.03f);
  EXPECT_NEAR(reading.cells[4].kept, 0.6f, 0.03f);
}

TEST(ReadFace, RowPaddingAndLargePhotos) {
  const FaceFrame padded(320, 240, 0, 0, 1, 320 * 4 + 64);
  ExpectStickers(scan::ReadFace(padded.View(), scan::GuideCells(320, 240)), "padded rows");
  const FaceFrame photo(3000, 2000);
  ExpectStickers(scan::ReadFace(photo.View(), scan::GuideCells(3000, 2000)), "large photo");
}

TEST(ReadFace, BadInputGivesUnusableCellsNotACrash) {
  const FaceFrame frame(64, 48);
  const scan::CellRects guide = scan::GuideCells(64, 48);
  EXPECT_FALSE(scan::ReadFace({nullptr, 64, 48, 256}, guide).complete);
  EXPECT_FALSE(scan::ReadFace({frame.rgba.data(), 64, 48, 100}, guide).complete)
      << "stride shorter than a row";
  EXPECT_FALSE(scan::ReadFace({frame.rgba.data(), 0, 48, 256}, guide).complete);

  // Cells wholly outside the frame, and empty ones, are unusable; a cell
  // half outside is read from its part inside.
  scan::CellRects cells = guide;
  cells[0] = {-500, -500, 20, 20};
  cells[1] = {10, 10, 0, 5};
  cells[2] = {60, 40, 20, 20};
  const scan::FaceReading reading = scan::ReadFace(frame.View(), cells);
  EXPECT_FALSE(reading.complete);
  EXPECT_FALSE(reading.cells[0].usable);
  EXPECT_FALSE(reading.cells[1].usable);
  EXPECT_TRUE(reading.cells[2].usable);
  EXPECT_TRUE(reading.cells[4].usable);
}

TEST(ReadFace, TheGapsBetweenStickersTellACubeFace) {
  // A face on or off the guide shows the gaps between its stickers.
  for (const FaceFrame& frame : {FaceFrame(640, 480), FaceFrame(640, 480, 0.2f, -0.15f, 0.92f)}) {
    const scan::FaceReading reading = scan::ReadFace(frame.View(), scan::GuideCells(640, 480));
    EXPECT_EQ(reading.gridLines, 12);
    EXPECT_TRUE(scan::LooksLikeFace(reading));
  }
  // A wall, or two colours meeting in an edge, are read in every cell but
  // are no face.
  struct Case {
    const char* name;
    Rgb left, right;
  };
  for (const Case& c : {Case{"grey", {128, 128, 128}, {128, 128, 128}},
                        Case{"green", {10, 165, 75}, {10, 165, 75}},
                        Case{"edge", {10, 165, 75}, {240, 240, 235}}}) {
    const std::vector<uint8_t> rgba = Plain(640, 480, c.left, c.right);
    const scan::FaceReading reading = scan::ReadFace({rgba.data(), 640, 480, 640 * 4}, scan::GuideCells(640, 480));
    EXPECT_TRUE(reading.complete) << c.name;
    EXPECT_LT(reading.gridLines, scan::kMinGridLines) << c.name;
    EXPECT_FALSE(scan::LooksLikeFace(reading)) << c.name;
  }
}

TEST(ReadFace, PartOfAStickerInAnotherColourMakesItDoubtful) {
  const Rgb skin = {224, 172, 140};
  struct Case {
    const char* name;
    int sticker;
    float share;
    std::optional<Rgb> colour;
    float light;
    scan::Doubt doubt;
  };
  const Case cases[] = {
      {"thumb over half", 0, 0.5f, skin, 1, scan::Doubt::kCovered},
      {"thumb over most: skin read", 6, 0.62f, skin, 1, scan::Doubt::kCovered},
      {"finger over part", 8, 0.45f, Rgb{160, 103, 70}, 1, scan::Doubt::kCovered},
      {"shadow edge", 2, 0.6f, std::nullopt, 0.45f, scan::Doubt::kShadow},
      {"a sliver at the edge", 5, 0.08f, skin, 1, scan::Doubt::kNone},
  };
  for (const Case& c : cases) {
    FaceFrame frame(640, 480);
    frame.OverSticker(c.sticker, c.share, c.colour, c.light);
    const scan::FaceReading reading = scan::ReadFace(frame.View(), scan::GuideCells(640, 480));
    EXPECT_EQ(scan::CellDoubt(reading.cells[c.sticker]), c.doubt) << c.name;
    for (int i = 0; i < 9; ++i)
      if (i != c.sticker) {
        EXPECT_EQ(scan::CellDoubt(reading.cells[i]), scan::Doubt::kNone) << c.name << ", sticker " << i;
      }
  }
  // Glare washing most of a sticker out.
  FaceFrame glared(640, 480);
  const scan::CellRects cells = scan::GuideCells(640, 480);
  glared.Glare(cells[4].x + cells[4].width * 0.5f, cells[4].y + cells[4].height * 0.5f, cells[4].width * 0.2f, 3.0f);
  EXPECT_EQ(scan::CellDoubt(scan::ReadFace(glared.View(), cells).cells[4]), scan::Doubt::kGlare);
}

TEST(GuideCells, TileTheCentredSquare) {
  const scan::Rect square = scan::GuideSquare(640, 480);
  EXPECT_EQ(square.width, 288);
  EXPECT_EQ(square.height, 288);
  EXPECT_EQ(square.x, 176);
  EXPECT_EQ(square.y, 96);
  const scan::CellRects cells = scan::CellsOf({10, 20, 100, 50});
  int area = 0;
  for (const scan::Rect& c : cells) area += c.width * c.height;
  EXPECT_EQ(area, 100 * 50);
  EXPECT_EQ(cells[0].x, 10);
  EXPECT_EQ(cells[8].x + cells[8].width, 110);
  EXPECT_EQ(cells[8].y + cells[8].height, 70);
  EXPECT_EQ(cells[5].y, cells[3].y) << "row by row";
}

// A reading whose nine cells are all one colour.
scan::FaceReading Flat(scan::Linear colour, bool complete = true) {
  scan::FaceReading reading;
  reading.complete = complete;
  for (auto& cell : reading.cells) {
    cell.linear = colour;
    cell.lab = scan::LinearToLab(colour);
    cell.usable = complete;
  }
  return reading;
}

TEST(FaceSteadiness, TakenAfterHalfASecondOfTheSameColours) {
  scan::FaceSteadiness steadiness;
  EXPECT_FALSE(steadiness.Taken().complete) << "nothing seen yet";
  const scan::Linear grey = {0.4f, 0.4f, 0.4f};
  double t = 10.0;
  for (int frame = 0; frame < 15; ++frame, t += 1.0 / 30) {
    // Sensor noise: small changes keep the run going.
    const float noise = (frame % 2 ? 0.01f : -0.01f);
    steadiness.Add(Flat({grey[0] + noise, grey[1], grey[2] - noise}), t);
    EXPECT_FALSE(steadiness.Steady()) << frame;
  }
  steadiness.Add(Flat(grey), 10.5);
  EXPECT_TRUE(steadiness.Steady());
  EXPECT_DOUBLE_EQ(steadiness.Progress(), 1.0);
  const scan::FaceReading taken = steadiness.Taken();
  ASSERT_TRUE(taken.complete);
  EXPECT_NEAR(taken.cells[4].linear[0], 0.4f, 0.002f) << "the mean of the run";

  // The cube moves: a new run starts there.
  EXPECT_GT(steadiness.Add(Flat({0.6f, 0.2f, 0.1f}), 10.6), scan::FaceSteadiness::kMaxChange);
  EXPECT_FALSE(steadiness.Steady());
  EXPECT_DOUBLE_EQ(steadiness.SteadyFor(), 0.0);
  steadiness.Add(Flat({0.6f, 0.2f, 0.1f}), 10.9);
  EXPECT_NEAR(steadiness.Progress(), 0.6, 1e-9);

  // A frame without the face breaks the run; Reset starts over.
  steadiness.Add(Flat(grey, false), 11.0);
  EXPECT_DOUBLE_EQ(steadiness.SteadyFor(), 0.0);
  EXPECT_FALSE(steadiness.Taken().complete);
  steadiness.Add(Flat(grey), 11.1);
  steadiness.Add(Flat(grey), 11.7);
  EXPECT_TRUE(steadiness.Steady());
  steadiness.Reset();
  EXPECT_FALSE(steadiness.Steady());
}

}  // namespace
