// What every stage does with the steps it finds: the moves of the current
// step run on the cube, the set headers written into the solution text, and
// the check of the top edges. The stages call these; these call no stage.
#include "cube/turns.h"
#include "solver/solver.h"

void MovesTest::Header(int set, bool endLineBefore) {
  if (endLineBefore) completeSolution += '\n';
  completeSolution += method::kSetNames[static_cast<size_t>(set)];
  completeSolution += '\n';
}

void MovesTest::Split(std::string_view text) {
  // Reuses the strings already in `steps`: splitting allocates nothing once
  // the pieces have been seen at their sizes.
  size_t count = 0;
  const auto put = [this, &count](std::string_view piece) {
    if (count < steps.size())
      steps[count].assign(piece);
    else
      steps.emplace_back(piece);
    ++count;
  };
  const char* start = text.data();
  const char* const end = start + text.size();
  for (const char* p = start; p != end; ++p) {
    if (*p == ' ') {
      put(std::string_view(start, static_cast<size_t>(p - start)));
      start = p + 1;
    }
  }
  put(std::string_view(start, static_cast<size_t>(end - start)));
  steps.resize(count);
}

void MovesTest::ExecuteSolution() {
  Split(solution);
  for (size_t i = 1; i < steps.size(); ++i) turns::TurnToken(cube, steps[i]);
}

bool MovesTest::IsSolvable() const {
  int yellow = 0;
  for (int sticker : {1, 3, 5, 7})
    if (cube[TOP][sticker] == YELLOW) ++yellow;
  return yellow % 2 == 0;
}
