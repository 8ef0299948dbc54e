/*
 * Measures the colour reader against generated cubes whose true colours are known. RunTrial
 * photographs and reads one cube and returns its score; the index functions spread a run over the
 * conditions and palettes, and AccuracyTable sums the scores into rows through TrialTotals.
 */
#include "scan_trial.h"

#include <cstdio>

#include "scan/face_reader.h"

namespace photogen {

Condition TrialCondition(int index) {
  return static_cast<Condition>(index % kConditionCount);
}

int TrialPalette(int index) {
  // Moves on once all conditions have had a turn: index 5 is condition 1 with palette 1, and index
  // 20 starts again at 0 and 0.
  return (index / kConditionCount) % kPaletteCount;
}

TrialResult RunTrial(uint64_t seed, Condition condition, int palette, int width, int height) {
  const Shoot shoot = MakeShoot(seed, condition, palette);
  std::array<scan::FaceReading, 6> faces;
  const scan::CellRects cells = scan::GuideCells(width, height);
  for (int f = 0; f < 6; ++f) {
    const Image photo = RenderFace(shoot, f, width, height);
    // The view points into photo's pixels, so photo must outlive the read; the last value is the
    // row length in bytes.
    const scan::FrameView frame{photo.rgba.data(), photo.width, photo.height, photo.width * 4};
    faces[f] = scan::ReadFace(frame, cells);
  }
  const scan::CubeReading reading = scan::ReadCube(faces);
  TrialResult r;
  r.condition = condition;
  r.palette = palette;
  r.refused = reading.status != scan::CubeStatus::kRead;
  r.refusal = reading.refusal;
  r.corrected = reading.corrected;
  r.leastSure = reading.LeastSureCount();
  // Stickers are compared even when the cube was refused, so refused trials also count towards the
  // sticker rate.
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      if (reading.colours[f][i] != shoot.cube[f][i]) {
        ++r.wrongStickers;
        if (!reading.leastSure[f][i]) ++r.missedWrong;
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
}

// Each result is counted in one condition row, one palette row and the total, so the rows must not
// be added together. A row without trials shows zeros instead of dividing by zero.
std::string AccuracyTable(const std::vector<TrialResult>& results) {
  std::string out;
  char line[200];
  auto row = [&](const char* name, const TrialTotals& t) {
    std::snprintf(
        line, sizeof line, "| %-12s | %5d | %8.3f %% | %8.2f %% | %7d | %9d | %9.2f | %9.2f |\n",
        name, t.cubes, 100 * t.StickerRate(), 100 * t.CubeRate(), t.refused, t.unflagged,
        t.cubes ? double(t.leastSure) / t.cubes : 0, t.cubes ? double(t.corrected) / t.cubes : 0);
    out += line;
  };
  out +=
      "| condition    | cubes | stickers   | cubes      | refused | unflagged | outlined  | "
      "corrected |\n";
  out +=
      "|--------------|------:|-----------:|-----------:|--------:|----------:|----------:|--------"
      "--:|\n";
  TrialTotals all;
  for (int c = 0; c < kConditionCount; ++c) {
    TrialTotals t;
    for (const auto& r : results)
      if (static_cast<int>(r.condition) == c) t.Add(r);
    row(ConditionName(static_cast<Condition>(c)), t);
  }
  for (int p = 0; p < kPaletteCount; ++p) {
    TrialTotals t;
    for (const auto& r : results)
      if (r.palette == p) t.Add(r);
    row(Palettes()[p].name, t);
  }
  for (const auto& r : results) all.Add(r);
  row("all", all);
  return out;
}

}  // namespace photogen
