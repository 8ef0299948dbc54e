#include "scan/cube_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "cube/pieces.h"
#include "cube/turns.h"
#include "cube/whole_cube.h"
#include "scan/lab_colour.h"

namespace {

// A sticker set by colour code (RED, BLUE, GREEN, YELLOW, ORANGE, WHITE), sRGB.
constexpr std::array<std::array<uint8_t, 3>, 6> kPalette = {
    {{183, 18, 52}, {0, 70, 173}, {0, 155, 72}, {255, 210, 0}, {255, 88, 0}, {236, 236, 232}}};

scan::Linear LinearOf(int32_t code, float gain = 1) {
  const auto& c = kPalette[code];
  return {scan::SrgbToLinear(c[0]) * gain, scan::SrgbToLinear(c[1]) * gain,
          scan::SrgbToLinear(c[2]) * gain};
}

scan::CellColour Cell(const scan::Linear& linear) {
  scan::CellColour cell;
  cell.linear = linear;
  cell.lab = scan::LinearToLab(linear);
  for (int c = 0; c < 3; ++c) cell.srgb[c] = scan::LinearToSrgb(linear[c]);
  cell.kept = 1;
  cell.usable = true;
  return cell;
}

// Clean readings of a grid, each face under its own exposure.
std::array<scan::FaceReading, 6> Readings(const Grid& grid,
                                          const std::array<float, 6>& gains = {1, 1, 1, 1, 1, 1}) {
  std::array<scan::FaceReading, 6> faces;
  for (int f = 0; f < 6; ++f) {
    faces[f].complete = true;
    for (int i = 0; i < 9; ++i) faces[f].cells[i] = Cell(LinearOf(grid[f][i], gains[f]));
  }
  return faces;
}

Grid Scramble(const std::string& moves) {
  Grid grid = SolvedGrid();
  for (size_t i = 0; i < moves.size(); ++i) {
    const int face = notation::FaceOfLetter(moves[i]);
    if (face < 0) continue;
    const bool prime = i + 1 < moves.size() && moves[i + 1] == '\'';
    turns::Turn(grid, face, prime);
  }
  return grid;
}

const Grid kScrambled = Scramble("R U' F L' D B R' U F' D' L B' U R F' D L' B");

// The first non-centre sticker of `colour`, after `from` in grid order.
std::pair<int, int> Find(const Grid& grid, int32_t colour, int from = 0) {
  for (int s = from; s < 54; ++s)
    if (s % 9 != 4 && grid[s / 9][s % 9] == colour) return {s / 9, s % 9};
  return {-1, -1};
}

TEST(ReadCube, CleanReadingsUnderEveryFacesOwnExposure) {
  struct Case {
    const char* name;
    Grid grid;
    std::array<float, 6> gains;
  };
  const Case cases[] = {
      {"solved", SolvedGrid(), {1, 1, 1, 1, 1, 1}},
      {"scrambled", kScrambled, {1, 1, 1, 1, 1, 1}},
      // Faces turned away from the lamp: up to a stop and a half apart.
      {"uneven light", kScrambled, {1.0f, 0.55f, 1.2f, 0.7f, 1.3f, 0.45f}},
      {"dim", Scramble("F R U R' U' F' D L D' B"), {0.3f, 0.35f, 0.25f, 0.3f, 0.4f, 0.3f}},
  };
  for (const Case& c : cases) {
    const scan::CubeReading reading = scan::ReadCube(Readings(c.grid, c.gains));
    EXPECT_EQ(reading.status, scan::CubeStatus::kRead) << c.name;
    EXPECT_EQ(reading.refusal, scan::CubeRefusal::kNone) << c.name;
    EXPECT_EQ(reading.colours, c.grid) << c.name;
    EXPECT_EQ(reading.LeastSureCount(), 0) << c.name;
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i)
        if (reading.leastSure[f][i])
          ADD_FAILURE() << c.name << " " << f << i << " conf " << reading.confidence[f][i]
                        << " colour " << c.grid[f][i] << " second " << reading.secondChoice[f][i];
    EXPECT_EQ(reading.corrected, 0) << c.name;
    EXPECT_TRUE(reading.diagnosis.solvable) << c.name;
    for (int f = 0; f < 6; ++f) {
      EXPECT_EQ(reading.confidence[f][4], 1.0f);
      for (int i = 0; i < 9; ++i) EXPECT_NE(reading.secondChoice[f][i], i == 4 ? -1 : c.grid[f][i]);
    }
  }
}

