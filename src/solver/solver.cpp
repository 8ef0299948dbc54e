// The solver frame: the order of the stages and where the solution text goes.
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
  // SetEdge looks up stickers in the grid and only queues moves, so FinishStep must turn the cube
  // before the next search.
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

void MovesTest::InitializeCube() {
  cube = SolvedGrid();
}

void MovesTest::RandomMoves(int N) {
  for (int i = 0; i < N; ++i) turns::Turn(cube, random.Below(6), false);
}
