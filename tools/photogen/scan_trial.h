// One trial of the colour reader on a generated cube: render the six faces,
// read them through the guide, read the cube, and score the result against
// the cube that was photographed. Shared by the reader's tests and its
// accuracy benchmark.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "face_photo.h"
#include "scan/cube_reader.h"

namespace photogen {

struct TrialResult {
  Condition condition = Condition::kDaylight;
  int palette = 0;
  int wrongStickers = 0;  // stickers read as another colour than photographed
  int missedWrong = 0;    // wrong stickers that were not flagged least sure
  int leastSure = 0;      // stickers flagged least sure
  int corrected = 0;      // stickers the constraints moved
  bool refused = false;   // the reader refused the cube
  scan::CubeRefusal refusal = scan::CubeRefusal::kNone;
  // A wrong reading that was neither refused nor flagged: the failure that
  // must not happen.
  bool Unflagged() const { return !refused && missedWrong > 0; }
  bool Exact() const { return wrongStickers == 0 && !refused; }
};

// Condition and palette of trial `index` of a run: every pair in turn.
Condition TrialCondition(int index);
int TrialPalette(int index);

TrialResult RunTrial(uint64_t seed, Condition condition, int palette, int width, int height);

// Totals of a set of trials.
struct TrialTotals {
  int cubes = 0, exactCubes = 0, refused = 0, unflagged = 0;
  long stickers = 0, exactStickers = 0, leastSure = 0, corrected = 0;
  void Add(const TrialResult& r);
  double StickerRate() const { return stickers ? double(exactStickers) / stickers : 0; }
  double CubeRate() const { return cubes ? double(exactCubes) / cubes : 0; }
};

// The table by condition and by palette, one line each plus the total.
std::string AccuracyTable(const std::vector<TrialResult>& results);

}  // namespace photogen
