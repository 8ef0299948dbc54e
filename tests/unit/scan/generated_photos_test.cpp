// The reader on photos from the generator: every lighting condition with
// every palette. The full table (1,000 cubes) comes from the scan_accuracy
// benchmark; this keeps a smaller run in every build.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "face_photo.h"
#include "image_files.h"
#include "scan_trial.h"

namespace {

// The sanitizer build is about twenty times slower: fewer cubes, and with
// so few a looser share of whole cubes (two of its five glare cubes are
// refused).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCubes = 20;
// With 20 cubes a rate of 0.9 lets two fail, which is exactly the two refused glare cubes.
constexpr double kMinCubeRate = 0.9;
#else
constexpr int kCubes = 120;
// 0.95 of 120 cubes is 114, so up to six may be refused or misread before the run fails.
constexpr double kMinCubeRate = 0.95;
#endif

TEST(GeneratedPhotos, ReadOrRefusedButNeverWrongUnseen) {
  // Rendering the photos is most of the work: four threads share it.
  std::vector<photogen::TrialResult> results(kCubes);
  // Hands each cube index to exactly one thread. Every thread writes only its own slots of a
  // vector sized beforehand, so the results need no lock.
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      // A thread stops at the first index past the end. The counter therefore finishes at kCubes +
      // 4, and the extra values are never used as indices.
      for (int i; (i = next++) < kCubes;)
        results[i] = photogen::RunTrial(static_cast<uint64_t>(i + 1), photogen::TrialCondition(i),
                                        photogen::TrialPalette(i), 640, 480);
    });
  // The results may be read only after every thread has been joined.
  for (auto& t : threads) t.join();
  photogen::TrialTotals totals;
  for (int i = 0; i < kCubes; ++i) {
    const photogen::TrialResult& r = results[i];
    totals.Add(r);
    // This is checked for each cube and allows no exception, while the two rates below tolerate a
    // few failures over the whole run.
    EXPECT_FALSE(r.Unflagged()) << "seed " << i + 1 << ": " << r.missedWrong
                                << " wrong stickers neither outlined nor refused";
  }
  EXPECT_GE(totals.StickerRate(), 0.995) << photogen::AccuracyTable(results);
  EXPECT_GE(totals.CubeRate(), kMinCubeRate) << photogen::AccuracyTable(results);
}

TEST(GeneratedPhotos, TroubleOnOneFaceIsToldOutlinedOrRefusedNeverWrongUnseen) {
  // A thumb over part of a sticker, a shadow edge, glare on a centre, a
  // face in the dark: each cube read right, outlined or refused, and the
  // glare and the dark named for the face they are on.
#if defined(__SANITIZE_ADDRESS__)
  constexpr int kEach = 3;
#else
  constexpr int kEach = 16;
#endif
  std::vector<photogen::TrialResult> results(static_cast<size_t>(kEach * (photogen::kTroubleCount - 1)));
  std::atomic<int> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i; (i = next++) < static_cast<int>(results.size());) {
        const auto trouble = static_cast<photogen::Trouble>(1 + i / kEach);
        results[i] = photogen::RunTrial(static_cast<uint64_t>(9000 + i), photogen::TrialCondition(i),
                                        photogen::TrialPalette(i / photogen::kConditionCount), 640,
                                        480, trouble);
      }
    });
  for (auto& t : threads) t.join();
  int dark = 0, darkTold = 0;
  for (const photogen::TrialResult& r : results) {
    EXPECT_FALSE(r.Unflagged()) << photogen::TroubleName(r.trouble) << ": " << r.missedWrong
                                << " wrong stickers neither outlined nor refused";
    if (r.trouble == photogen::Trouble::kDarkFace) {
      ++dark;
      darkTold += r.troubleTold ? 1 : 0;
    }
  }
  EXPECT_GE(darkTold * 4, dark * 3) << photogen::AccuracyTable(results);
}

TEST(PhotoGenerator, SameSeedSamePhotosOtherSeedOthers) {
  const photogen::Shoot a = photogen::MakeShoot(42, photogen::Condition::kWarm, 2);
  const photogen::Shoot b = photogen::MakeShoot(42, photogen::Condition::kWarm, 2);
  const photogen::Shoot c = photogen::MakeShoot(43, photogen::Condition::kWarm, 2);
  EXPECT_EQ(a.cube, b.cube);
  EXPECT_NE(a.cube, c.cube);
  // Compares every byte of the pixels, so anything random in the rendering must come from the seed
  // too.
  EXPECT_EQ(photogen::RenderFace(a, 3, 160, 120).rgba, photogen::RenderFace(b, 3, 160, 120).rgba);
  EXPECT_NE(photogen::RenderFace(a, 3, 160, 120).rgba, photogen::RenderFace(c, 3, 160, 120).rgba);
  // The cube depends on the seed only, not on the lighting.
  EXPECT_EQ(photogen::MakeShoot(42, photogen::Condition::kGlare, 0).cube, a.cube);
}

