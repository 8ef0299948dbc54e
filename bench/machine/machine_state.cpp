/*
 * Reads load, online cores and CPU affinity from Linux, and condenses repeated figures into a
 * median and range.
 */
#include "machine_state.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace bench {

MachineState ReadMachineState() {
  MachineState state;
  // Takes the first field only; if the file cannot be opened, load stays 0.
  std::ifstream loadavg("/proc/loadavg");
  loadavg >> state.load;
  state.cores = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    // Runs of consecutive cores as "a-b".
    for (int c = 0; c < CPU_SETSIZE; ++c) {
      if (!CPU_ISSET(c, &set)) continue;
      // With cores 0, 1, 2 and 5 allowed the text becomes "0-2,5"; c then jumps to the run's end.
      int last = c;
      while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &set)) ++last;
      if (!state.allowedCpus.empty()) state.allowedCpus += ',';
      state.allowedCpus += std::to_string(c);
      if (last > c) state.allowedCpus += '-' + std::to_string(last);
      c = last;
    }
  }
  return state;
}

std::string Describe(const MachineState& state) {
  char line[160];
  // sysconf gives -1 on failure; the load per core is then shown as 0.00.
  std::snprintf(line, sizeof(line), "load %.2f / %d cores = %.2f a core, on cpus %s", state.load,
                state.cores, state.cores > 0 ? state.load / state.cores : 0.0,
                state.allowedCpus.c_str());
  return line;
}

Spread SpreadOf(std::vector<double> values) {
  Spread s;
  s.runs = static_cast<int>(values.size());
  // Without values every field stays 0; the indexing below needs at least one.
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // An even count averages the middle pair: 1, 2, 4, 9 gives 3.
  s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  s.min = values.front();
  s.max = values.back();
  return s;
}

std::string FormatSpread(const Spread& s, int digits) {
  char line[160];
  std::snprintf(line, sizeof(line), "%.*f (%.*f-%.*f, %d run%s)", digits, s.median, digits, s.min,
                digits, s.max, s.runs, s.runs == 1 ? "" : "s");
  return line;
}

}  // namespace bench