TEST(ReadCube, CubeHeldAnotherWayWithTheCentresItShows) {
  // The scan may ask for the faces with the cube held any way: the centres
  // it names are then another arrangement of the standard scheme.
  const auto& rotations = whole_cube::AllRotations();
  for (size_t r : {size_t{1}, size_t{7}, size_t{13}, size_t{23}}) {
    const Grid held = whole_cube::Rotate(kScrambled, rotations[r]);
    std::array<int32_t, 6> centres{};
    for (int f = 0; f < 6; ++f) centres[f] = held[f][4];
    const scan::CubeReading reading = scan::ReadCube(Readings(held), centres);
    EXPECT_EQ(reading.status, scan::CubeStatus::kRead) << "rotation " << r;
    EXPECT_EQ(reading.colours, held) << "rotation " << r;
    EXPECT_TRUE(reading.diagnosis.centresTurned) << "rotation " << r;
  }
  // Centres no way of holding a cube shows (Left and Right swapped: a
  // mirror image) are refused, however clearly seen.
  Grid mirrored = kScrambled;
  std::swap(mirrored[LEFT][4], mirrored[RIGHT][4]);
  std::array<int32_t, 6> centres{};
  for (int f = 0; f < 6; ++f) centres[f] = mirrored[f][4];
  const scan::CubeReading reading = scan::ReadCube(Readings(mirrored), centres);
  EXPECT_EQ(reading.status, scan::CubeStatus::kRefused);
  EXPECT_EQ(reading.refusal, scan::CubeRefusal::kImpossible);
}

TEST(ReadCube, ConstraintsSettleARedOrangeMixUp) {
  // A red sticker that looks a little more orange than red, and an orange
  // one that looks a little more red: the assignment swaps them, which
  // leaves pieces no cube has; their second choices make a real cube.
  std::array<scan::FaceReading, 6> faces = Readings(kScrambled);
  const auto red = Find(kScrambled, RED), orange = Find(kScrambled, ORANGE);
  auto blend = [](const scan::Linear& x, const scan::Linear& y, float t) {
    return scan::Linear{x[0] + t * (y[0] - x[0]), x[1] + t * (y[1] - x[1]),
                        x[2] + t * (y[2] - x[2])};
  };
  faces[red.first].cells[red.second] = Cell(blend(LinearOf(RED), LinearOf(ORANGE), 0.56f));
  faces[orange.first].cells[orange.second] = Cell(blend(LinearOf(ORANGE), LinearOf(RED), 0.56f));
  const scan::CubeReading reading = scan::ReadCube(faces);
  EXPECT_EQ(reading.status, scan::CubeStatus::kRead);
  EXPECT_EQ(reading.colours, kScrambled);
  EXPECT_EQ(reading.corrected, 2);
  EXPECT_TRUE(reading.leastSure[red.first][red.second]);
  EXPECT_TRUE(reading.leastSure[orange.first][orange.second]);
  EXPECT_EQ(reading.LeastSureCount(), 2);
}

TEST(ReadCube, StickerWashedOutByGlareIsFoundByTheCounts) {
  std::array<scan::FaceReading, 6> faces = Readings(kScrambled);
  const auto blue = Find(kScrambled, BLUE);
  faces[blue.first].cells[blue.second] = Cell({1, 1, 1});  // clipped white
  const scan::CubeReading reading = scan::ReadCube(faces);
  EXPECT_EQ(reading.status, scan::CubeStatus::kRead);
  EXPECT_EQ(reading.colours, kScrambled);
  EXPECT_TRUE(reading.leastSure[blue.first][blue.second]);
}

TEST(ReadCube, AThumbOverAStickerTakesTheColourLeftAndIsOutlinedAlone) {
  // Skin over a white sticker looks more orange than white. A sticker whose
  // pixels show something over it yields: it takes the colour left over,
  // and no clearly seen orange is moved to make room for it. Without that
  // sign in its pixels it is still outlined, and any sticker the counts
  // move is outlined with it.
  const auto white = Find(kScrambled, WHITE);
  const scan::Linear skin = {scan::SrgbToLinear(224), scan::SrgbToLinear(172),
                             scan::SrgbToLinear(140)};
  for (const bool seen : {true, false}) {
    std::array<scan::FaceReading, 6> faces = Readings(kScrambled);
    scan::CellColour& cell = faces[white.first].cells[white.second];
    cell = Cell(skin);
    if (seen) cell.covered = 0.5f;
    const scan::CubeReading reading = scan::ReadCube(faces);
    const char* what = seen ? "seen" : "colour only";
    EXPECT_EQ(reading.status, scan::CubeStatus::kRead) << what;
    EXPECT_EQ(reading.colours, kScrambled) << what;
    EXPECT_TRUE(reading.leastSure[white.first][white.second]) << what;
    if (seen) {
      EXPECT_EQ(reading.doubt[white.first][white.second], scan::Doubt::kCovered);
    }
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i)
        if (reading.colours[f][i] != kScrambled[f][i]) {
          EXPECT_TRUE(reading.leastSure[f][i]) << what;
        }
    if (seen) {
      EXPECT_EQ(reading.LeastSureCount(), 1) << "no sure sticker moved";
    }
  }
}

