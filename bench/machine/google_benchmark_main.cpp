/*
 * Adds default repetition flags to the command line, hands it to Google Benchmark, and reads the
 * machine's state once before the runs and once after them.
 */
#include "google_benchmark_main.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "machine_state.h"

namespace bench {

void WithSpread(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", [](const std::vector<double>& v) {
     // An empty set gives 0, since min_element would return end(), which must not be dereferenced.
     return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
   })->ComputeStatistics("max", [](const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
  });
}

int RunGoogleBenchmarks(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  const bool repeated = std::any_of(args.begin(), args.end(), [](const char* a) {
    return std::string(a).rfind("--benchmark_repetitions", 0) == 0;
  });
  // Static, as args keeps raw pointers into both strings. A caller who sets the repetitions gets
  // neither flag.
  static std::string repetitions = "--benchmark_repetitions=5";
  static std::string aggregates = "--benchmark_report_aggregates_only=true";
  if (!repeated) {
    args.push_back(repetitions.data());
    args.push_back(aggregates.data());
  }
  int count = static_cast<int>(args.size());
  // The closing null follows argv's convention and stays out of count.
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::AddCustomContext("machine at start", Describe(ReadMachineState()));
  benchmark::RunSpecifiedBenchmarks();
  std::printf("machine at end: %s\n", Describe(ReadMachineState()).c_str());
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
