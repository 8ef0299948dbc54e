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

// Solves `cube` in place, so the grid stays as the last stage left it. `notSolvable` is reset here
// because SolveLayer3 only sets it; the text is stored even when that stage stops early.
void MovesTest::GenerateSolution() {
  completeSolution.clear();
  solution.clear();
  notSolvable = false;
  SolveLayer1();
  SolveLayer2();
  SolveLayer3();
  if (engine::Prefs* prefs = engine::Services().prefs)
    prefs->SetString("Solution", completeSolution);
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
    std::string_view header;
    int fSide, rSide;
  };
  // The order matters: SetLayer2Edge searches the middle slots from its target onwards and takes
  // earlier ones as filled.
  static constexpr Slot kSlots[4] = {{"\nGreenOrangeEdge\n", GREEN, ORANGE},
                                     {"OrangeBlueEdge\n", ORANGE, BLUE},
                                     {"BlueRedEdge\n", BLUE, RED},
                                     {"RedGreenEdge\n", RED, GREEN}};
  for (const Slot& slot : kSlots) {
    // The header goes first because SetLayer2Edge may write turn and extraction lines into the
    // text itself.
    completeSolution += slot.header;
    SetLayer2Edge(slot.fSide, slot.rSide);
    FinishStep();
    completeSolution += '\n';
  }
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
  // The piece after the last space: " B R" gives "", "B", "R", and an empty text gives one empty
  // piece.
  put(std::string_view(start, static_cast<size_t>(end - start)));
  // Drops pieces left over from a longer earlier split.
  steps.resize(count);
}

void MovesTest::ExecuteSolution() {
  Split(solution);
  for (size_t i = 1; i < steps.size(); ++i) turns::TurnToken(cube, steps[i]);
}

// Face turns flip edges in pairs, so with the lower layers solved 0, 2 or 4 yellow edge stickers
// can occur, but not 1 or 3.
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