TEST(ReadCube, DoubtfulStickersAreOutlinedWithTheirCause) {
  struct Case {
    const char* name;
    scan::Doubt doubt;
  };
  for (const Case& c : {Case{"glare", scan::Doubt::kGlare}, Case{"shadow", scan::Doubt::kShadow},
                        Case{"dark", scan::Doubt::kDark}}) {
    std::array<scan::FaceReading, 6> faces = Readings(kScrambled);
    const auto red = Find(kScrambled, RED);
    scan::CellColour& cell = faces[red.first].cells[red.second];
    if (c.doubt == scan::Doubt::kGlare) cell.glared = 0.5f;
    if (c.doubt == scan::Doubt::kShadow) cell.shadowed = 0.5f;
    if (c.doubt == scan::Doubt::kDark) cell = Cell(LinearOf(RED, 0.015f));
    const scan::CubeReading reading = scan::ReadCube(faces);
    EXPECT_EQ(reading.colours, kScrambled) << c.name;
    EXPECT_EQ(reading.doubt[red.first][red.second], c.doubt) << c.name;
    EXPECT_TRUE(reading.leastSure[red.first][red.second]) << c.name;
  }
}

TEST(ReadCube, CentreWashedOutByGlareStartsFromTheTypicalColour) {
  std::array<scan::FaceReading, 6> faces = Readings(kScrambled);
  faces[FRONT].cells[4] = Cell({1, 1, 1});
  const scan::CubeReading reading = scan::ReadCube(faces);
  EXPECT_EQ(reading.status, scan::CubeStatus::kRead);
  EXPECT_EQ(reading.colours, kScrambled);
}

TEST(ReadCube, ReallyImpossibleCubeIsRefusedAsSeen) {
  // A corner twisted in its place: clearly seen, so nothing is "corrected"
  // into another cube.
  Grid twisted = kScrambled;
  const auto& corner = pieces::kCorners[0];
  const int32_t first = At(twisted, corner[0]);
  At(twisted, corner[0]) = At(twisted, corner[1]);
  At(twisted, corner[1]) = At(twisted, corner[2]);
  At(twisted, corner[2]) = first;
  const scan::CubeReading reading = scan::ReadCube(Readings(twisted));
  EXPECT_EQ(reading.status, scan::CubeStatus::kRefused);
  EXPECT_EQ(reading.refusal, scan::CubeRefusal::kImpossible);
  EXPECT_EQ(reading.colours, twisted);
  EXPECT_EQ(reading.corrected, 0);
  EXPECT_TRUE(reading.diagnosis.Has(Invariant::kTwistedCorner));
}

TEST(ReadCube, CentresThatCannotBeTold) {
  {
    // The same face shown twice.
    std::array<scan::FaceReading, 6> faces = Readings(kScrambled);
    faces[RIGHT] = faces[FRONT];
    const scan::CubeReading reading = scan::ReadCube(faces);
    EXPECT_EQ(reading.status, scan::CubeStatus::kRefused);
    EXPECT_EQ(reading.refusal, scan::CubeRefusal::kSameCentres);
    EXPECT_EQ(reading.faces, (std::array<int, 2>{FRONT, RIGHT}));
    EXPECT_EQ(reading.colours[FRONT][0], -1) << "nothing read";
    EXPECT_EQ(reading.colours[FRONT][4], GREEN) << "centres as asked";
    EXPECT_EQ(reading.LeastSureCount(), 48);
  }
  {
    // Two centres not in the frame.
    std::array<scan::FaceReading, 6> faces = Readings(kScrambled);
    faces[BACK].cells[4].usable = false;
    faces[TOP].cells[4].usable = false;
    const scan::CubeReading reading = scan::ReadCube(faces);
    EXPECT_EQ(reading.refusal, scan::CubeRefusal::kUnreadableCentre);
    EXPECT_EQ(reading.status, scan::CubeStatus::kRefused);
  }
}

TEST(ReadCube, UnreadableStickerIsAGuessThatIsOutlined) {
  // Not read, or numbers from outside that are no colour at all.
  for (const char* what : {"unusable", "not a number"}) {
    std::array<scan::FaceReading, 6> faces = Readings(kScrambled);
    if (what[0] == 'u') {
      faces[LEFT].cells[0].usable = false;
    } else {
      faces[LEFT].cells[0].lab.a = std::numeric_limits<float>::quiet_NaN();
      faces[LEFT].cells[0].linear[2] = std::numeric_limits<float>::infinity();
    }
    const scan::CubeReading reading = scan::ReadCube(faces);
    EXPECT_EQ(reading.status, scan::CubeStatus::kRead) << what;
    EXPECT_EQ(reading.colours, kScrambled) << what << ": the only colour left over";
    EXPECT_TRUE(reading.leastSure[LEFT][0]) << what;
    EXPECT_EQ(reading.confidence[LEFT][0], 0.0f) << what;
  }
}

}  // namespace
