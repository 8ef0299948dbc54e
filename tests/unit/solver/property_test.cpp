// Seeded random scrambles: every one is solved, replaying the solution text
// on a fresh cube model solves it too, and the solution as data is written
// as that very text.
#include <gtest/gtest.h>

#include <string>

#include "cube/my_cube.h"
#include "cube/predicates.h"
#include "platform/memory_services.h"
#include "solver/solution.h"
#include "solver/solver.h"

namespace {

// Replays every move line of a solution text on `model` (header and
// orientation lines carry no moves; move lines are in the cube's own frame).
void Replay(const std::string& text, MyCube& model) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line[0] != ' ') continue;
    size_t pos = 0;
    while (pos < line.size()) {
      size_t next = line.find(' ', pos);
      if (next == std::string::npos) next = line.size();
      if (next > pos) model.Move(line.substr(pos, next - pos), "Front");
      pos = next + 1;
    }
  }
}

TEST(SolverProperty, RandomScramblesAreSolvedAndTheTextReplays) {
  engine::ScopedMemoryServices services;
  MovesTest solver;
  RandomSource lengths(20261222);
  solver.random.Seed(12345);
  for (int i = 0; i < 10000; ++i) {
    solver.InitializeCube();
    solver.RandomMoves(lengths.Below(40) + 1);
    const Grid scramble = solver.cube;
    solver.GenerateSolution();
    ASSERT_FALSE(solver.notSolvable) << "scramble " << i;
    ASSERT_TRUE(solver.IsStep5Layer3Complete()) << "scramble " << i << "\n"
                                                << solver.completeSolution;
    const std::string text = services.prefs.GetString("Solution");
    ASSERT_EQ(text, solver.completeSolution);
    MyCube model(scramble);
    Replay(text, model);
    ASSERT_TRUE(IsSolved(model.cube)) << "scramble " << i << "\n" << text;
    // The solution as data is the same text, and reads back from it.
    solver.cube = scramble;
    const method::Solution solution = solver.Solve();
    ASSERT_EQ(method::Write(solution), text) << "scramble " << i;
    ASSERT_EQ(method::Read(text).solution, solution) << "scramble " << i;
  }
  EXPECT_TRUE(services.log.Lines().empty());
}

}  // namespace
