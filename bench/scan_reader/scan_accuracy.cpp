// Accuracy of the colour reader on generated cubes, the scan screen's way
// (each face checked, a face refused as too bright or too dark shot again):
//  - every lighting condition with every palette in turn, seeds 1..N;
//  - each trouble on one face (a thumb over 0.2-0.7 of a sticker, a shadow
//    edge, glare on a centre, a face turned into the dark), N/4 cubes each;
//  - the face check alone: every face shown when each face is asked for;
//  - pictures with no cube face.
//   scan_accuracy [--cubes N] [--troubled N] [--faces N] [--blanks N]
//                 [--threads N] [--size WxH] [--list]
// --list prints every cube that was not read exactly.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "scan_trial.h"

namespace {

// Runs job(i) for i in 0..count-1 on `threads` threads.
void Parallel(int count, int threads, const std::function<void(int)>& job) {
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (int i; (i = next++) < count;) job(i);
    });
  for (auto& t : pool) t.join();
}

// Seeds of the troubled cubes: apart from the plain ones.
constexpr uint64_t kTroubleSeeds = 100000;

}  // namespace

int main(int argc, char** argv) {
  int cubes = 1000, troubled = -1, faceCubes = -1, blanks = 400, threads = 6, width = 640,
      height = 480;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--list") {
      list = true;
    } else if (i + 1 < argc && a == "--cubes") {
      cubes = std::max(1, std::atoi(argv[++i]));
    } else if (i + 1 < argc && a == "--troubled") {
      troubled = std::max(0, std::atoi(argv[++i]));
    } else if (i + 1 < argc && a == "--faces") {
      faceCubes = std::max(0, std::atoi(argv[++i]));
    } else if (i + 1 < argc && a == "--blanks") {
      blanks = std::max(0, std::atoi(argv[++i]));
    } else if (i + 1 < argc && a == "--threads") {
      threads = std::clamp(std::atoi(argv[++i]), 1, 64);
    } else if (i + 1 < argc && a == "--size") {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 32 || height < 32) {
        std::fprintf(stderr, "scan_accuracy: --size takes WxH\n");
        return 2;
      }
    } else {
      std::fprintf(stderr,
                   "usage: scan_accuracy [--cubes N] [--troubled N] [--faces N] [--blanks N] "
                   "[--threads N] [--size WxH] [--list]\n");
      return 2;
    }
  }
  if (troubled < 0) troubled = cubes / 4;
  if (faceCubes < 0) faceCubes = cubes / 4;

  const int troubles = photogen::kTroubleCount - 1;
  std::vector<photogen::TrialResult> results(static_cast<size_t>(cubes + troubles * troubled));
  std::vector<uint64_t> seeds(results.size());
  Parallel(static_cast<int>(results.size()), threads, [&](int i) {
    if (i < cubes) {
      seeds[i] = static_cast<uint64_t>(i + 1);
      results[i] = photogen::RunTrial(seeds[i], photogen::TrialCondition(i),
                                      photogen::TrialPalette(i), width, height);
      return;
    }
    const int j = i - cubes;
    const auto trouble = static_cast<photogen::Trouble>(1 + j / troubled);
    const int k = j % troubled;
    seeds[i] = kTroubleSeeds * static_cast<uint64_t>(trouble) + static_cast<uint64_t>(k + 1);
    results[i] = photogen::RunTrial(seeds[i], photogen::TrialCondition(k),
                                    photogen::TrialPalette(k), width, height, trouble);
  });

  std::vector<photogen::FaceCheckTotals> faceTrials(static_cast<size_t>(faceCubes));
  Parallel(faceCubes, threads, [&](int i) {
    faceTrials[i] = photogen::RunFaceCheckTrial(2 * kTroubleSeeds * photogen::kTroubleCount + i + 1,
                                                photogen::TrialCondition(i),
                                                photogen::TrialPalette(i), width, height);
  });
  std::vector<photogen::FaceCheckTotals> byCondition(photogen::kConditionCount);
  for (int i = 0; i < faceCubes; ++i)
    byCondition[static_cast<size_t>(photogen::TrialCondition(i))].Add(faceTrials[i]);

  const photogen::BlankTotals blankTotals = photogen::RunBlankTrials(blanks, width, height);

  std::printf("%d generated cubes and %d with each trouble, %dx%d frames\n\n%s\n", cubes, troubled,
              width, height, photogen::AccuracyTable(results).c_str());
  std::printf("Which face: each of %d cubes' six faces shown when each face is asked for\n\n%s\n",
              faceCubes, photogen::FaceCheckTable(byCondition).c_str());
  std::printf("Pictures with no cube face\n\n%s", photogen::BlankTable(blankTotals).c_str());
  if (list)
    for (size_t i = 0; i < results.size(); ++i) {
      const auto& r = results[i];
      if (r.Exact() && r.facesRefused == 0) continue;
      std::printf("seed %llu %s %s %s: %d wrong, %d not outlined, %d outlined, %d corrected, %d "
                  "retaken, %d faces refused%s\n",
                  static_cast<unsigned long long>(seeds[i]), photogen::ConditionName(r.condition),
                  photogen::Palettes()[r.palette].name, photogen::TroubleName(r.trouble),
                  r.wrongStickers, r.missedWrong, r.leastSure, r.corrected, r.retaken,
                  r.facesRefused,
                  r.refused ? (r.refusal == scan::CubeRefusal::kImpossible ? ", refused"
                                                                           : ", refused: centres")
                            : "");
    }
  return 0;
}
