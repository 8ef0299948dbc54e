// Solves per second of the layer-by-layer solver over a fixed set of random
// scrambles (GenerateSolution on a grid copied in, as the capture screen
// does), with the mean solution length in moves; and the reading of those
// solutions' stored texts into the typed solution, as the solution screen
// does once when it opens.
#include <benchmark/benchmark.h>

#include "google_benchmark_main.h"

#include <string>
#include <vector>

#include "cube/grid.h"
#include "cube/random_source.h"
#include "cube/turns.h"
#include "platform/memory_services.h"
#include "solver/solution.h"
#include "solver/solver.h"

namespace {

constexpr int kScrambles = 1000;

// kScrambles grids, each the solved cube turned by 25 random quarter turns.
const std::vector<Grid>& Scrambles() {
  static const std::vector<Grid> grids = [] {
    std::vector<Grid> all;
    RandomSource random(20261222);
    for (int i = 0; i < kScrambles; ++i) {
      Grid g = SolvedGrid();
      for (int m = 0; m < 25; ++m) turns::Turn(g, random.Below(6), random.Below(2) == 1);
      all.push_back(g);
    }
    return all;
  }();
  return grids;
}

// Move tokens in the move lines of a solution text.
int MoveCount(const std::string& text) {
  int moves = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start && text[start] == ' ') {
      for (size_t i = start; i < end; ++i)
        if (text[i] != ' ' && (i == start || text[i - 1] == ' ')) ++moves;
    }
    start = end + 1;
  }
  return moves;
}

void BM_GenerateSolution(benchmark::State& state) {
  engine::ScopedMemoryServices services;
  const std::vector<Grid>& grids = Scrambles();
  MovesTest solver;
  size_t i = 0;
  for (auto _ : state) {
    solver.cube = grids[i];
    solver.GenerateSolution();
    benchmark::DoNotOptimize(solver.completeSolution.data());
    if (++i == grids.size()) i = 0;
  }

  // Mean solution length over the whole set, outside the timed loop.
  long total = 0;
  bool allSolved = true;
  for (const Grid& g : grids) {
    solver.cube = g;
    solver.GenerateSolution();
    total += MoveCount(solver.completeSolution);
    allSolved = allSolved && !solver.notSolvable && solver.IsStep5Layer3Complete();
  }
  state.counters["mean_moves"] = static_cast<double>(total) / static_cast<double>(grids.size());
  state.counters["solves_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (!allSolved) state.SkipWithError("a scramble was not solved");
}
CUBE_BENCHMARK(BM_GenerateSolution);

// The stored texts of the same scrambles read back into method::Solution.
void BM_ReadSolution(benchmark::State& state) {
  engine::ScopedMemoryServices services;
  std::vector<std::string> texts;
  MovesTest solver;
  for (const Grid& g : Scrambles()) {
    solver.cube = g;
    solver.GenerateSolution();
    texts.push_back(solver.completeSolution);
  }
  size_t i = 0;
  for (auto _ : state) {
    auto r = method::Read(texts[i]);
    benchmark::DoNotOptimize(r);
    if (++i == texts.size()) i = 0;
  }
}
CUBE_BENCHMARK(BM_ReadSolution);

}  // namespace

CUBE_BENCHMARK_MAIN();