TEST(PhotoGenerator, ConditionsStayInTheirRanges) {
  for (uint64_t seed = 1; seed <= 40; ++seed)
    for (int c = 0; c < photogen::kConditionCount; ++c) {
      // The cast relies on the conditions being numbered from 0 without gaps.
      const auto condition = static_cast<photogen::Condition>(c);
      const photogen::Shoot shoot = photogen::MakeShoot(seed, condition, 0);
      for (const photogen::FaceShot& face : shoot.faces) {
        EXPECT_GE(face.kelvin, 2700);
        EXPECT_LE(face.kelvin, 6500);
        // One stop is a factor of two in light, so faces range from half to double the normal
        // exposure.
        EXPECT_GE(face.exposureStops, -1.0f);
        EXPECT_LE(face.exposureStops, 1.0f);
        if (condition == photogen::Condition::kWarm) {
          EXPECT_LE(face.kelvin, 3400);
        }
        if (condition == photogen::Condition::kDaylight) {
          EXPECT_GE(face.kelvin, 5000);
        }
        if (condition == photogen::Condition::kDim) {
          EXPECT_LE(face.exposureStops, -0.2f);
        }
      }
    }
  photogen::Condition parsed;
  EXPECT_TRUE(photogen::ParseCondition("glare", parsed));
  EXPECT_EQ(parsed, photogen::Condition::kGlare);
  // Names are matched with their case. The value left in parsed after a failed call is not looked
  // at.
  EXPECT_FALSE(photogen::ParseCondition("Glare", parsed));
  EXPECT_EQ(photogen::PaletteIndex("stickerless"), 2);
  EXPECT_EQ(photogen::PaletteIndex("rainbow"), -1);
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps line-end bytes as they are, which the size and header checks depend on. A
  // file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PhotoGenerator, WritesPngAndFakeCameraVideo) {
  const auto dir = std::filesystem::temp_directory_path() / "photogen_test";
  std::filesystem::create_directories(dir);
  const photogen::Shoot shoot = photogen::MakeShoot(7, photogen::Condition::kDaylight, 0);
  const photogen::Image photo = photogen::RenderFace(shoot, 0, 64, 48);
  std::string error;

  ASSERT_TRUE(photogen::WritePng(photo, (dir / "face.png").string(), error)) << error;
  const std::string png = ReadFile(dir / "face.png");
  // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, so the substrings below lie
  // inside the file.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // The length is passed because the literal contains zero bytes. Width and height are big-endian:
  // 0x40 is 64 and 0x30 is 48.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x40\0\0\0\x30", 8)) << "64 x 48";
  // The folder "missing" is never created, so the file cannot be opened.
  EXPECT_FALSE(photogen::WritePng(photo, (dir / "missing" / "face.png").string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(photogen::WritePng(photogen::Image{}, (dir / "empty.png").string(), error));

  {
    photogen::Y4mWriter video;
    ASSERT_TRUE(video.Open((dir / "scan.y4m").string(), 64, 48, 15, error)) << error;
    ASSERT_TRUE(video.Add(photo, error));
    ASSERT_TRUE(video.Add(photogen::RenderTurning(shoot, 1, 64, 48, 0.5f), error));
    // A refused frame must also leave no bytes behind: the size check below counts two frames.
    EXPECT_FALSE(video.Add(photogen::RenderFace(shoot, 0, 32, 24), error)) << "other size";
    ASSERT_TRUE(video.Close(error));
  }
  const std::string y4m = ReadFile(dir / "scan.y4m");
  const std::string header = "YUV4MPEG2 W64 H48 F15:1 Ip A1:1 C420jpeg\n";
  EXPECT_EQ(y4m.substr(0, header.size()), header);
  // 6 + 3072 for Y + 2 * 768 for U and V gives 4614 bytes a frame.
  const size_t frame = 6 + 64 * 48 * 3 / 2;  // "FRAME\n", Y, then U and V at quarter size
  EXPECT_EQ(y4m.size(), header.size() + 2 * frame);
  EXPECT_EQ(y4m.substr(header.size(), 6), "FRAME\n");
  photogen::Y4mWriter odd;
  // The 4:2:0 format halves the width for U and V, so an odd width such as 63 is refused.
  EXPECT_FALSE(odd.Open((dir / "odd.y4m").string(), 63, 48, 15, error));
  std::filesystem::remove_all(dir);
}

}  // namespace
