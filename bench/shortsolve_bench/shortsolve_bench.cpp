// The short solver on a fixed seeded set of uniformly random cubes (1,000 by
// default): table set-up and memory, solves per second and mean length at
// --max-length 21 and 20 with the spread of the time a cube takes (median,
// 99th percentile, slowest), the mean length at a time budget a cube, and
// the time from nothing to the first solution. Every figure is the median of
// its runs with the smallest and largest, printed with the machine's load.
//
//   taskset -c 7 build-rel/bench/shortsolve_bench/shortsolve_bench
//       [--runs 3] [--cubes 1000] [--only setup,21,20,budgets,first]
//       [--budgets 1,5,20,100] [--budget-cubes N] [--budget-runs 1]
//       [--peer OTHER_BINARY]
//
// --peer runs another build of this program (another commit's solver, see
// against_commit.sh) on the same cubes in the same run, section by section
// and run by run alternately, and prints its figures and the ratio beside
// these. --raw prints one line a figure for such a caller.
//
// Goals: at 21 and 20 well ahead of the previous solver's solves/s, mean
// <= 20.4 at 21; at 20 the slowest cube within 20x the median and the 99th
// percentile within 10x; mean length < 20.2 / 19.6 / 19.2 / 18.6 at
// 1 / 5 / 20 / 100 ms a cube; tables <= 4 MB, set-up <= 40 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cube/grid.h"
#include "machine_state.h"
#include "cube/piece_cube.h"
#include "shortsolve/random_cube.h"
#include "shortsolve/short_solver.h"

namespace {

struct Options {
  int runs = 3;
  int cubes = 1000;
  int budgetCubes = 0;  // 0: as many as --cubes
  int budgetRuns = 1;
  std::vector<double> budgets = {1, 5, 20, 100};
  std::vector<std::string> only = {"setup", "21", "20", "budgets", "first"};
  std::string peer;
  bool raw = false;
  uint64_t seed = 20261222;
};

double Now() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::vector<Grid> Cubes(uint64_t seed, int count) {
  std::vector<Grid> grids;
  RandomSource random(seed);
  for (int i = 0; i < count; ++i) grids.push_back(pieces::DrawPieces(shortsolve::RandomCube(random)));
  return grids;
}

// Builds whatever tables a solver leaves for later (builds of the solver
// that defer some tables to their second solve have CompleteTables).
template <typename Solver>
void Complete(const Solver& solver) {
  if constexpr (requires { solver.CompleteTables(); }) solver.CompleteTables();
}

using Figures = std::vector<std::pair<std::string, double>>;

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  return v[i];
}

// One pass over the cubes at a length limit and budget.
Figures SolveAll(const shortsolve::ShortSolver& solver, const std::vector<Grid>& grids,
                 int maxLength, double budgetMs) {
  shortsolve::Limits limits;
  limits.maxLength = maxLength;
  limits.budgetMs = budgetMs;
  std::vector<double> times;
  long total = 0;
  int failed = 0;
  const double start = Now();
  for (const Grid& g : grids) {
    const double t0 = Now();
    const shortsolve::ShortSolution s = solver.Solve(g, limits);
    times.push_back(Now() - t0);
    if (!s.solved() || s.length() > maxLength) ++failed;
    total += s.length();
  }
  const double elapsed = Now() - start;
  const double n = static_cast<double>(grids.size());
  const double median = Percentile(times, 0.5);
  const double p99 = Percentile(times, 0.99);
  const double slowest = *std::max_element(times.begin(), times.end());
  return {{"solves_per_s", n / elapsed * 1000},
          {"mean_length", static_cast<double>(total) / n},
          {"median_ms", median},
          {"p99_ms", p99},
          {"max_ms", slowest},
          {"p99_over_median", p99 / median},
          {"max_over_median", slowest / median},
          {"unsolved", failed}};
}

const shortsolve::ShortSolver& SharedSolver() {
  static const std::unique_ptr<shortsolve::ShortSolver> solver = [] {
    auto s = std::make_unique<shortsolve::ShortSolver>();
    Complete(*s);
    return s;
  }();
  return *solver;
}

// The figures of one run of a section.
Figures RunSection(const std::string& section, const Options& o) {
  if (section == "setup") {
    const double t0 = Now();
    const shortsolve::ShortSolver solver;
    Complete(solver);
    const double ms = Now() - t0;
    return {{"setup_ms", ms},
            {"table_MB", static_cast<double>(solver.tables().Bytes()) / (1024.0 * 1024.0)}};
  }
  if (section == "21" || section == "20") {
    static const std::vector<Grid> grids = Cubes(o.seed, o.cubes);
    return SolveAll(SharedSolver(), grids, std::stoi(section), 0);
  }
  if (section.rfind("budget", 0) == 0) {  // "budget5": 5 ms a cube
    static const std::vector<Grid> grids = Cubes(o.seed + 1, o.budgetCubes > 0 ? o.budgetCubes : o.cubes);
    const Figures all = SolveAll(SharedSolver(), grids, 21, std::stod(section.substr(6)));
    return {all[1], all[0]};
  }
  if (section == "first") {
    static const std::vector<Grid> grids = Cubes(o.seed + 2, 10);
    std::vector<double> times;
    for (const Grid& g : grids) {
      const double t0 = Now();
      const shortsolve::ShortSolver solver;
      const shortsolve::ShortSolution s = solver.Solve(g);
      times.push_back(Now() - t0);
      if (!s.solved()) std::exit(3);
    }
    return {{"first_solution_ms", Percentile(times, 0.5)}};
  }
  std::fprintf(stderr, "unknown section %s\n", section.c_str());
  std::exit(2);
}

