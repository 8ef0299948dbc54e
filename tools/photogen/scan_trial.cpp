/*
 * Measures how well the scan code reads generated photos whose true colours are known. RunTrial
 * plays a whole scan: it renders each face, reads and checks it, shoots it again if it was too
 * bright or too dark, then reads the cube and compares the result with the shoot's cube.
 * RunFaceCheckTrial tests the face check alone, with right and wrong faces, and RunBlankTrials
 * shows it pictures without a face. Faces are taken in index order, and each check is given the
 * ones taken before it. The totals add up such results, and the table functions print them as
 * Markdown.
 */
#include "scan_trial.h"

#include <cstdio>

#include "scan/face_check.h"
#include "scan/face_reader.h"

namespace photogen {

namespace {

// The frame view points into the photo's own pixels, so the photo has to stay alive until ReadFace
// returns. The guide cells come from the same width and height as the photo, which puts them where
// the face was drawn; a row is width * 4 bytes, without padding.
scan::FaceReading Read(const Shoot& shoot, int face, int width, int height) {
  const Image photo = RenderFace(shoot, face, width, height);
  const scan::FrameView frame{photo.rgba.data(), photo.width, photo.height, photo.width * 4};
  return scan::ReadFace(frame, scan::GuideCells(width, height));
}

// True for the two verdicts that come with a reason the user can act on. RunTrial answers them
// with a second photo; a picture judged to hold no face is not among them.
bool Untold(scan::FaceVerdict verdict) {
  return verdict == scan::FaceVerdict::kTooBright || verdict == scan::FaceVerdict::kTooDark;
}

}  // namespace

// Conditions change fastest and palettes each time the conditions have gone round, so 20
// consecutive indices cover each pair once. Index 7 gives condition 7 % 4 = 3 (glare) and palette
// 7 / 4 = 1. The index must not be negative, as the remainder would be too.
Condition TrialCondition(int index) {
  return static_cast<Condition>(index % kConditionCount);
}

// Wraps after the last palette: index 20 gives 20 / 4 = 5, and 5 % 5 is palette 0 again.
int TrialPalette(int index) {
  return (index / kConditionCount) % kPaletteCount;
}

TrialResult RunTrial(uint64_t seed, Condition condition, int palette, int width, int height,
                     Trouble trouble) {
  const Shoot shoot = MakeShoot(seed, condition, palette, trouble);
  TrialResult r;
  r.condition = condition;
  r.palette = palette;
  r.trouble = trouble;
  std::array<scan::FaceReading, 6> faces;
  std::array<bool, 6> taken{};
  for (int f = 0; f < 6; ++f) {
    // Built before this face is marked as taken, so the check compares it with earlier faces and
    // not with itself.
    const scan::TakenFaces known(faces, taken);
    scan::FaceReading reading = Read(shoot, f, width, height);
    // Face turns leave the centres where they are, so the centre to ask for is that of the solved
    // cube, however scrambled this one is.
    scan::FaceCheck check = scan::CheckFace(reading, kSolvedFaceColours[f], known);
    // Scored on the first photo, before a retake replaces the verdict. Each of these two troubles
    // counts as told only when the check names its own cause.
    if (f == shoot.troubled) {
      if (trouble == Trouble::kCentreGlare)
        r.troubleTold = check.verdict == scan::FaceVerdict::kTooBright;
      if (trouble == Trouble::kDarkFace) r.troubleTold = check.verdict == scan::FaceVerdict::kTooDark;
    }
    if (Untold(check.verdict)) {
      // Told why, the user takes the face again: the glare, the dark, the
      // thumb gone.
      ++r.retaken;
      // One retake is made and its verdict stands, even if it is again too bright or too dark.
      // This can happen on any face, not just the troubled one, since ordinary lighting may also
      // bring such a verdict.
      reading = Read(Retaken(shoot, f), f, width, height);
      check = scan::CheckFace(reading, kSolvedFaceColours[f], known);
    }
    // A face that was recognised but has another centre than the one asked for counts as refused
    // too.
    if (check.verdict != scan::FaceVerdict::kFace || check.centre != kSolvedFaceColours[f])
      ++r.facesRefused;  // the user would be stuck here; taken anyway to score the rest
    faces[f] = reading;
    taken[f] = true;
  }
  const scan::CubeReading reading = scan::ReadCube(faces);
  r.refused = reading.status != scan::CubeStatus::kRead;
  r.refusal = reading.refusal;
  r.corrected = reading.corrected;
  r.leastSure = reading.LeastSureCount();
  // Stickers are compared even when the cube was refused, so a refused cube can still add wrong
  // stickers. A wrong one that is not marked as least sure is also counted as missed, because
  // nothing would point the user to it.
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      if (reading.colours[f][i] != shoot.cube[f][i]) {
        ++r.wrongStickers;
        if (!reading.leastSure[f][i]) ++r.missedWrong;
      }
  // A thumb is told by marking the covered sticker as least sure, which is known only once the
  // whole cube has been read. The test on troubled guards the array index, as -1 means no face.
  if (trouble == Trouble::kThumb && shoot.troubled >= 0) {
    const int sticker = shoot.faces[shoot.troubled].thumbSticker;
    r.troubleTold = reading.leastSure[shoot.troubled][sticker];
  }
  return r;
}

void TrialTotals::Add(const TrialResult& r) {
  ++cubes;
  stickers += 54;
  exactStickers += 54 - r.wrongStickers;
  if (r.Exact()) ++exactCubes;
  if (r.refused) ++refused;
  if (r.Unflagged()) ++unflagged;
  leastSure += r.leastSure;
  corrected += r.corrected;
  retaken += r.retaken;
  facesRefused += r.facesRefused;
  // Shadows are left out because RunTrial sets no told result for them; counting them would lower
  // the told share for no reason.
  if (r.trouble == Trouble::kThumb || r.trouble == Trouble::kCentreGlare ||
      r.trouble == Trouble::kDarkFace) {
    ++troubled;
    told += r.troubleTold ? 1 : 0;
  }
}

// An untroubled result appears in one condition row and one palette row, a troubled one in its
// trouble's row, so the rows overlap and do not add up to the last one.
std::string AccuracyTable(const std::vector<TrialResult>& results) {
  std::string out;
  char line[240];
  auto row = [&](const char* name, const TrialTotals& t) {
    // Leaves out groups without a cube, which also keeps the averages below from dividing by zero.
    if (t.cubes == 0) return;
    char told[16] = "";
    // The told column stays blank, rather than showing 0 %, for groups in which no trouble could
    // be told.
    if (t.troubled) std::snprintf(told, sizeof told, "%.1f %%", 100.0 * t.told / t.troubled);
    std::snprintf(line, sizeof line,
                  "| %-12s | %5d | %8.3f %% | %8.2f %% | %7d | %9d | %8.2f | %9.2f | %7.2f | %6ld "
                  "| %7s |\n",
                  name, t.cubes, 100 * t.StickerRate(), 100 * t.CubeRate(), t.refused, t.unflagged,
                  double(t.leastSure) / t.cubes, double(t.corrected) / t.cubes,
                  double(t.retaken) / t.cubes, t.facesRefused, told);
    out += line;
  };
  out +=
      "| condition    | cubes | stickers   | cubes      | refused | unflagged | outlined | "
      "corrected | retaken | faces refused | told |\n";
  out +=
      "|--------------|------:|-----------:|-----------:|--------:|----------:|---------:|------"
      "----:|--------:|-------:|--------:|\n";
  for (int c = 0; c < kConditionCount; ++c) {
    TrialTotals t;
    for (const auto& r : results)
      if (static_cast<int>(r.condition) == c && r.trouble == Trouble::kNone) t.Add(r);
    row(ConditionName(static_cast<Condition>(c)), t);
  }
  for (int p = 0; p < kPaletteCount; ++p) {
    TrialTotals t;
    for (const auto& r : results)
      if (r.palette == p && r.trouble == Trouble::kNone) t.Add(r);
    row(Palettes()[p].name, t);
  }
  // Starts at 1 to skip kNone, whose results are in the rows above.
  for (int k = 1; k < kTroubleCount; ++k) {
    TrialTotals t;
    for (const auto& r : results)
      if (static_cast<int>(r.trouble) == k) t.Add(r);
    row(TroubleName(static_cast<Trouble>(k)), t);
  }
  // Summed afresh from the results, since adding up the rows would count untroubled cubes twice.
  TrialTotals all;
  for (const auto& r : results) all.Add(r);
  row("all", all);
  return out;
}

void FaceCheckTotals::Add(const FaceCheckTotals& o) {
  rightTaken += o.rightTaken;
  rightUntold += o.rightUntold;
  rightRefused += o.rightRefused;
  wrongNamed += o.wrongNamed;
  wrongMisnamed += o.wrongMisnamed;
  wrongTaken += o.wrongTaken;
  wrongUntold += o.wrongUntold;
}

// Makes 36 checks per cube, 6 with the right face and 30 with a wrong one. Each photo is rendered
// and read once, and the readings are reused for all the faces asked for.
FaceCheckTotals RunFaceCheckTrial(uint64_t seed, Condition condition, int palette, int width,
                                  int height) {
  const Shoot shoot = MakeShoot(seed, condition, palette);
  std::array<scan::FaceReading, 6> readings;
  for (int f = 0; f < 6; ++f) readings[f] = Read(shoot, f, width, height);
  FaceCheckTotals t;
  std::array<scan::FaceReading, 6> faces;
  std::array<bool, 6> taken{};
  for (int asked = 0; asked < 6; ++asked) {
    const scan::TakenFaces known(faces, taken);
    for (int shown = 0; shown < 6; ++shown) {
      const scan::FaceCheck check = scan::CheckFace(readings[shown], kSolvedFaceColours[asked], known);
      const bool face = check.verdict == scan::FaceVerdict::kFace;
      if (shown == asked) {
        (face && check.centre == kSolvedFaceColours[asked] ? t.rightTaken
         : Untold(check.verdict)                           ? t.rightUntold
                                                           : t.rightRefused)++;
      } else if (!face) {
        // Any verdict other than kFace counts here, a picture judged to hold no face included: the
        // wrong face was held back, but not named.
        ++t.wrongUntold;
      } else if (check.centre == kSolvedFaceColours[asked]) {
        // The costly outcome: another face passes as the one asked for and would be stored in its
        // place.
        ++t.wrongTaken;
      } else {
        (check.centre == kSolvedFaceColours[shown] ? t.wrongNamed : t.wrongMisnamed)++;
      }
    }
    // The right reading is stored whatever its check said, so later rounds start from correct
    // faces and one refusal does not spoil the rest.
    faces[asked] = readings[asked];
    taken[asked] = true;
  }
  return t;
}

// The position in the vector is the condition, so the caller must pass the totals in the order of
// the Condition values.
std::string FaceCheckTable(const std::vector<FaceCheckTotals>& byCondition) {
  std::string out =
      "| condition    | right face | taken | untold | refused | other face | named | misnamed "
      "| untold | taken |\n"
      "|--------------|-----------:|------:|-------:|--------:|-----------:|------:|---------:|"
      "-------:|------:|\n";
  char line[200];
  FaceCheckTotals all;
  auto row = [&](const char* name, const FaceCheckTotals& t) {
    const long right = t.rightTaken + t.rightUntold + t.rightRefused;
    const long wrong = t.wrongNamed + t.wrongMisnamed + t.wrongTaken + t.wrongUntold;
    std::snprintf(line, sizeof line,
                  "| %-12s | %10ld | %5ld | %6ld | %7ld | %10ld | %5ld | %8ld | %6ld | %5ld |\n", name,
                  right, t.rightTaken, t.rightUntold, t.rightRefused, wrong, t.wrongNamed,
                  t.wrongMisnamed, t.wrongUntold, t.wrongTaken);
    out += line;
  };
  for (size_t c = 0; c < byCondition.size(); ++c) {
    row(ConditionName(static_cast<Condition>(c)), byCondition[c]);
    all.Add(byCondition[c]);
  }
  row("all", all);
  return out;
}

BlankTotals RunBlankTrials(int pictures, int width, int height) {
  BlankTotals t;
  const scan::TakenFaces none;
  // Kinds take turns and the seed is the picture number plus one, so a run can be repeated
  // exactly. Ten pictures give three each of the first two kinds and two each of the others.
  for (int i = 0; i < pictures; ++i) {
    const auto kind = static_cast<Blank>(i % kBlankCount);
    const Image picture = RenderBlank(static_cast<uint64_t>(i + 1), kind, width, height);
    const scan::FaceReading reading = scan::ReadFace(
        {picture.rgba.data(), width, height, width * 4}, scan::GuideCells(width, height));
    // The check needs some colour to ask for; with no faces taken yet, it has nothing else to
    // compare the picture with.
    const scan::FaceCheck check = scan::CheckFace(reading, GREEN, none);
    ++t.shown[static_cast<size_t>(kind)];
    // Only kNoFace counts as refused. A blank picture called too dark or too bright does not,
    // although it would not be taken either.
    if (check.verdict == scan::FaceVerdict::kNoFace) ++t.refused[static_cast<size_t>(kind)];
  }
  return t;
}

std::string BlankTable(const BlankTotals& t) {
  std::string out =
      "| picture      | shown | refused as no face |\n"
      "|--------------|------:|-------------------:|\n";
  char line[120];
  for (int k = 0; k < kBlankCount; ++k) {
    std::snprintf(line, sizeof line, "| %-12s | %5d | %18d |\n", BlankName(static_cast<Blank>(k)),
                  t.shown[k], t.refused[k]);
    out += line;
  }
  return out;
}

}  // namespace photogen
