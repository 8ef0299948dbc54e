// What a tap on "New case" and on "Hint" costs: making a practice case of
// each lesson (a scramble solved up to the lesson's stage by the solver,
// again while the stage is already done) and a hint from the case's cube
// (one solve and the pieces read); beside them, in the same run, the peer
// they are built on: one whole solve of the layer-by-layer solver.
//
// Each figure is the median of kRuns repetitions with their minimum and
// maximum, printed with the machine's load (load average / processors)
// before and after the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "cube/random_source.h"
#include "cube/turns.h"
#include "learn/hints.h"
#include "learn/practice_case.h"
#include "platform/memory_services.h"
#include "solver/solver.h"

namespace {

constexpr int kRuns = 7;

// kRuns repetitions, reported by their median, minimum and maximum.
benchmark::internal::Benchmark* Runs(benchmark::internal::Benchmark* b) {
  return b->Repetitions(kRuns)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics(
          "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics(
          "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
      ->Unit(benchmark::kMicrosecond);
}

void BM_MakeCase(benchmark::State& state) {
  const int lesson = static_cast<int>(state.range(0));
  uint64_t seed = 0;
  for (auto _ : state) {
    learn::PracticeCase made = learn::MakeCase(lesson, seed++);
    benchmark::DoNotOptimize(made.start);
  }
}
BENCHMARK(BM_MakeCase)->DenseRange(1, 7)->Apply([](benchmark::internal::Benchmark* b) { Runs(b); });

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
BENCHMARK(BM_HintFor)->DenseRange(1, 7)->Apply([](benchmark::internal::Benchmark* b) { Runs(b); });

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
BENCHMARK(BM_PeerWholeSolve)->Apply([](benchmark::internal::Benchmark* b) { Runs(b); });

// "load 12.3 / 15 processors".
std::string Load() {
  std::ifstream in("/proc/loadavg");
  double one = -1.0;
  in >> one;
  char out[64];
  std::snprintf(out, sizeof out, "load %.2f / %u processors", one,
                std::max(1u, std::thread::hardware_concurrency()));
  return out;
}

// Prints median, min and max of every benchmark's repetitions, one line each.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate) continue;
      const std::string& name = run.aggregate_name;
      if (name == "median" || name == "min" || name == "max") {
        figures_[run.run_name.str()][name] = run.GetAdjustedRealTime();
        unit_ = benchmark::GetTimeUnitString(run.time_unit);
      }
    }
  }
  void Finalize() override {
    for (const auto& [name, f] : figures_)
      std::printf("%-28s median %9.2f %s  (min %.2f, max %.2f; %d runs)\n", name.c_str(),
                  f.at("median"), unit_, f.at("min"), f.at("max"), kRuns);
  }

 private:
  std::map<std::string, std::map<std::string, double>> figures_;
  const char* unit_ = "";
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::AddCustomContext("load before", Load());
  std::printf("before: %s\n", Load().c_str());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("after: %s\n", Load().c_str());
  benchmark::Shutdown();
  return 0;
}
