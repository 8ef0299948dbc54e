// Accuracy of the colour reader on generated cubes: every lighting condition
// with every palette in turn, seeds 1..N.
//   scan_accuracy [--cubes N] [--threads N] [--size WxH] [--list]
// --list prints every cube that was not read exactly.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "scan_trial.h"

// Runs one trial per cube on a pool of worker threads, then prints a summary table and, on
// request, a line for each inexact result. The workers share an atomic counter and a result vector
// sized before they start, so an index goes to exactly one worker and its slot is written without
// a lock. All workers are joined before the results are read. An unknown option, a missing value
// or a malformed size ends the run with status 2 before a trial starts.
int main(int argc, char** argv) {
  int cubes = 1000, threads = 6, width = 640, height = 480;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--list") {
      list = true;
    } else if (i + 1 < argc && a == "--cubes") {
      // Text that is not a number comes out of atoi as 0 and is raised to 1, so the run has at
      // least one trial.
      cubes = std::max(1, std::atoi(argv[++i]));
    } else if (i + 1 < argc && a == "--threads") {
      threads = std::clamp(std::atoi(argv[++i]), 1, 64);
    } else if (i + 1 < argc && a == "--size") {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 32 || height < 32) {
        std::fprintf(stderr, "scan_accuracy: --size takes WxH\n");
        return 2;
      }
    } else {
      std::fprintf(stderr,
                   "usage: scan_accuracy [--cubes N] [--threads N] [--size WxH] [--list]\n");
      return 2;
    }
  }
  std::vector<photogen::TrialResult> results(cubes);
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // The counter hands out its old value: with 3 cubes the workers draw 0, 1 and 2, and a draw
      // of 3 or more ends that worker's loop.
      for (int i; (i = next++) < cubes;)
        results[i] = photogen::RunTrial(static_cast<uint64_t>(i + 1), photogen::TrialCondition(i),
                                        photogen::TrialPalette(i), width, height);
    });
  for (auto& t : pool) t.join();
  std::printf("%d generated cubes, %dx%d frames\n\n%s", cubes, width, height,
              photogen::AccuracyTable(results).c_str());
  if (list)
    for (int i = 0; i < cubes; ++i) {
      const auto& r = results[i];
      if (r.Exact()) continue;
      std::printf("seed %d %s %s: %d wrong, %d not outlined, %d outlined, %d corrected%s\n", i + 1,
                  photogen::ConditionName(r.condition), photogen::Palettes()[r.palette].name,
                  r.wrongStickers, r.missedWrong, r.leastSure, r.corrected,
                  r.refused ? (r.refusal == scan::CubeRefusal::kImpossible ? ", refused"
                                                                           : ", refused: centres")
                            : "");
    }
  return 0;
}
