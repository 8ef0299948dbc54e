// The state of the machine a benchmark figure holds for. The development
// machine is shared: its load moves figures by a factor of two to four, so
// every benchmark prints the load (the one-minute average of `uptime`, and
// per core) when it starts and ends, the cores it may run on, and each figure
// as the median of its runs with the smallest and largest.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct MachineState {
  double load = 0;         // one-minute load average
  int cores = 0;           // cores online
  std::string allowedCpus;  // the cores this process may run on ("7", "0-14")
};

MachineState ReadMachineState();

// "load 5.64 / 15 cores = 0.38 a core, on cpus 7".
std::string Describe(const MachineState& state);

// Median, smallest and largest of a set of figures.
struct Spread {
  double median = 0, min = 0, max = 0;
  int runs = 0;
};
Spread SpreadOf(std::vector<double> values);

// "4,120 (3,980-4,300, 3 runs)" with `digits` decimals.
std::string FormatSpread(const Spread& s, int digits);

}  // namespace bench
