// What a tap on "New case" and on "Hint" costs: making a practice case of
// each lesson (a scramble solved up to the lesson's stage by the solver,
// again while the stage is already done) and a hint from the case's cube
// (one solve and the pieces read); beside them, in the same run, the peer
// they are built on: one whole solve of the layer-by-layer solver.
//
// The figures hold for the machine's state printed with them
// (machine/google_benchmark_main.h): the median of the runs, with the
// smallest and largest.
#include <benchmark/benchmark.h>

#include <vector>

#include "cube/random_source.h"
#include "cube/turns.h"
#include "google_benchmark_main.h"
#include "learn/hints.h"
#include "learn/practice_case.h"
#include "platform/memory_services.h"
#include "solver/solver.h"

namespace {

void BM_MakeCase(benchmark::State& state) {
  const int lesson = static_cast<int>(state.range(0));
  uint64_t seed = 0;
  for (auto _ : state) {
    learn::PracticeCase made = learn::MakeCase(lesson, seed++);
    benchmark::DoNotOptimize(made.start);
  }
}
CUBE_BENCHMARK(BM_MakeCase)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

void BM_HintFor(benchmark::State& state) {
  const int lesson = static_cast<int>(state.range(0));
  std::vector<Grid> cases;
  for (uint64_t seed = 0; seed < 200; ++seed) cases.push_back(learn::MakeCase(lesson, seed).start);
  size_t i = 0;
  for (auto _ : state) {
    learn::Hint hint = learn::HintFor(lesson, cases[i]);
    benchmark::DoNotOptimize(hint.turns.data());
    if (++i == cases.size()) i = 0;
  }
}
CUBE_BENCHMARK(BM_HintFor)->DenseRange(1, 7)->Unit(benchmark::kMicrosecond);

// The peer: the solver's whole solve of a scrambled cube.
void BM_PeerWholeSolve(benchmark::State& state) {
  engine::ScopedMemoryServices services;
  std::vector<Grid> grids;
  RandomSource random(20261222);
  for (int k = 0; k < 200; ++k) {
    Grid g = SolvedGrid();
    for (int m = 0; m < 25; ++m) turns::Turn(g, random.Below(6), random.Below(2) == 1);
    grids.push_back(g);
  }
  MovesTest solver;
  size_t i = 0;
  for (auto _ : state) {
    solver.cube = grids[i];
    method::Solution solution = solver.Solve();
    benchmark::DoNotOptimize(solution);
    if (++i == grids.size()) i = 0;
  }
}
CUBE_BENCHMARK(BM_PeerWholeSolve)->Unit(benchmark::kMicrosecond);

}  // namespace

CUBE_BENCHMARK_MAIN();
