#include "scan/face_check.h"

#include <gtest/gtest.h>

#include <array>

#include "cube/grid.h"
#include "face_frame.h"
#include "scan_trial.h"

namespace {

using face_frame::FaceFrame;
using face_frame::Rgb;

// The face of kStickers with another centre.
std::array<Rgb, 9> WithCentre(Rgb centre) {
  std::array<Rgb, 9> stickers = face_frame::kStickers;
  stickers[4] = centre;
  return stickers;
}

scan::FaceCheck Check(const FaceFrame& frame, int32_t asked) {
  return scan::CheckFace(scan::ReadFace(frame.View(), scan::GuideCells(frame.width, frame.height)),
                         asked, scan::TakenFaces());
}

TEST(CheckFace, TheCentreTellsTheFace) {
  // Clean faces, the first one asked for: the centre's colour names the
  // face, the face asked for or another.
  struct Case {
    const char* name;
    Rgb centre;
    int32_t colour;
  };
  const Case cases[] = {
      {"green", {10, 165, 75}, GREEN},    {"blue", {10, 80, 200}, BLUE},
      {"red", {200, 20, 35}, RED},        {"orange", {250, 105, 10}, ORANGE},
      {"yellow", {250, 215, 10}, YELLOW}, {"white", {240, 240, 235}, WHITE},
  };
  for (const Case& c : cases)
    for (const int32_t asked : {GREEN, ORANGE, WHITE}) {
      const scan::FaceCheck check = Check(FaceFrame(640, 480, 0, 0, 1, 0, WithCentre(c.centre)), asked);
      EXPECT_EQ(check.verdict, scan::FaceVerdict::kFace) << c.name;
      EXPECT_EQ(check.centre, c.colour) << c.name << " shown, " << asked << " asked";
    }
}

TEST(CheckFace, GlareOrTheDarkLeaveTheFaceUntold) {
  // Glare washing the centre out: which face cannot be told.
  FaceFrame glared(640, 480);
  const scan::CellRects cells = scan::GuideCells(640, 480);
  glared.Glare(cells[4].x + cells[4].width * 0.5f, cells[4].y + cells[4].height * 0.5f,
               cells[4].width * 0.2f, 3.0f);
  EXPECT_EQ(Check(glared, ORANGE).verdict, scan::FaceVerdict::kTooBright);
  // A face turned away from the light, three and a half stops under.
  FaceFrame dark(640, 480);
  dark.Expose(0.09f);
  EXPECT_EQ(Check(dark, ORANGE).verdict, scan::FaceVerdict::kTooDark);
  // A white centre the camera clipped evenly, nothing glared beside it: a
  // white face, not glare.
  const FaceFrame overexposed(640, 480, 0, 0, 1, 0, WithCentre({255, 255, 255}));
  const scan::FaceCheck white = Check(overexposed, WHITE);
  EXPECT_EQ(white.verdict, scan::FaceVerdict::kFace);
  EXPECT_EQ(white.centre, WHITE);
}

TEST(CheckFace, PicturesWithNoCubeFaceAreRefused) {
  const photogen::BlankTotals totals = photogen::RunBlankTrials(24, 320, 240);
  for (int k = 0; k < photogen::kBlankCount; ++k)
    EXPECT_EQ(totals.refused[k], totals.shown[k]) << photogen::BlankName(static_cast<photogen::Blank>(k));
}

TEST(CheckFace, GeneratedCubesFaceByFace) {
  // Each face of a generated cube shown when each face is asked for, the
  // faces before it taken: the face asked for is taken (or told too
  // bright), another face is never taken for it.
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kCubes = 4;
#else
  constexpr int kCubes = 24;
#endif
  photogen::FaceCheckTotals totals;
  for (int i = 0; i < kCubes; ++i)
    totals.Add(photogen::RunFaceCheckTrial(static_cast<uint64_t>(5000 + i), photogen::TrialCondition(i),
                                           photogen::TrialPalette(i), 640, 480));
  EXPECT_EQ(totals.wrongTaken, 0);
  EXPECT_EQ(totals.rightRefused, 0) << "the face asked for refused as another face";
  EXPECT_GE(totals.wrongNamed, 8 * (totals.wrongNamed + totals.wrongMisnamed) / 10);
}

}  // namespace
