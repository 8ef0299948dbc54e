// The short solver on one core over a fixed seeded set of 1,000 uniformly
// random cubes: solves per second and mean length at the default limit of 21
// moves and at 20 (with all tables, as after the first solve), the table
// set-up time and memory (the constructor's tables, and all), and the time
// from nothing to the first solution.
//
//   build/bench/shortsolve_bench/shortsolve_bench
// Goals: >= 3,000 solves/s at 21, mean <= 20.5; set-up < 150 ms; tables < 16 MB.
// Pin it to one core for figures (taskset -c N).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "cube/grid.h"
#include "cube/piece_cube.h"
#include "shortsolve/random_cube.h"
#include "shortsolve/short_solver.h"

namespace {

constexpr int kCubes = 1000;

const std::vector<Grid>& Cubes() {
  static const std::vector<Grid> grids = [] {
    std::vector<Grid> all;
    RandomSource random(20261222);
    for (int i = 0; i < kCubes; ++i)
      all.push_back(pieces::DrawPieces(shortsolve::RandomCube(random)));
    return all;
  }();
  return grids;
}

// As after its first solve: all tables.
const shortsolve::ShortSolver& Solver() {
  static const shortsolve::ShortSolver solver;
  solver.CompleteTables();
  return solver;
}

// One solve per iteration, cycling through the set; the mean length is that
// of one whole pass.
void Solve(benchmark::State& state, int maxLength) {
  const shortsolve::ShortSolver& solver = Solver();
  const std::vector<Grid>& grids = Cubes();
  shortsolve::Limits options;
  options.maxLength = maxLength;
  size_t i = 0;
  for (auto _ : state) {
    const shortsolve::ShortSolution s = solver.Solve(grids[i], options);
    benchmark::DoNotOptimize(s.moves.data());
    if (++i == grids.size()) i = 0;
  }
  long total = 0;
  bool all = true;
  for (const Grid& g : grids) {
    const shortsolve::ShortSolution s = solver.Solve(g, options);
    all = all && s.solved();
    total += s.length();
  }
  state.counters["mean_length"] = static_cast<double>(total) / kCubes;
  state.counters["solves_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (!all) state.SkipWithError("a cube was not solved");
}

void BM_Solve21(benchmark::State& state) {
  Solve(state, 21);
}
void BM_Solve20(benchmark::State& state) {
  Solve(state, 20);
}
BENCHMARK(BM_Solve21)->Unit(benchmark::kMillisecond)->Iterations(kCubes * 3);
BENCHMARK(BM_Solve20)->Unit(benchmark::kMillisecond)->Iterations(kCubes);

// The tables the constructor builds, and all of them.
void Setup(benchmark::State& state, bool complete) {
  size_t bytes = 0;
  for (auto _ : state) {
    shortsolve::Tables tables;
    if (complete) tables.AddTwistFlip();
    bytes = tables.Bytes();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["table_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
void BM_TableSetup(benchmark::State& state) {
  Setup(state, false);
}
void BM_TableSetupComplete(benchmark::State& state) {
  Setup(state, true);
}
BENCHMARK(BM_TableSetup)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TableSetupComplete)->Unit(benchmark::kMillisecond)->Iterations(10);

// From nothing to the first solution: a new solver and its first solve, of
// a different cube each time.
void BM_SetupAndFirstSolve(benchmark::State& state) {
  const std::vector<Grid>& grids = Cubes();
  size_t i = 0;
  for (auto _ : state) {
    const shortsolve::ShortSolver solver;
    const shortsolve::ShortSolution s = solver.Solve(grids[i++]);
    benchmark::DoNotOptimize(s.moves.data());
  }
}
BENCHMARK(BM_SetupAndFirstSolve)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
