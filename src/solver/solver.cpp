// The solver frame: order of the stages, execution of their moves and the
// solution text.
#include "solver/solver.h"

#include "cube/predicates.h"
#include "cube/turns.h"
#include "platform/services.h"

MovesTest::MovesTest() {
  // A typical solution text is a little over 600 characters.
  completeSolution.reserve(1024);
  solution.reserve(64);
  steps.reserve(32);
}

void MovesTest::RunStages() {
  completeSolution.clear();
  solution.clear();
  notSolvable = false;
  SolveLayer1();
  SolveLayer2();
  SolveLayer3();
}

void MovesTest::GenerateSolution() {
  RunStages();
  if (engine::Prefs* prefs = engine::Services().prefs)
    prefs->SetString("Solution", completeSolution);
}

method::Solution MovesTest::Solve() {
  RunStages();
  // The text is the solver's own: it always reads.
  return method::Read(completeSolution).solution.value_or(method::Solution{});
}

void MovesTest::FinishStep() {
  ExecuteSolution();
  completeSolution += solution;
  solution.clear();
}

void MovesTest::SolveLayer1() {
  SetEdge(ORANGE);
  FinishStep();
  SetEdge(BLUE);
  FinishStep();
  SetEdge(RED);
  FinishStep();
  SetEdge(GREEN);
  FinishStep();
  SetCorner(GREEN, ORANGE);
  FinishStep();
  SetCorner(GREEN, RED);
  FinishStep();
  SetCorner(BLUE, RED);
  FinishStep();
  SetCorner(ORANGE, BLUE);
  FinishStep();
}

void MovesTest::SolveLayer2() {
  struct Slot {
    int set;
    int fSide, rSide;
  };
  static constexpr Slot kSlots[4] = {
      {8, GREEN, ORANGE}, {9, ORANGE, BLUE}, {10, BLUE, RED}, {11, RED, GREEN}};
  for (const Slot& slot : kSlots) {
    // The first ends the last corner's move line.
    Header(slot.set, slot.set == 8);
    SetLayer2Edge(slot.fSide, slot.rSide);
    FinishStep();
    completeSolution += '\n';
  }
}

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

void MovesTest::InitializeCube() {
  cube = SolvedGrid();
}

void MovesTest::RandomMoves(int N) {
  for (int i = 0; i < N; ++i) turns::Turn(cube, random.Below(6), false);
}
