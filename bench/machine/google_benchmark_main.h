// A main for Google Benchmark programs that says what their figures hold
// for: the machine's state at the start (in the context block) and at the
// end, and every benchmark repeated (5 runs unless --benchmark_repetitions
// is given) with the median, smallest and largest run beside the mean.
//
//   CUBE_BENCHMARK(BM_Solve)->Unit(benchmark::kMillisecond);
//   CUBE_BENCHMARK_MAIN();
#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// Adds the min and max statistics to a benchmark's repetitions.
void WithSpread(benchmark::internal::Benchmark* b);

int RunGoogleBenchmarks(int argc, char** argv);

}  // namespace bench

#define CUBE_BENCHMARK(fn) BENCHMARK(fn)->Apply(bench::WithSpread)
#define CUBE_BENCHMARK_MAIN()                   \
  int main(int argc, char** argv) {             \
    return bench::RunGoogleBenchmarks(argc, argv); \
  }                                             \
  static_assert(true)
