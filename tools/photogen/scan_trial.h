// Trials of the colour reader on generated cubes, the way the scan screen
// uses it: render each face, read it through the guide, check which face
// it shows (a face refused as too bright or too dark is shot again as the
// user would, the trouble gone), read the cube, and score the result
// against the cube that was photographed. Also the face check alone:
// every face shown when each face is asked for, and pictures with no cube
// face. Shared by the reader's tests and its accuracy benchmark.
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
  Trouble trouble = Trouble::kNone;
  int wrongStickers = 0;  // stickers read as another colour than photographed
  int missedWrong = 0;    // wrong stickers that were not flagged least sure
  int leastSure = 0;      // stickers flagged least sure
  int corrected = 0;      // stickers the constraints moved
  bool refused = false;   // the reader refused the cube
  scan::CubeRefusal refusal = scan::CubeRefusal::kNone;
  int retaken = 0;        // faces the check asked to take again (too bright, too dark)
  int facesRefused = 0;   // faces shown as asked that the check refused even so
  // The trouble was told: glare or the dark named for the troubled face, a
  // thumb's sticker outlined (or read right and the face's readings
  // otherwise clean), a shadow's face read without a wrong sticker unseen.
  bool troubleTold = false;
  // A wrong reading that was neither refused nor flagged: the failure that
  // must not happen.
  bool Unflagged() const { return !refused && missedWrong > 0; }
  bool Exact() const { return wrongStickers == 0 && !refused; }
};

// Condition and palette of trial `index` of a run: every pair in turn.
Condition TrialCondition(int index);
int TrialPalette(int index);

TrialResult RunTrial(uint64_t seed, Condition condition, int palette, int width, int height,
                     Trouble trouble = Trouble::kNone);

// Totals of a set of trials.
struct TrialTotals {
  int cubes = 0, exactCubes = 0, refused = 0, unflagged = 0, troubled = 0, told = 0;
  long stickers = 0, exactStickers = 0, leastSure = 0, corrected = 0, retaken = 0,
       facesRefused = 0;
  void Add(const TrialResult& r);
  double StickerRate() const { return stickers ? double(exactStickers) / stickers : 0; }
  double CubeRate() const { return cubes ? double(exactCubes) / cubes : 0; }
};

// The table by condition, by palette and by trouble, one line each plus
// the total.
std::string AccuracyTable(const std::vector<TrialResult>& results);

// Every face of a cube shown when each face is asked for, the faces before
// it taken: how the check takes it.
struct FaceCheckTotals {
  long rightTaken = 0;      // the face asked for, taken
  long rightUntold = 0;     // the face asked for, told too bright or too dark
  long rightRefused = 0;    // the face asked for, refused as another face or as no face
  long wrongNamed = 0;      // another face, refused and named as the face it is
  long wrongMisnamed = 0;   // another face, refused but named as a third face
  long wrongTaken = 0;      // another face, taken for the face asked: must not happen
  long wrongUntold = 0;     // another face, refused as too bright/dark or no face
  void Add(const FaceCheckTotals& other);
};
FaceCheckTotals RunFaceCheckTrial(uint64_t seed, Condition condition, int palette, int width,
                                  int height);
std::string FaceCheckTable(const std::vector<FaceCheckTotals>& byCondition);

// Pictures with no cube face, by kind: how many the check refused as no face.
struct BlankTotals {
  std::array<int, kBlankCount> shown{}, refused{};
};
BlankTotals RunBlankTrials(int pictures, int width, int height);
std::string BlankTable(const BlankTotals& totals);

}  // namespace photogen