std::string BudgetSection(double ms) {
  std::ostringstream s;
  s << "budget" << ms;
  return s.str();
}

// The peer's figures of one run of a section, from its --raw output.
std::optional<Figures> RunPeer(const std::string& section, const Options& o) {
  std::ostringstream command;
  command << o.peer << " --raw --runs 1 --cubes " << o.cubes << " --budget-cubes "
          << (o.budgetCubes > 0 ? o.budgetCubes : o.cubes) << " --only " << section;
  if (section.rfind("budget", 0) == 0) command << " --budgets " << section.substr(6);
  FILE* pipe = popen(command.str().c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  Figures figures;
  char name[96];
  double value = 0;
  while (std::fscanf(pipe, "%95s %lf", name, &value) == 2) figures.emplace_back(name, value);
  if (pclose(pipe) != 0 || figures.empty()) return std::nullopt;
  return figures;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream s(text);
  for (std::string part; std::getline(s, part, ',');) parts.push_back(part);
  return parts;
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--runs") o.runs = std::stoi(value());
    else if (a == "--cubes") o.cubes = std::stoi(value());
    else if (a == "--budget-cubes") o.budgetCubes = std::stoi(value());
    else if (a == "--budget-runs") o.budgetRuns = std::stoi(value());
    else if (a == "--only") o.only = Split(value());
    else if (a == "--peer") o.peer = value();
    else if (a == "--raw") o.raw = true;
    else if (a == "--budgets") {
      o.budgets.clear();
      for (const std::string& b : Split(value())) o.budgets.push_back(std::stod(b));
    } else {
      std::fprintf(stderr, "unknown argument %s\n", a.c_str());
      std::exit(2);
    }
  }
  return o;
}

int Digits(const std::string& name) {
  if (name == "solves_per_s" || name == "unsolved") return 0;
  if (name == "mean_length") return 3;
  if (name.find("over") != std::string::npos) return 1;
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  std::vector<std::pair<std::string, int>> sections;  // name, runs
  for (const std::string& s : o.only) {
    if (s == "budgets") {
      for (double b : o.budgets) sections.emplace_back(BudgetSection(b), o.budgetRuns);
    } else if (s.rfind("budget", 0) == 0) {
      sections.emplace_back(s, o.budgetRuns);
    } else {
      sections.emplace_back(s, o.runs);
    }
  }
  if (o.raw) {
    for (const auto& [section, runs] : sections)
      for (int r = 0; r < runs; ++r)
        for (const auto& [name, value] : RunSection(section, o)) std::printf("%s %.6f\n", name.c_str(), value);
    return 0;
  }
  std::printf("short solver: %d seeded random cubes (%d for budgets), %s\n", o.cubes,
              o.budgetCubes > 0 ? o.budgetCubes : o.cubes,
              o.peer.empty() ? "no peer" : ("peer " + o.peer + " in the same runs").c_str());
  std::printf("machine at start: %s\n", bench::Describe(bench::ReadMachineState()).c_str());
  for (const auto& [section, runs] : sections) {
    std::map<std::string, std::vector<double>> ours, peers;
    std::vector<std::string> order;
    bool peerFailed = false;
    for (int r = 0; r < runs; ++r) {
      for (const auto& [name, value] : RunSection(section, o)) {
        if (ours[name].empty()) order.push_back(name);
        ours[name].push_back(value);
      }
      if (!o.peer.empty() && !peerFailed) {
        const std::optional<Figures> p = RunPeer(section, o);
        if (!p) peerFailed = true;
        else
          for (const auto& [name, value] : *p) peers[name].push_back(value);
      }
    }
    std::printf("%s  (%s)\n", section.c_str(), bench::Describe(bench::ReadMachineState()).c_str());
    for (const std::string& name : order) {
      const bench::Spread s = bench::SpreadOf(ours[name]);
      std::printf("  %-18s %s", name.c_str(), bench::FormatSpread(s, Digits(name)).c_str());
      if (!peers[name].empty()) {
        const bench::Spread p = bench::SpreadOf(peers[name]);
        std::printf("   peer %s   ratio %.2f", bench::FormatSpread(p, Digits(name)).c_str(),
                    p.median != 0 ? s.median / p.median : 0.0);
      }
      std::printf("\n");
    }
    if (peerFailed) std::printf("  (the peer failed on this section)\n");
    std::fflush(stdout);
  }
  std::printf("machine at end: %s\n", bench::Describe(bench::ReadMachineState()).c_str());
  return 0;
}
